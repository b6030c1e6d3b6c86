/*
 * Builds a bubble from a level's piece and turns it back into one for undo, changes its looks, and
 * keeps its links to the bubbles around it. Small movements are drawn by shifting the anchor while
 * the position stays on its place, so code that reads positions isn't disturbed by them. Links are
 * mutual, and addNeighbor and removeFromNeighbor change both sides together.
 */
#include "game/board/CBubble.h"

#include "engine/action/Actions.h"
#include "engine/core/Format.h"
#include "framework/AnimationCache.h"
#include "game/board/BoardRecords.h"
#include "game/board/BubbleArt.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int DEFAULT_FRIEND_NUMBER = 2;
constexpr int DEFAULT_SPIKE_SECONDS = 3;
constexpr int DEFAULT_EXTRA_SHOTS = 3;
constexpr float NUDGE_SECONDS = 0.1f;
constexpr float GLIDE_SECONDS = 0.12f;

// A zero parameter means that the level gives none: a spike with 0 for its big time stays big for
// 3 s.
int orDefault(int given, int fallback) {
    return given != 0 ? given : fallback;
}

} // namespace

CBubble::CBubble(BubbleType kind, BubbleColor shade, CBubbleLayer* owner)
    : CBubble(Piece{kind, shade}, owner) {}

CBubble::CBubble(const Piece& piece, CBubbleLayer* owner)
    : Sprite(bubblePicture(piece.type, piece.color)), type(piece.type), color(piece.color),
      bonus(piece.bonus), board(owner) {
    if (type == BubbleType::NumberedFriend) {
        friendNumber = orDefault(piece.param1, DEFAULT_FRIEND_NUMBER);
    } else if (type == BubbleType::Spike) {
        spikeBigTime = orDefault(piece.param1, DEFAULT_SPIKE_SECONDS);
        spikeSmallTime = orDefault(piece.param2, DEFAULT_SPIKE_SECONDS);
    } else if (bonus == Bonus::ExtraShots) {
        extraShots = orDefault(piece.param1, DEFAULT_EXTRA_SHOTS);
    }
    setScale(BBL_SCALE);
    // Must come last, because the overlays and the spike's cycle read the values set above.
    initBubble();
}

void CBubble::preloadAnimates() {
    loadBubbleSheets();
}

Ref<Animation> CBubble::createAnimate(std::string_view name, int count, float delay) {
    // The leading colons pick the free function; without them the method would call itself.
    return ::createAnimate(name, count, delay);
}

Ref<Animation> CBubble::createCharacterAnimate(std::string_view name, int count, float delay) {
    return ::createCharacterAnimate(name, count, delay);
}

// The inverse of the constructor, with the values of this moment: a friend that has counted down
// from 3 to 2 is saved with 2. A mow of colour Any is saved with mowColor.
Piece CBubble::toPiece() const {
    Piece piece{type, color, bonus};
    if (type == BubbleType::NumberedFriend) {
        piece.param1 = static_cast<std::uint8_t>(friendNumber);
    } else if (type == BubbleType::Spike) {
        piece.param1 = static_cast<std::uint8_t>(spikeBigTime);
        piece.param2 = static_cast<std::uint8_t>(spikeSmallTime);
    } else if (bonus == Bonus::ExtraShots) {
        piece.param1 = static_cast<std::uint8_t>(extraShots);
    } else if (type == BubbleType::Mow && color == BubbleColor::Any) {
        piece.color = mowColor;
    }
    return piece;
}

// The position saved is launchPos, not where the bubble is now. Call it while the cell and the bee
// are still set. The record's other fields are left to the caller.
void CBubble::backupTo(stBubbleBack& record) {
    record.piece = toPiece();
    record.position = launchPos;
    record.cellIndex = cellIndex;
    record.beeLeader = beeLeader;
    record.wasIce = hasMelted;
    record.leaving = this;
}

void CBubble::changeTo(BubbleType newType, BubbleColor newColor) {
    // Goes first because the fireball's loop and the idle animation share IDLE_ACTION, and the old
    // one must end before a new one starts.
    stopBright();
    type = newType;
    color = newColor;
    setPicture(bubblePicture(type, color));
    if (type == BubbleType::Fireball)
        runAction(forever(clips::FIREBALL.play()), IDLE_ACTION);
    else if (isBright)
        runBright();
}

