/*
 * Implements two timed movements of a node. The orbit computes each position afresh from where the
 * node started, and so overwrites whatever else moved it meanwhile. The shake only adds and takes
 * back small offsets from the node's present position.
 */
#include "game/board/BoardActions.h"

#include "engine/action/Easing.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "state/PlaneGeometry.h"

using namespace engine;

namespace {

/// From the stream for effects, so that a shake never changes how a level plays.
float fgRangeRand(float low, float high) {
    return effectsRandom().real(low, high);
}

} // namespace

ActionRef RotateAroundAction::create(float seconds, float degrees, Vec2 centre, bool rotateNode) {
    return make<RotateAroundAction>(seconds, degrees, centre, rotateNode);
}

RotateAroundAction::RotateAroundAction(float seconds, float turn, Vec2 pivot, bool turnsNode)
    : IntervalAction(seconds), degrees(turn), centre(pivot), rotateNode(turnsNode) {
    setEasing(ease::quadOut);
}

// The start is taken when the action begins to run, not when it is created.
void RotateAroundAction::onStart(Node& target) {
    startPosition = target.getPosition();
    startRotation = target.getRotation();
}

void RotateAroundAction::update(Node& target, float progress) {
    Vec2 position;
    // Turning from the start each time keeps rounding errors from piling up: at progress 0.5, a
    // turn of 30 degrees stands at 15.
    rotateAroundBy(centre, degrees * progress, startPosition, position);
    target.setPosition(position);
    if (rotateNode)
        target.setRotation(startRotation + degrees * progress);
}

ActionRef ShakeAction::actionWithDuration(float seconds, float strength) {
    return actionWithDuration(seconds, strength, strength);
}

ActionRef ShakeAction::actionWithDuration(float seconds, float strengthX, float strengthY) {
    return make<ShakeAction>(seconds, strengthX, strengthY);
}

ShakeAction::ShakeAction(float seconds, float across, float up)
    : IntervalAction(seconds), strengthX(across), strengthY(up) {}

void ShakeAction::update(Node& target, float progress) {
    // Only the change of offset is applied, so shakes that overlap still leave the node where it was.
    Vec2 next;
    if (progress < 1)
        next = {fgRangeRand(-strengthX, strengthX), fgRangeRand(-strengthY, strengthY)};
    // Takes back the last offset and adds the new one: going from 3 to -2 moves the node by -5. At
    // progress 1 the new offset is zero, which leaves no trace of the shake.
    target.setPosition(target.getPosition() - offset + next);
    offset = next;
}
