// A shot comes to rest: its cell, its links, the jolt it gives, and whether it was a hit or a miss.

#include "game/board/BubbleArt.h"
#include "game/board/CBubbleLayer.h"
#include "state/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace engine;

namespace {

/// A small spike catches a shot that stops within this many cells of it.
constexpr float SPIKE_REACH = 0.7f;

// A jolt moves the shot's neighbours by this part of their distance, and each passes it on, weaker, to its
// own.
constexpr float JOLT = 0.16f;
constexpr float JOLT_DECAY = 0.3f;
/// A bubble moves only when the jolt would move it at least this far along one axis.
constexpr float MIN_JOLT_MOVE = 2;

} // namespace

Landing CBubbleLayer::findLanding(Vec2 point) const {
    const CBubble* nearest = nullptr;
    float nearestDistance = grid.size * grid.size;
    CBubble* spike = nullptr;
    std::vector<Vec2> taken;
    taken.reserve(bubbles.size());
    for (CBubble* bubble : bubbles) {
        taken.push_back(bubble->getPosition());
        const float distance = getDistance2(point, taken.back());
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = bubble;
        }
        if (bubble->isSmallSpike() && point.distance(taken.back()) <= SPIKE_REACH * grid.size)
            spike = bubble;
    }

    if (spike)
        return {spike->getPosition(), spike->beeLeader, spike};
    if (nearest && nearest->inBeeGroup())
        return {grid.snap(point, taken, &bees[nearest->beeLeader].frame), nearest->beeLeader};
    return {grid.snap(point, taken)};
}

CBubbleLayer::BubbleList CBubbleLayer::getBubblesAround(Vec2 place) const {
    return findAll([&](const CBubble& bubble) { return grid.areAdjacent(place, bubble.getPosition()); });
}

void CBubbleLayer::finishedMoving() {
    const Ref<CBubble> shot = endFlight();
    const Landing landing = findLanding(flight.point);
    pinMode = false;
    placeShot(*shot, landing);
    joltNeighbors(*shot);
    if (shot->inBeeGroup())
        turnBeeGroup(shot->beeLeader, flight.point);

    const PopList pops = findPops(*shot);
    if (pops.empty()) {
        processMiss(*shot);
    } else {
        missStreak = 0;
        beginPops(calcStreaksPlusVal(static_cast<int>(pops.size())));
        processExplodeBubble(pops);
        if (landing.spike)
            popBubbleOnSpike(*landing.spike);
    }

    game->onShotLanded(flight.segments > 1);
    resolveShot(!pops.empty());
    processRandomColorBubbles();
}

void CBubbleLayer::placeShot(CBubble& shot, const Landing& landing) {
    if (landing.spike) {
        removeBubbleFromList(*landing.spike);
        landing.spike->stuckBubbles.emplace_back(&shot);
        shot.coveredSpike = landing.spike;
    }
    landingPos = landing.position;
    shot.glideTo(landingPos);
    shot.launchPos = landingPos;
    shot.beeLeader = landing.beeLeader;
    setNewBubbleIndex(shot);
    linkAround(shot);
    addToBoard(&shot);
    spawnBoardSize = static_cast<int>(bubbles.size());
    undoStep.landedBubble = &shot;
}

void CBubbleLayer::joltNeighbors(CBubble& shot) {
    clearBubbleCheck();
    shot.visited = true;
    processNeighborForBounce(shot, JOLT);
}

void CBubbleLayer::processNeighborForBounce(CBubble& pusher, float factor) {
    bool isHeard = false;
    for (CBubble* pushed : pusher.neighbors) {
        if (!pushed || pushed->visited || pushed->type == BubbleType::Stone)
            continue;
        pushed->visited = true;
        const Vec2 offset = (pushed->getPosition() - pusher.getPosition()) * factor;
        if (std::abs(offset.x) >= MIN_JOLT_MOVE || std::abs(offset.y) >= MIN_JOLT_MOVE) {
            pushed->nudge(offset, 0);
            // Each bubble that passes the jolt on is heard once.
            if (!std::exchange(isHeard, true))
                playEffect(sounds::BOUNCE);
        }
        processNeighborForBounce(*pushed, factor * JOLT_DECAY);
    }
}

void CBubbleLayer::processMiss(CBubble& shot) {
    CBubble* smallSpike = nullptr;
    bool touchesBigSpike = false;
    for (CBubble* neighbor : shot.neighbors) {
        if (neighbor && neighbor->isSmallSpike())
            smallSpike = neighbor;
        touchesBigSpike |= neighbor && neighbor->isBigSpike();
    }

    if (touchesBigSpike) {
        playEffect(sounds::SPIKE);
        removeBubbleFromList(shot);
        burst(shot);
    } else {
        if (smallSpike)
            smallSpike->stuckBubbles.emplace_back(&shot);
        shot.runBright();
    }

    game->setMultiplier(multiplierAfterMiss(game->getMultiplier(), missStreak++));
    game->animateMultiplier();
}
