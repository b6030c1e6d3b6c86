/*
 * Sets up the board's geometry and keeps the list of its bubbles, which the lookups and counts
 * here scan afresh on each call. A bubble enters through `addToBoard` and leaves through
 * `removeBubbleFromList`, which keep the laser list and `isOnBoard` in step with it. Its cell and
 * its links are separate steps, done by `setNewBubbleIndex` and `linkAround`. Leaving the list
 * does not take the sprite away; `burst` and `finishedDrop` do that, with an effect. Points and
 * shot counts are reported through `game`, which must be set by then.
 */
#include "game/board/CBubbleLayer.h"

#include "engine/core/Format.h"
#include "game/board/BubbleArt.h"
#include "game/board/CAimLayer.h"
#include "game/board/FallingBodies.h"
#include "state/GameState.h"

#include <algorithm>
#include <set>

using namespace engine;

namespace {

constexpr float BOARD_BOTTOM = 100;
constexpr float HUD_HEIGHT = 106;
constexpr float BOSS_PANEL_HEIGHT = 50;

Rect makeBoardRect() {
    const bool isBossBattle = gameState().mapMode == MapMode::BossBattle;
    // Left and right are inset by half a bubble beyond the margin, so the rectangle bounds the
    // centres of bubbles, not their edges.
    const float top = SC_HEIGHT - HUD_HEIGHT - (isBossBattle ? BOSS_PANEL_HEIGHT : 0) - CBubble::SIZE;
    const float left = CBubbleLayer::margin() + CBubble::SIZE / 2;
    return {left, BOARD_BOTTOM, SC_WIDTH - 2 * left, top - BOARD_BOTTOM};
}

void shrinkAway(CBubble& bubble) {
    bubble.prepareDrop();
    bubble.runAction(sequence(eased(ease::quadIn, scaleTo(0.1f, 0)), removeSelf()));
}

} // namespace

Ref<CBubbleLayer> CBubbleLayer::create() {
    return make<CBubbleLayer>();
}

// `visibleRect` copies `boardRect`, so it must stay declared after it.
CBubbleLayer::CBubbleLayer() : basePos(getPosition()), boardRect(makeBoardRect()), visibleRect(boardRect) {
    grid = {CBubble::SIZE, CBubble::SIZE_OV, margin(), boardRect.maxY()};
    aimLayer = addChild(make<CAimLayer>(), AIM_Z);
    setChildrenUnordered(true);
    setTouchEnabled(true);
}

// Defined here because `world` needs the complete `FallingBodies` to delete it, and the header
// only declares that class.
CBubbleLayer::~CBubbleLayer() = default;

float CBubbleLayer::margin() {
    return SC_TYPE == 1 ? 126 : 15;
}

void CBubbleLayer::onExit() {
    if (std::exchange(mirrorSheetLoaded, false))
        SpriteFrameCache::instance().removeSheet(MIRROR_SHEET);
    Layer::onExit();
}

void CBubbleLayer::setGameState(BoardState state) {
    gameState = state;
    if (state == BoardState::Ended)
        showAimLayer(false);
    // `isPlaying` is asked first, so a change to any other state leaves the checks pending.
    if (isPlaying() && std::exchange(checksPending, false))
        afterExplodeProc(true);
}

// Bubbles without a cell all carry `NO_CELL`, so asking for that gives null rather than an
// arbitrary one of them.
CBubble* CBubbleLayer::getBubbleByIndex(int cell) const {
    const BubbleList found = findAll([cell](const CBubble& bubble) { return bubble.cellIndex == cell; });
    return cell == NO_CELL || found.empty() ? nullptr : found.front();
}

CBubble* CBubbleLayer::getBubbleByPos(int row, int column) const {
    return getBubbleByIndex(row * levelformat::COLUMNS + column);
}

bool CBubbleLayer::isThisColorInBoard(BubbleColor shade) const {
    return std::any_of(bubbles.begin(), bubbles.end(), [shade](const CBubble* bubble) {
        return bubble->color == shade && matchesByColor(bubble->type) &&
               bubble->type != BubbleType::NumberedFriend;
    });
}

// Counts the rows that hold a bubble, not the depth of the board: bubbles in rows 0, 1 and 4 give
// 3.
int CBubbleLayer::getBubbleRowsCount() const {
    std::set<int> rows;
    for (const CBubble* bubble : bubbles) {
        if (bubble->cellIndex != NO_CELL)
            rows.insert(GridPlace::ofCell(bubble->cellIndex).row);
    }
    return static_cast<int>(rows.size());
}

int CBubbleLayer::getTotalVal(BubbleType type, BubbleColor shade, bool popped) const {
    return (popped ? poppedCounts : droppedCounts).count(type, shade);
}

