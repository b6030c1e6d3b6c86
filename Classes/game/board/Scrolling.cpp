// The board moves up and down so that its lowest bubbles stay in view.

#include "engine/action/Actions.h"
#include "game/board/CBubbleLayer.h"
#include "state/ScreenMetrics.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr int SCROLL_ACTION = 1;
constexpr float SCROLL_SPEED = 200;
/// A bee's wheel needs room to turn below it.
constexpr float BEE_ROOM = 200;

bool isLower(const CBubble* a, const CBubble* b) {
    return a->getPosition().y < b->getPosition().y;
}

} // namespace

// Returns how far the board must still move, and also updates visibleRect, from which physicsWorld
// takes its lower edge. There must be at least one bubble; checkMoveLayer sees to that.
float CBubbleLayer::getLayerMoveDistance() {
    const bool followsBees = levelType == LEVEL_TYPE::SaveBee || levelType == LEVEL_TYPE::BeeAndAnimals ||
                             levelType == LEVEL_TYPE::MowsAndBee;
    BubbleList followed = followsBees ? findAll(BubbleType::Bee) : BubbleList();
    // Once no bee is left, or in other level types, the lowest of all bubbles decides.
    if (followed.empty())
        followed.assign(bubbles.begin(), bubbles.end());

    const float lowestY = (*std::min_element(followed.begin(), followed.end(), isLower))->getPosition().y;
    const float room = SC_BUBBLES_DIST + (levelType == LEVEL_TYPE::SaveBee ? BEE_ROOM : 0);
    // With the board's lower edge at 300, the lowest bubble at 250 and a room of 100, the lift is
    // 300 - 150 = 150. The clamp to 0 keeps a short board at its resting height.
    const float lift = std::max(std::round(boardRect.minY() - (lowestY - room)), 0.0f);
    // The origin sinks by as much as the height grows, so the upper edge stays where it was.
    visibleRect = {boardRect.x, boardRect.y - lift, boardRect.width, boardRect.height + lift};
    return lift + getLayerDiff();
}

void CBubbleLayer::scrollBy(float distance, std::function<void()> then) {
    // The old scroll has to stop first, as the new goal is reckoned from wherever the board is
    // now.
    stopActionByTag(SCROLL_ACTION);
    const Vec2 goal = getPosition() + Vec2(0, distance);
    const auto arrive = [this, goal, then = std::move(then)] {
        setPosition(goal);
        then();
    };
    // A tiny distance finishes within this call, so `then` may run before scrollBy returns.
    if (std::abs(distance) < 0.5f) {
        arrive();
        return;
    }
    isMoving = true;
    showAimLayer(false);
    // The speed is constant: a distance of 500 takes 2.5 s.
    runAction(sequence(moveTo(std::abs(distance) / SCROLL_SPEED, goal), call(arrive)), SCROLL_ACTION);
}

void CBubbleLayer::checkMoveLayer() {
    scrollBy(bubbles.empty() ? 0 : getLayerMoveDistance(), [this] { afterMoveLayer(); });
}

void CBubbleLayer::afterMoveLayer() {
    const float sideRoom = 0.8f * grid.size;
    const float headRoom = (SC_TYPE == 1 ? 1.8f : 1.3f) * grid.size;
    // toBoard depends on the board's position, so this is worked out anew after each scroll.
    cameraRect = {toBoard(boardRect.origin()) + Vec2(-sideRoom, headRoom),
                  Size(boardRect.width + 2 * sideRoom, boardRect.height)};

    isMoving = false;
    game->setQueueVisible(true);
    game->noticeCanShoot();
    // The flag is cleared as it is read, so afterCameraScreen runs once for each tour.
    if (std::exchange(isTouring, false))
        game->afterCameraScreen();
}

bool CBubbleLayer::checkForCameraScreen() const {
    if (bubbles.empty())
        return true;
    const Rect inView{cameraRect.origin(), Size(cameraRect.width, cameraRect.height - grid.size / 2)};
    return inView.contains((*std::max_element(bubbles.begin(), bubbles.end(), isLower))->getPosition());
}

// The tour goes out by getLayerDiff, then checkMoveLayer scrolls to the resting place, and
// afterMoveLayer shows the queue again.
void CBubbleLayer::startCameraScreen() {
    if (isBusy())
        return;
    isTouring = true;
    game->setQueueVisible(false);
    scrollBy(getLayerDiff(), [this] { checkMoveLayer(); });
}
