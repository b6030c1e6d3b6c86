/*
 * Maps progress t, which runs from 0 to 1, to the share of the way covered, and finds such a curve
 * by its name. The Out curves of quad and back are their In curves turned upside down and back to
 * front, 1 - f(1 - t), so a change to one of those In curves carries over to its partner.
 */
#include "engine/action/Easing.h"

#include "engine/core/Geometry.h"

#include <cmath>

namespace engine::ease {

float linear(float t) {
    return t;
}
float quadIn(float t) {
    return t * t;
}
float quadOut(float t) {
    return 1 - quadIn(1 - t);
}
float quadInOut(float t) {
    return t < 0.5f ? quadIn(2 * t) / 2 : 0.5f + quadOut(2 * t - 1) / 2;
}
float sineIn(float t) {
    return 1 - std::cos(t * PI / 2);
}
float sineOut(float t) {
    return std::sin(t * PI / 2);
}
float sineInOut(float t) {
    return (1 - std::cos(t * PI)) / 2;
}

float backIn(float t) {
    constexpr float OVERSHOOT = 1.70158f; // goes 10 % too far
    // Negative until t is about 0.63, with its lowest value of about -0.1 near t = 0.42.
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

float backOut(float t) {
    return 1 - backIn(1 - t);
}

float bounceOut(float t) {
    // A fall that takes one unit of time, then three hops, each half as long as the one before.
    constexpr float TOTAL_TIME = 2.75f;
    float time = t * TOTAL_TIME;
    float halfHop = 1;
    // Leaves time counted from the middle of the current hop. For t = 6/11, time 1.5 becomes 0 and
    // halfHop 0.5, which gives 0.75, the point farthest from the goal in that hop.
    while (time > halfHop && halfHop > 0.125f) {
        time -= halfHop * 1.5f;
        halfHop /= 2;
    }
    return 1 - (halfHop * halfHop - time * time);
}

float elasticOut(float t) {
    constexpr float PERIOD = 0.3f;
    constexpr float DECAY = 10;
    return 1 - std::exp2(-DECAY * t) * std::cos(t * 2 * PI / PERIOD);
}

float step(float t) {
    return t < 1 ? 0.0f : 1.0f;
}

Easing named(std::string_view name) {
    constexpr std::pair<std::string_view, Easing> CURVES[] = {
        {"linear", linear},   {"quadIn", quadIn},       {"quadOut", quadOut},       {"quadInOut", quadInOut},
        {"sineIn", sineIn},   {"sineOut", sineOut},     {"sineInOut", sineInOut},   {"backIn", backIn},
        {"backOut", backOut}, {"bounceOut", bounceOut}, {"elasticOut", elasticOut}, {"step", step}};
    for (const auto& [curveName, curve] : CURVES) {
        if (curveName == name)
            return curve;
    }
    // Callers have to check for this before they call the curve, as readEasing does.
    return nullptr;
}

} // namespace engine::ease
