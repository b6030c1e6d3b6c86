/*
 * Builds the interval actions that move, scale, turn, fade and tint a node. Each factory hands
 * `planned` a function that runs when the action starts, reads the node's state at that moment and
 * returns the updater that is then called with the progress. Start values are therefore those of
 * the start, not of the creation, which matters for an action that waits behind others. Movements
 * share `travel`, scalings `rescale` and turns `rotate`.
 */
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {
namespace {

/// An interval action made of a function that looks at the target when the action starts, and returns the
/// function that then updates it.
template <class Begin>
class PlannedAction final : public IntervalAction {
public:
    PlannedAction(float seconds, Begin plan) : IntervalAction(seconds), begin(std::move(plan)) {}

private:
    // Has to run before the first update, which dereferences `apply` unchecked. A further start
    // replaces the updater, and with it the remembered start values; emplace is used since a
    // closure with captures cannot be assigned.
    void onStart(Node& target) override { apply.emplace(begin(target)); }
    void update(Node&, float progress) override { (*apply)(progress); }

    Begin begin;
    std::optional<std::invoke_result_t<Begin, Node&>> apply;
};

template <class Begin>
Tween planned(float seconds, Begin begin) {
    return make<PlannedAction<Begin>>(seconds, std::move(begin));
}

/// Moves along `path(start, t)`, on top of whatever else moves the node meanwhile.
template <class Path>
Tween travel(float seconds, Path path) {
    return planned(seconds, [path](Node& node) {
        const Vec2 start = node.getPosition();
        // The updater refers to the node without owning it, so it must not be called once the node
        // is gone.
        return [&node, path, start, last = start](float t) mutable {
            // Whatever moved the node since the last update is kept. If last is (10, 0) but the
            // node stands at (10, 5), drift is (0, 5), and a next path point of (12, 0) puts the
            // node at (12, 5).
            const Vec2 drift = node.getPosition() - last;
            last = path(start, t);
            node.setPosition(last + drift);
        };
    });
}

/// Exactly `to` at the end, which plain interpolation misses by a rounding error.
template <class T>
T towards(T from, T to, float t) {
    return t == 1 ? to : mix(from, to, t);
}

Vec2 hop(float t, float height, int jumps) {
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    // A parabola that is 0 at both ends of a jump and reaches `height` at phase 0.5. With 2 jumps,
    // t = 0.25 gives phase 0.5, the top, and t = 0.5 gives phase 0, the ground. At t = 1 the phase
    // is 0 again, so the hop adds nothing to the end position.
    return {0, 4 * height * phase * (1 - phase)};
}

template <class Goal>
Tween rescale(float seconds, Goal goal) {
    return planned(seconds, [goal](Node& node) {
        const Vec2 from{node.getScaleX(), node.getScaleY()};
        // The goal is worked out once, from the starting scale; asking again at each update would
        // compound the factors of scaleBy.
        return [&node, from, to = goal(from)](float t) {
            const Vec2 scale = towards(from, to, t);
            node.setScale(scale.x, scale.y);
        };
    });
}

template <class Turn>
Tween rotate(float seconds, Turn turn) {
    return planned(seconds, [turn](Node& node) {
        const float from = node.getRotation();
        return [&node, from, by = turn(from)](float t) { node.setRotation(from + by * t); };
    });
}

} // namespace

Tween moveTo(float seconds, Vec2 position) {
    return travel(seconds, [=](Vec2 start, float t) { return towards(start, position, t); });
}

Tween moveBy(float seconds, Vec2 offset) {
    return travel(seconds, [=](Vec2 start, float t) { return start + offset * t; });
}

Tween jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return travel(seconds,
                  [=](Vec2 start, float t) { return towards(start, position, t) + hop(t, height, jumps); });
}

Tween jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return travel(seconds, [=](Vec2 start, float t) { return start + offset * t + hop(t, height, jumps); });
}

Tween bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return travel(seconds, [=](Vec2 start, float t) {
        const float rest = 1 - t;
        // A cubic Bézier curve whose first point is the node's position at the start. The control
        // points are positions like `end`, not offsets. At t = 1 rest is 0, so just `end` remains.
        return start * (rest * rest * rest) + control1 * (3 * rest * rest * t) +
               control2 * (3 * rest * t * t) + end * (t * t * t);
    });
}

Tween scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Tween scaleTo(float seconds, float scaleX, float scaleY) {
    return rescale(seconds, [=](Vec2) { return Vec2{scaleX, scaleY}; });
}

Tween scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Tween scaleBy(float seconds, float factorX, float factorY) {
    return rescale(seconds, [=](Vec2 from) { return Vec2{from.x * factorX, from.y * factorY}; });
}

Tween rotateTo(float seconds, float degrees) {
    constexpr float FULL_TURN = 360;
    // Takes the shorter way round, at most 180 degrees. From 350 to 10 the remainder of -340 is
    // 20, so the rotation runs on to 370 instead of back through 340 degrees.
    return rotate(seconds, [=](float from) { return std::remainder(degrees - from, FULL_TURN); });
}

Tween rotateBy(float seconds, float degrees) {
    return rotate(seconds, [=](float) { return degrees; });
}

Tween fadeTo(float seconds, int opacity) {
    return planned(seconds, [to = static_cast<float>(opacity)](Node& node) {
        return [&node, from = static_cast<float>(node.getOpacity()), to](float t) {
            // Interpolates in floats and rounds to the nearest step, as a bare cast would cut off
            // the fraction.
            node.setOpacity(static_cast<int>(std::lround(mix(from, to, t))));
        };
    });
}

Tween fadeIn(float seconds) {
    return fadeTo(seconds, OPAQUE);
}

Tween fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Tween tintTo(float seconds, Color color) {
    return planned(seconds, [color](Node& node) {
        return [&node, from = node.getColor(), color](float t) { node.setColor(mix(from, color, t)); };
    });
}

Tween delay(float seconds) {
    return planned(seconds, [](Node&) { return [](float) {}; });
}

Tween tween(float seconds, std::function<void(float)> apply) {
    // Each start takes a fresh copy of the function, so state kept inside it by value begins anew
    // when the action is started again.
    return planned(seconds, [function = std::move(apply)](Node&) { return function; });
}

Tween eased(Easing curve, Tween action) {
    // Changes the given action itself, so everyone who holds it gets the curve.
    action->setEasing(curve);
    return action;
}

} // namespace engine
