#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::sqrt(lengthSquared());
}

Vec2 Vec2::normalized() const {
    const float norm = length();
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
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 center = apply(rect.center());
    const Size extent{std::abs(a * rect.width) + std::abs(c * rect.height),
                      std::abs(b * rect.width) + std::abs(d * rect.height)};
    return {center - extent.center(), extent};
}

Transform Transform::inverse() const {
    constexpr float FAR_AWAY = 1e9f;
    const float determinant = a * d - b * c;
    if (determinant == 0)
        return {0, 0, 0, 0, FAR_AWAY, FAR_AWAY};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

Color mix(Color from, Color to, float t) {
    const auto channel = [t](float start, float end) {
        return static_cast<std::uint8_t>(std::clamp(mix(start, end, t) + 0.5f, 0.0f, 255.0f));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

} // namespace engine
