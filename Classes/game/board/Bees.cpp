// The bubbles around a bee form a wheel, which every shot that joins it turns.

#include "game/board/BeeWheel.h"
#include "game/board/BoardActions.h"
#include "game/board/CBubbleLayer.h"
#include "game/board/MowCreature.h"

using namespace engine;

namespace {

constexpr float BEE_ROTATION_ANGLE = 30;
constexpr float TURN_SECONDS = 1.5f;
constexpr float EDGE_CHECK_INTERVAL = 0.1f;

} // namespace

// An angle of 90 degrees is straight up. A shot striking below the bee at 60 degrees turns it back
// on either side, and one at 120 turns it clockwise on either side. The side matters only at
// exactly 90, where the left goes clockwise and the right does not.
bool turnsBeeClockwise(Vec2 bee, Vec2 point, float flightAngle) {
    constexpr float UPRIGHT = 90;
    const bool isLeft = point.x < bee.x;
    if (point.y >= bee.y)
        return isLeft;
    const float degrees = toDegrees(flightAngle);
    return isLeft ? degrees >= UPRIGHT : degrees > UPRIGHT;
}

void CBubbleLayer::formBeeGroups() {
    for (CBubble* bee : findAll(BubbleType::Bee)) {
        const int leader = static_cast<int>(bees.size());
        bees.push_back({GroupFrame{bee->getPosition()}});
        // A bubble linked to two bees stays with the one that was handled first. The bee itself
        // takes its own number regardless, even if an earlier wheel had already claimed it.
        for (CBubble* member : findLinked({bee})) {
            if (member == bee || !member->inBeeGroup())
                member->beeLeader = leader;
        }
    }
}

CBubbleLayer::BubbleList CBubbleLayer::getBeeGroup(int bee) const {
    return findAll([bee](const CBubble& bubble) { return bubble.beeLeader == bee; });
}

void CBubbleLayer::checkBeeBubbleAround(BubbleList& falling) const {
    // A bee holds up all its neighbours, so they can only have gone by popping.
    for (CBubble* bee : findAll(BubbleType::Bee)) {
        if (!bee->hasNeighbor())
            falling.push_back(bee);
    }
}

void CBubbleLayer::turnBeeGroup(int bee, Vec2 point) {
    const auto isThatBee = [bee](const CBubble& bubble) {
        return bubble.type == BubbleType::Bee && bubble.beeLeader == bee;
    };
    // Once the bee is gone its wheel no longer turns, even if other members are left.
    if (findAll(isThatBee).empty())
        return;

    GroupFrame& frame = bees[bee].frame;
    const bool clockwise = turnsBeeClockwise(frame.centre, point, flight.angle);
    const float degrees = clockwise ? BEE_ROTATION_ANGLE : -BEE_ROTATION_ANGLE;
    const auto orbit = [&](Node& node, bool spins) {
        node.runAction(RotateAroundAction::create(TURN_SECONDS, degrees, frame.centre, spins),
                       CBubble::ORBIT_ACTION);
    };
    // The bee is the pivot and stays put. Ordinary members circle it without tilting, while
    // covered spikes also turn about themselves.
    for (CBubble* member : getBeeGroup(bee)) {
        if (member->type != BubbleType::Bee)
            orbit(*member, false);
        if (member->coveredSpike)
            orbit(*member->coveredSpike, true);
        if (member->isMowTarget && mowCreature->isSeated())
            orbit(*mowCreature, false);
    }
    // The frame takes the whole turn at once, though the nodes need TURN_SECONDS to get there, so
    // during the turn it already describes the end.
    frame.beeAngle += degrees;
    game->onBeeTurned(clockwise);

    turningBee = bee;
    schedule(&CBubbleLayer::updateBubblesInBeeLevel, EDGE_CHECK_INTERVAL);
    scheduleOnce(&CBubbleLayer::endBeeRotation, TURN_SECONDS);
}

// Runs repeatedly during a turn and pops members of the board that the wheel has carried out past
// the left, right or lower edge. The upper edge is not tested, so bubbles above the view stay, and
// creatures are spared.
void CBubbleLayer::updateBubblesInBeeLevel() {
    const BubbleList outside = findAll([this](const CBubble& bubble) {
        const Vec2 centre = bubble.getPosition();
        const bool isInView =
            centre.x >= cameraRect.minX() && centre.x <= cameraRect.maxX() && centre.y >= cameraRect.minY();
        return !isInView && !bubble.isCreature();
    });
    if (outside.empty())
        return;
    beginPops(1);
    popEach(outside);
}

// Ends the turn without reporting it, leaving a flag for reportBeeRotationEnd. Both schedules are
// cancelled, so a turn that is finished early is not ended again by its timer, and a call with no
// turn under way does nothing.
void CBubbleLayer::finishedBeeRotation() {
    if (!isBeeRotating())
        return;
    turningBee = NO_BEE;
    isBeeRotationEndUnreported = true;
    unschedule(&CBubbleLayer::updateBubblesInBeeLevel);
    unschedule(&CBubbleLayer::endBeeRotation);
    seatMowCreature();
}

void CBubbleLayer::endBeeRotation() {
    finishedBeeRotation();
    reportBeeRotationEnd();
}

void CBubbleLayer::reportBeeRotationEnd() {
    // The flag is cleared as it is read, so one turn is reported once, even if the calls below
    // lead back here.
    if (!std::exchange(isBeeRotationEndUnreported, false))
        return;
    if (isPlaying())
        decideOutcome();
    game->onBeeTurnEnded();
}
