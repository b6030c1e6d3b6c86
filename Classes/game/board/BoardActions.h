#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

/// Carries a node clockwise about a point, slowing towards the end.
class RotateAroundAction : public engine::IntervalAction {
public:
    /// With `rotateNode` the node also turns about itself, as if it were fixed to a wheel.
    static engine::ActionRef create(float seconds, float degrees, engine::Vec2 centre, bool rotateNode);

    RotateAroundAction(float seconds, float turn, engine::Vec2 pivot, bool turnsNode);

private:
    void onStart(engine::Node& target) override;
    void update(engine::Node& target, float progress) override;

    float degrees;
    engine::Vec2 centre;
    bool rotateNode;
    engine::Vec2 startPosition;
    float startRotation = 0;
};

/// Jitters a node about its place by up to a strength in points, and puts it back at the end.
class ShakeAction : public engine::IntervalAction {
public:
    static engine::ActionRef actionWithDuration(float seconds, float strength);
    static engine::ActionRef actionWithDuration(float seconds, float strengthX, float strengthY);

    ShakeAction(float seconds, float across, float up);

private:
    void update(engine::Node& target, float progress) override;

    float strengthX;
    float strengthY;
    engine::Vec2 offset;
};
