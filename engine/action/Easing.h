#pragma once

#include "engine/action/Action.h"

#include <string_view>

namespace engine::ease {

float linear(float t);
float quadIn(float t);
float quadOut(float t);
float quadInOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float backIn(float t);
float backOut(float t);
float bounceOut(float t);
float elasticOut(float t);
/// Holds the start until the very end.
float step(float t);

/// The curve that has that name here; null when there is none.
Easing named(std::string_view name);

} // namespace engine::ease