std::string CBubbleLayer::getBubbleAnal() const {
    // The `::` is needed because the member `gameState` hides the function.
    return engine::format("Level %d\n\n", ::gameState().nCurLevel + 1) + "======  POP  ======\n" +
           poppedCounts.report() + "======  DROP  ======\n" + droppedCounts.report();
}

// The result is a separate list, so callers may take bubbles off the board while they walk it. It
// does not keep them alive.
CBubbleLayer::BubbleList CBubbleLayer::findAll(const std::function<bool(const CBubble&)>& wanted) const {
    BubbleList found;
    for (CBubble* bubble : bubbles) {
        if (wanted(*bubble))
            found.push_back(bubble);
    }
    return found;
}

CBubbleLayer::BubbleList CBubbleLayer::findAll(BubbleType type) const {
    return findAll([type](const CBubble& bubble) { return bubble.type == type; });
}

// The bubble must not be listed yet, as nothing here guards against a second entry.
void CBubbleLayer::addToBoard(CBubble* bubble) {
    if (bubble->getParent() != this)
        addChild(bubble);
    if (bubble->type == BubbleType::Laser) {
        lasers.push_back(bubble);
        bubble->setZOrder(LASER_Z);
    } else {
        bubble->setZOrder(bubble->type == BubbleType::Bee ? RAISED_Z : RESTING_Z);
    }
    bubble->isOnBoard = true;
    bubbles.emplace_back(bubble);
}

void CBubbleLayer::linkAround(CBubble& bubble) {
    for (CBubble* other : getBubblesAround(bubble.getPosition()))
        bubble.addNeighbor(other);
}

void CBubbleLayer::setNewBubbleIndex(CBubble& bubble) const {
    const Vec2 centre = bubble.getPosition();
    const Vec2 unturned = bubble.inBeeGroup() ? bees[bubble.beeLeader].frame.toGrid(centre) : centre;
    // Must run before the bubble is listed with this cell, or it would find itself there and lose
    // the cell.
    const int cell = grid.placeAt(unturned).cell();
    // A bee group keeps its cells when it turns away from them.
    bubble.cellIndex = getBubbleByIndex(cell) ? NO_CELL : cell;
}

// The bubble must be on the list. The list's reference to it ends here, so its parent or the
// caller has to keep it alive.
void CBubbleLayer::removeBubbleFromList(CBubble& bubble) {
    bubble.isOnBoard = false;
    bubble.removeFromNeighbor();
    std::erase(lasers, &bubble);
    bubbles.erase(std::find(bubbles.begin(), bubbles.end(), &bubble));

    if (CBubble* spike = std::exchange(bubble.coveredSpike, nullptr)) {
        linkAround(*spike);
        addToBoard(spike);
    }
}

// Expects a screen position and a bubble without a parent. If the layer has moved up by 80, a y of
// 200 becomes 120.
void CBubbleLayer::bringBubble(CBubble* bubble) {
    bubble->setPosition(toBoard(bubble->getPosition()));
    bubble->setVisible(true);
    addChild(bubble, RAISED_Z);
    bubble->prepareDrop();
}

void CBubbleLayer::clearBubbleCheck() {
    for (CBubble* bubble : bubbles)
        bubble->visited = false;
}

// The count stops at zero: 2 shots less 3 leave 0.
void CBubbleLayer::updateRemainCount(int change) {
    remainShots = std::max(remainShots + change, 0);
    game->procGameEvent(GameEvent::ShotsChanged, remainShots);
}

void CBubbleLayer::addScore(const CBubble& bubble, float factor) {
    game->procGameEvent(GameEvent::Score, 0, bubblePoints(bubble.color) * popMultiplier * factor);
}

void CBubbleLayer::playOver(const Node& bubble, const Ref<Animation>& animation, float wait) {
    if (!animation)
        return;
    // The effect is a sprite of its own, so it plays on after the bubble has shrunk away.
    Sprite* effect = addChild(make<Sprite>(), EFFECT_Z);
    effect->setPosition(bubble.getPosition());
    effect->setScale(CBubble::BBL_SCALE);
    effect->runAction(sequence(delay(wait), animate(animation), removeSelf()));
}

void CBubbleLayer::burst(CBubble& bubble) {
    playOver(bubble, popAnimation(bubble.color));
    shrinkAway(bubble);
}

// Only the look of the landing: the board's list and the counts are left as they are.
void CBubbleLayer::finishedDrop(CBubble& bubble) {
    playOver(bubble, splashAnimation(bubble.color));
    shrinkAway(bubble);
}
