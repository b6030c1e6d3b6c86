// What no longer hangs from anything falls, and what it held is collected.

#include "engine/core/Random.h"
#include "game/board/BubbleArt.h"
#include "game/board/CBubbleLayer.h"
#include "state/ScreenMetrics.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float LEAP_HEIGHT = 300;
constexpr float MIN_LEAP_SECONDS = 0.2f;
constexpr float LANDING_HEIGHT = 50;
constexpr float MAX_TUMBLE_DEGREES = 270;

bool isFruit(BubbleType type) {
    return type == BubbleType::Plain || isFriend(type);
}

} // namespace

// True for a bubble that cannot hold itself up; the others are the anchors from which
// findDropBubbles starts. On a SaveBee level the ceiling holds nothing, so only creatures and
// numbered friends are anchors there.
bool CBubbleLayer::isDropable(const CBubble& bubble) const {
    if (bubble.isCreature())
        return false;
    if (bubble.type == BubbleType::NumberedFriend && levelType != LEVEL_TYPE::BeeAndAnimals)
        return false;
    return levelType == LEVEL_TYPE::SaveBee || !grid.hangsFromCeiling(bubble.getPosition());
}

// A breadth-first search in which `seeds` is both the queue and the result. It leaves `visited`
// set on everything it reached, and findDropBubbles reads those marks afterwards.
CBubbleLayer::BubbleList CBubbleLayer::findLinked(BubbleList seeds) {
    clearBubbleCheck();
    for (CBubble* seed : seeds)
        seed->visited = true;
    // Walks by index because push_back may move the list's storage while it is being read.
    for (std::size_t next = 0; next < seeds.size(); ++next) {
        for (CBubble* neighbor : seeds[next]->neighbors) {
            // Marked when queued rather than when handled, so a bubble with several linked
            // neighbours enters the list once.
            if (neighbor && !std::exchange(neighbor->visited, true))
                seeds.push_back(neighbor);
        }
    }
    return seeds;
}

CBubbleLayer::BubbleList CBubbleLayer::findDropBubbles() {
    // The returned list is not needed, only the marks: whatever stays unvisited has no chain of
    // neighbours to an anchor.
    findLinked(findAll([this](const CBubble& bubble) { return !isDropable(bubble); }));
    return findAll([](const CBubble& bubble) { return !bubble.visited; });
}

CBubbleLayer::BubbleList CBubbleLayer::getDropBubbleList() {
    // Once the last mow of a mow level is gone, the whole board comes down, anchors included.
    if (hasMowGoal() && morTemplatesCount() == 0)
        return {bubbles.begin(), bubbles.end()};

    BubbleList falling = findDropBubbles();
    checkBeeBubbleAround(falling);
    checkMorBubbleAround(falling);
    return falling;
}

void CBubbleLayer::procDropBubbles(const BubbleList& falling) {
    for (CBubble* bubble : falling) {
        // A reference, because collect() still fills in the record's node when the bubble is a
        // friend.
        stBubbleBack& record = takeOffBoard(*bubble);
        addHistory(record, false);
        collect(*bubble, 0, record);
        if (isFruit(bubble->type)) {
            bubble->showFruit();
            addScore(*bubble, 1);
        }
        // A bee does not leap: collect() has already taken it from the board and handed it to the
        // game's own animation.
        if (bubble->type != BubbleType::Bee) {
            bubble->runAction(
                sequence(leapDown(*bubble, LANDING_HEIGHT), call([this, bubble] { finishedDrop(*bubble); })));
            addScore(*bubble, 1);
        }
    }
}

ActionRef CBubbleLayer::leapDown(CBubble& bubble, float heightAboveLauncher) {
    // The time grows with the height on the screen: from the top edge it is 2 seconds, from
    // halfway 1, and below a tenth of the height the minimum of 0.2 holds.
    const float seconds = std::max(2 * toScreen(bubble.getPosition()).y / SC_HEIGHT, MIN_LEAP_SECONDS);
    const Vec2 from = bubble.getPosition();
    const float x = effectsRandom().real(visibleRect.minX(), visibleRect.maxX());
    const float tumble = effectsRandom().real(-MAX_TUMBLE_DEGREES, MAX_TUMBLE_DEGREES);
    bubble.setZOrder(FALLING_Z);

    // The board may scroll meanwhile, so the goal is kept on the screen rather than on the board.
    const auto fly = [this, &bubble, from, x, heightAboveLauncher](float t) {
        const Vec2 goal{x, getStartPos().y + heightAboveLauncher};
        // The added term is a parabola that is zero at both ends and reaches LEAP_HEIGHT at t =
        // 0.5, so the bubble starts and lands exactly on the straight line's ends.
        bubble.setPosition(mix(from, goal, t) + Vec2(0, 4 * LEAP_HEIGHT * t * (1 - t)));
    };
    return spawn(tween(seconds, fly), rotateBy(seconds, tumble));
}

void CBubbleLayer::collect(CBubble& bubble, float wait, stBubbleBack& record) {
    // The first branch that fits is the only one taken, so a bubble with a bonus is not counted as
    // a friend or a bee as well.
    if (bubble.bonus != Bonus::None) {
        saveBonusItem(bubble, wait);
    } else if (isFriend(bubble.type)) {
        record.node = saveFriend(bubble, wait);
    } else if (bubble.type == BubbleType::Bee) {
        saveBee(bubble);
    } else if (bubble.isMowCenter()) {
        ++mowsDefeated;
        animateMorFlyToNext();
    }
}

Node* CBubbleLayer::saveFriend(const CBubble& bubble, float wait) {
    playEffect(sounds::SAVED);
    // The game gets the count from before this friend, so the first one saved is number 0.
    return game->animSaveFriend(toScreen(bubble.getPosition()), friendsSaved++, wait);
}

void CBubbleLayer::saveBee(CBubble& bee) {
    bee.removeFromParent();
    // From here on the bee is placed in screen coordinates, as it has left the board that scrolls.
    bee.setPosition(toScreen(bee.getPosition()));
    game->animSaveBee(&bee, beesSaved++, 0);
    // If this was the last bee of the group that is turning, the rotation is ended here, since
    // launchBubble refuses to shoot while bees rotate.
    if (bee.beeLeader == turningBee && getBeeGroup(turningBee).empty())
        finishedBeeRotation();
}

void CBubbleLayer::saveBonusItem(const CBubble& bubble, float wait) {
    game->animSaveBonusItem(bubble.bonus, toScreen(bubble.getPosition()), wait);
    playEffect(sounds::SAVED);
    // A coin or a life counts as one, while extra shots bring the bubble's own number. Boosts are
    // numbered from 1 and their counters from 0, hence the minus one in the last branch.
    if (bubble.bonus == Bonus::Coin)
        ++coinsCollected;
    else if (bubble.bonus == Bonus::Life)
        ++livesCollected;
    else if (bubble.bonus == Bonus::ExtraShots)
        updateRemainCount(bubble.extraShots);
    else
        ++boostIconsCollected.at(boostOfIcon(bubble.bonus) - 1);
}
