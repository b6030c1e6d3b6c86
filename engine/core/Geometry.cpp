/*
 * Does the plane geometry and colour arithmetic that needs more than a header's one-liners.
 * Transforms are built from position, scale and rotation, and can then be inverted or applied to
 * whole rectangles. Colours are worked out channel by channel and brought back to whole bytes.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::sqrt(lengthSquared());
}

Vec2 Vec2::normalized() const {
    const float norm = length();
    // Dividing a zero vector by its length would give NaN.
    return norm > 0 ? *this / norm : *this;
}

float Vec2::angle() const {
    return std::atan2(y, x);
}

Vec2 Vec2::rotated(float radians) const {
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {x * cosine - y * sine, x * sine + y * cosine};
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Rectangles that lie apart would give a negative extent, so it stops at 0 and the result is
    // empty.
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Transform Transform::of(Vec2 position, Vec2 scale, float rotation) {
    // Without rotation the sine and cosine are exact, with no rounding. The signs make the turn
    // clockwise: at 90 degrees and scale 1, (1, 0) goes to (0, -1).
    const float sine = rotation == 0 ? 0 : std::sin(toRadians(rotation));
    const float cosine = rotation == 0 ? 1 : std::cos(toRadians(rotation));
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 center = apply(rect.center());
    // Absolute values add up the reach of both sides, however they are turned or mirrored: a 4 by
    // 2 rectangle turned by 90 degrees becomes 2 by 4.
    const Size extent{std::abs(a * rect.width) + std::abs(c * rect.height),
                      std::abs(b * rect.width) + std::abs(d * rect.height)};
    return {center - extent.center(), extent};
}

Transform Transform::inverse() const {
    constexpr float FAR_AWAY = 1e9f;
    const float determinant = a * d - b * c;
    if (determinant == 0)
        return {0, 0, 0, 0, FAR_AWAY, FAR_AWAY};
    // With scale 2 and tx 10 the determinant is 4, which gives a scale of 0.5 and a shift of -5,
    // so 10 maps back to 0.
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

Color mix(Color from, Color to, float t) {
    const auto channel = [t](float start, float end) {
        // The cast cuts off the fraction, so adding 0.5 rounds to nearest: halfway from 0 to 255
        // is 128. The clamp matters when t lies outside 0 to 1.
        return static_cast<std::uint8_t>(std::clamp(mix(start, end, t) + 0.5f, 0.0f, 255.0f));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

Color operator*(Color first, Color second) {
    // White leaves the other colour as it is and black gives black; 200 by 128 gives 100.
    const auto channel = [](int a, int b) { return static_cast<std::uint8_t>(a * b / OPAQUE); };
    return {channel(first.r, second.r), channel(first.g, second.g), channel(first.b, second.b)};
}

std::optional<Color> parseColor(std::string_view text) {
    constexpr int HEX = 16;
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7))
        return std::nullopt;
    // Integer division turns a length of 4 into 1 digit per channel, and 7 into 2.
    const std::size_t digits = text.size() / 3;
    const char* next = text.data() + 1;
    Color color;
    for (std::uint8_t* channel : {&color.r, &color.g, &color.b}) {
        // Parsing stops at the first character that is not a hex digit, so a channel like "1g"
        // ends early and is refused.
        if (std::from_chars(next, next + digits, *channel, HEX).ptr != next + digits)
            return std::nullopt;
        // Doubles the digit: a becomes 10 * 17 = 170, which is aa.
        if (digits == 1)
            *channel *= HEX + 1;
        next += digits;
    }
    return color;
}

} // namespace engine