// Stopping the actions can catch a nudge or a fade halfway, so the offset, scale and opacity are
// put back by hand. Removing the children also ends a laser's beam. A bee keeps its children, as
// its figure is one of them.
void CBubble::prepareDrop() {
    stopAllActions();
    setDrawnOffset({});
    setScale(BBL_SCALE);
    setOpacity(OPAQUE);
    isBright = false;
    laserOn = false;
    if (type != BubbleType::Bee)
        removeAllChildren();
}

// After the wait, the picture goes out in 0.1 s and comes back in 0.2 s. A nudge already under way
// is stopped, since both would write the same drawn offset.
void CBubble::nudge(Vec2 offset, float wait) {
    const auto out = [this, offset](float t) { setDrawnOffset(offset * t); };
    const auto back = [this, offset](float t) { setDrawnOffset(offset * (1 - t)); };
    stopActionByTag(NUDGE_ACTION);
    runAction(sequence(delay(wait), eased(ease::quadOut, tween(NUDGE_SECONDS, out)),
                       eased(ease::backOut, tween(2 * NUDGE_SECONDS, back))),
              NUDGE_ACTION);
}

// The bubble takes its new position at once, and only the picture lags behind. Going from x = 10
// to x = 4, the offset starts at 6, so it is still drawn at 10 and then slides to 4. The offset
// must be computed before setPosition.
void CBubble::glideTo(Vec2 place) {
    const Vec2 offset = getPosition() - place;
    const auto slide = [this, offset](float t) { setDrawnOffset(offset * (1 - t)); };
    setPosition(place);
    setDrawnOffset(offset);
    stopActionByTag(NUDGE_ACTION);
    runAction(eased(ease::backOut, tween(GLIDE_SECONDS, slide)), NUDGE_ACTION);
}

// Moving the anchor one way shifts the picture the other way, hence the minus. With a drawn width
// of 64 and no rotation, an offset of (16, 0) moves the anchor by -0.25. The offset is turned
// because the anchor follows the bubble's own axes. The width serves both axes, which takes the
// picture to be square.
void CBubble::setDrawnOffset(Vec2 offset) {
    const float width = getContentSize().width * BBL_SCALE;
    if (width > 0)
        setAnchorPoint(ANCHOR_CENTER - offset.rotated(toRadians(getRotation())) / width);
}

bool CBubble::isPickable() const {
    return type == BubbleType::Plain || type == BubbleType::Friend || type == BubbleType::RandomColor;
}

std::vector<CBubble*> CBubble::wholeMow() {
    std::vector<CBubble*> pieces(mowParts.begin(), mowParts.end());
    pieces.push_back(this);
    return pieces;
}

bool CBubble::hasNeighbor() const {
    return std::any_of(neighbors.begin(), neighbors.end(), [](const CBubble* link) { return link; });
}

bool CBubble::isNeighbor(const CBubble* other) const {
    // The null test matters: free slots hold null, so a null argument would otherwise match one.
    return other && std::find(neighbors.begin(), neighbors.end(), other) != neighbors.end();
}

// Either both sides get the link or neither does: a full list on one side, a link already there or
// the bubble itself changes nothing. The argument must not be null.
void CBubble::addNeighbor(CBubble* other) {
    auto* const mine = std::find(neighbors.begin(), neighbors.end(), nullptr);
    auto* const theirs = std::find(other->neighbors.begin(), other->neighbors.end(), nullptr);
    if (other == this || isNeighbor(other) || mine == neighbors.end() || theirs == other->neighbors.end())
        return;
    *mine = other;
    *theirs = this;
}

// Clears this side alone; removeFromNeighbor calls it on each neighbour before it empties its own
// slots.
void CBubble::removeNeighbor(const CBubble* other) {
    for (Link& link : neighbors) {
        if (link == other)
            link = nullptr;
    }
}

void CBubble::removeFromNeighbor() {
    for (CBubble* neighbor : neighbors) {
        if (neighbor)
            neighbor->removeNeighbor(this);
    }
    neighbors = {};
}

// Changes the picture and leaves kind and colour alone, so the bubble still matches as before.
void CBubble::showFruit() {
    if (isPlayColor(color))
        setPicture(engine::format("Image/bubbles/fruit_%d.png", toInt(color)));
}
