#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

constexpr float PI = 3.14159265358979f;

constexpr float toRadians(float degrees) {
    return degrees * PI / 180;
}
constexpr float toDegrees(float radians) {
    return radians * 180 / PI;
}

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A point or an offset in design points, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    template <Number X, Number Y>
    constexpr Vec2(X across, Y up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const;
    float distance(Vec2 other) const { return (*this - other).length(); }
    /// The same direction at length 1; zero stays zero.
    Vec2 normalized() const;
    /// Radians counter-clockwise from the x axis.
    float angle() const;
    /// Turned counter-clockwise about the origin.
    Vec2 rotated(float radians) const;
};

constexpr Vec2 ANCHOR_BOTTOM_LEFT{0, 0};
constexpr Vec2 ANCHOR_CENTER{0.5f, 0.5f};

/// The value a fraction `t` of the way between two others.
template <class T>
constexpr T mix(T from, T to, float t) {
    return from + (to - from) * t;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <Number W, Number H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

/// An upright rectangle, given by its lowest x and y and its extent.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    template <Number X, Number Y, Number W, Number H>
    constexpr Rect(X left, Y bottom, W w, H h)
        : x(static_cast<float>(left)), y(static_cast<float>(bottom)), width(static_cast<float>(w)),
          height(static_cast<float>(h)) {}
    constexpr Rect(Vec2 corner, Size extent) : Rect(corner.x, corner.y, extent.width, extent.height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return x; }
    constexpr float minY() const { return y; }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
    Rect intersection(const Rect& other) const;
    /// The same rectangle with a negative width, over which a picture is drawn right to left.
    constexpr Rect mirrored() const { return {maxX(), y, -width, height}; }
};

/// An affine map of the plane: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns by degrees clockwise, then moves.
    static Transform of(Vec2 position, Vec2 scale, float rotation);

    constexpr Vec2 apply(Vec2 point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The map that applies `inner` first and then this one.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 shift = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                shift.x,
                shift.y};
    }
    /// The upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const;
    /// A map that flattens the plane has no inverse; it gives one that sends every point far away.
    Transform inverse() const;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

constexpr Color WHITE{255, 255, 255};
constexpr Color BLACK{0, 0, 0};
constexpr Color RED{255, 0, 0};

/// Opacities run from 0 to this.
constexpr int OPAQUE = 255;

Color mix(Color from, Color to, float t);
/// The one colour seen through the other.
Color operator*(Color first, Color second);
/// Reads "#rrggbb" or "#rgb".
std::optional<Color> parseColor(std::string_view text);

} // namespace engine
