// The checks after every pop, the end of the level, and the bubbles that tumble down then.

#include "app/AppShell.h"
#include "engine/action/Actions.h"
#include "game/board/CBubbleLayer.h"
#include "game/board/FallingBodies.h"
#include "game/board/MowCreature.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float REPORT_DELAY = 0.1f;
/// What the host is told in place of the shots left when a level is lost.
constexpr int SHOTS_WHEN_LOST = -2;
/// From this many unused shots on, they leave the launcher faster.
constexpr int MANY_SHOTS = 31;

void reportResult(int shotsLeft) {
    AppShell::app->getLevelInfo(shotsLeft, std::exchange(gameState().isBoostUsedInLevel, false));
}

Vec2 rainImpulse() {
    const int push = 3 * getRandRange(5, 7);
    return {getRandRange(0, 1) == 0 ? -push : push, 2};
}

/// One in three goes left, and higher, to bounce off the near wall.
Vec2 unusedShotImpulse() {
    const int push = 5 * getRandRange(5, 7);
    if (getRandRange(0, 2) == 0)
        return {-push, 5 * getRandRange(9, 12)};
    return {push, 5 * getRandRange(5, 8)};
}

} // namespace

void CBubbleLayer::afterExplodeProc(bool checkDrops) {
    if (!isPlaying()) {
        checksPending = true;
        return;
    }
    if (checkDrops) {
        // What falls can let go of more: the last mow, or a shot that had taken a spike's place.
        for (BubbleList falling = getDropBubbleList(); !falling.empty(); falling = getDropBubbleList())
            procDropBubbles(falling);
        if (isGoalReached() || bubbles.empty())
            addGameOverBubblesToPhysicsWorld();
    }
    decideOutcome();
    reportBeeRotationEnd();
}

void CBubbleLayer::afterExplodeProcForFireballMoving() {
    // A burn that ends the level makes all the rest rain, even what it has cut loose.
    if (isGoalReached() || getDropBubbleList().size() == bubbles.size())
        addGameOverBubblesToPhysicsWorld();
    afterExplodeProc(true);
}

void CBubbleLayer::resolveShot(bool checkDrops) {
    afterExplodeProc(checkDrops);
    checkMoveLayer();
    game->procGameEvent(GameEvent::ShotResolved);
}

bool CBubbleLayer::isGoalReached() const {
    const bool friendsAreFree = friendCount > 0 && friendsSaved == friendCount;
    const bool beesAreFree = beeCount > 0 && beesSaved == beeCount;
    return friendsAreFree && (levelType != LEVEL_TYPE::BeeAndAnimals || beesAreFree);
}

void CBubbleLayer::updateBMTargetInfo() {
    for (stBattleModeTargetItem& target : battleTargets)
        target.achieved =
            getTotalVal(target.type, target.color, true) + getTotalVal(target.type, target.color, false);
}

void CBubbleLayer::decideOutcome() {
    bool isWon = bubbles.empty();
    if (::gameState().mapMode == MapMode::BossBattle) {
        updateBMTargetInfo();
        isWon =
            std::all_of(battleTargets.begin(), battleTargets.end(), [](const stBattleModeTargetItem& target) {
                return target.achieved >= target.needed;
            });
    }
    const bool isLost = !isEffectUnderWay() && (bubbles.empty() || remainShots == 0);
    if (!isWon && !isLost)
        return;
    setGameState(BoardState::Ended);
    scheduleOnce(isWon ? &CBubbleLayer::endGameSuccess : &CBubbleLayer::endGameFail, REPORT_DELAY);
}

bool CBubbleLayer::isEffectUnderWay() const {
    return isShotInFlight() || isBeeRotating() || (mowCreature && mowCreature->isTravelling());
}

bool CBubbleLayer::isWinUnreported() const {
    return isScheduled(&CBubbleLayer::endGameSuccess);
}

void CBubbleLayer::endGameSuccess() {
    reportResult(remainShots);
    game->procGameEvent(GameEvent::Won, static_cast<int>(10 * animateUnused()));
}

void CBubbleLayer::endGameFail() {
    reportResult(SHOTS_WHEN_LOST);
    game->procGameEvent(GameEvent::Lost);
}

double CBubbleLayer::animateUnused() {
    const float interval = 0.06f * (remainShots >= MANY_SHOTS ? 0.7f : 1);
    for (int shot = 0; shot < remainShots; ++shot) {
        if (const Ref<CBubble> current = game->takeCurrentBubble()) {
            addExtraBubblesToPhysicsWorld(current, 0.1f);
        } else if (const Ref<CBubble> waiting = game->takeWaitingBubble()) {
            addExtraBubblesToPhysicsWorld(waiting, 0.15f);
        } else {
            const Ref<CBubble> fresh = createNewBubble();
            fresh->setPosition(nextBubblePos);
            addExtraBubblesToPhysicsWorld(fresh, (remainShots - shot) * interval + 0.05f);
        }
    }
    return 4 + 0.08 * remainShots;
}

void CBubbleLayer::addExtraBubblesToPhysicsWorld(CBubble* bubble, float wait) {
    bringBubble(bubble);
    bubble->runAction(
        sequence(delay(wait), call([this, bubble] { physicsWorld().add(*bubble, unusedShotImpulse()); })));
}

void CBubbleLayer::addGameOverBubblesToPhysicsWorld() {
    // Only the rain sets the world going: the unused shots of a boss battle won without one stay put.
    physicsWorld();
    schedule(&CBubbleLayer::updateb2PhysicsWorld);
    if (!bubbles.empty())
        game->onRainBegins();
    while (!bubbles.empty()) {
        CBubble& bubble = *bubbles.front();
        addHistory(takeOffBoard(bubble), false);
        if (bubble.type == BubbleType::Bee) {
            saveBee(bubble);
            continue;
        }
        if (bubble.isPickable())
            bubble.showFruit();
        if (bubble.isMowCenter() && morTemplatesCount() == 0)
            animateMorFlyToNext();
        physicsWorld().add(bubble, rainImpulse());
        addScore(bubble, 1);
    }
}

FallingBodies& CBubbleLayer::physicsWorld() {
    if (!world) {
        // From the bottom of the screen, however far the board has scrolled, up to above the ceiling.
        const float bottom = std::min(getLayerDiff(), visibleRect.minY() - boardRect.minY());
        world = std::make_unique<FallingBodies>(Rect(0, bottom, SC_WIDTH, SC_HEIGHT - bottom));
    }
    return *world;
}

void CBubbleLayer::updateb2PhysicsWorld(float dt) {
    for (CBubble* fallen : world->step(dt, toBoard(nextBubblePos).y))
        finishedDrop(*fallen);
}
