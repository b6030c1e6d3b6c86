#pragma once

#include "engine/core/Ref.h"

#include <optional>

namespace engine {

class Node;

/// Something a node does over time. engine/action/Actions.h has the ready-made ones.
class Action : public RefCounted {
public:
    /// The node that an action runs on, and whether one of its own callbacks has stopped it meanwhile.
    struct Run {
        Node& target;
        bool stopped = false;
    };

    /// Called before the first step, and again before each repetition.
    virtual void start(Node& target) = 0;
    /// Moves on by `dt`. Once the action is over it returns the part of `dt` that it did not need.
    virtual std::optional<float> step(Run& run, float dt) = 0;
};

using ActionRef = Ref<Action>;

/// Maps the fraction of an action's time that has passed to the fraction of its way.
using Easing = float (*)(float);

/// The base of actions that take a fixed time.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float seconds) : duration(seconds) {}

    void setEasing(Easing curve) { easing = curve; }
    void start(Node& target) final;
    std::optional<float> step(Run& run, float dt) final;

protected:
    /// The place to note where the target starts from.
    virtual void onStart(Node&) {}
    /// `progress` runs from 0 to 1, and the last call has exactly 1.
    virtual void update(Node& target, float progress) = 0;
    virtual void onFinish(Node&) {}

private:
    float duration;
    float elapsed = 0;
    Easing easing = nullptr;
};

} // namespace engine
