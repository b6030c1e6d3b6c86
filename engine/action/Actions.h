#pragma once

#include "engine/action/Easing.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <vector>

/// The ready-made actions. Durations are seconds and come first:
///
///     hand->runAction(forever(sequence(moveBy(1.0f, {10, 0}), moveBy(1.0f, {-10, 0}))));
namespace engine {

using Tween = Ref<IntervalAction>;

// Moves add to the position frame by frame, so several may run on one node at once.
Tween moveTo(float seconds, Vec2 position);
Tween moveBy(float seconds, Vec2 offset);
Tween jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Tween jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Tween bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

Tween scaleTo(float seconds, float scale);
Tween scaleTo(float seconds, float scaleX, float scaleY);
/// Multiplies the scale.
Tween scaleBy(float seconds, float factor);
Tween scaleBy(float seconds, float factorX, float factorY);
/// Turns the shorter way round.
Tween rotateTo(float seconds, float degrees);
Tween rotateBy(float seconds, float degrees);
Tween fadeTo(float seconds, int opacity);
Tween fadeIn(float seconds);
Tween fadeOut(float seconds);
Tween tintTo(float seconds, Color color);
Tween delay(float seconds);
/// Calls `apply` every frame with the progress from 0 to 1.
Tween tween(float seconds, std::function<void(float)> apply);
Tween eased(Easing curve, Tween action);

ActionRef call(std::function<void()> callback);
ActionRef show();
ActionRef hide();
ActionRef removeSelf();

/// One after another.
ActionRef sequence(std::vector<ActionRef> steps);
/// All at once, until the longest is over.
ActionRef spawn(std::vector<ActionRef> parts);
ActionRef repeat(ActionRef action, int times);
ActionRef forever(ActionRef action);

template <class... Rest>
ActionRef sequence(ActionRef first, Rest... rest) {
    return sequence(std::vector<ActionRef>{std::move(first), ActionRef(std::move(rest))...});
}

template <class... Rest>
ActionRef spawn(ActionRef first, Rest... rest) {
    return spawn(std::vector<ActionRef>{std::move(first), ActionRef(std::move(rest))...});
}

} // namespace engine
