// Mows sleep until the creature sits on them; only then have they a colour that can defeat them.

#include "game/board/CBubbleLayer.h"
#include "game/board/MowCreature.h"
#include "state/RandomDraw.h"

#include <algorithm>

using namespace engine;

namespace {

/// Where the creature starts, from the bottom-left corner of what is in view.
constexpr Vec2 ENTRY_OFFSET{100, -500};
constexpr float EXIT_HEIGHT = 265;

// The colour is saved before changeTo replaces it with Any, so that finishedMorJump can wake the
// mow in it later.
void putToSleep(CBubble& center) {
    center.mowColor = center.toPiece().color;
    center.isMowTarget = false;
    center.changeTo(BubbleType::Mow, BubbleColor::Any);
}

// Empty neighbour slots count as touching nothing, so a part with no neighbours passes as well.
bool touchesOnlyMows(const CBubble* part) {
    return std::all_of(part->neighbors.begin(), part->neighbors.end(), [](const CBubble* neighbor) {
        return !neighbor || neighbor->type == BubbleType::Mow;
    });
}

} // namespace

bool CBubbleLayer::hasMowGoal() const {
    return levelType == LEVEL_TYPE::DefeatMows || levelType == LEVEL_TYPE::MowsAndBee;
}

void CBubbleLayer::assembleMow(CBubble& center, const BubbleList& candidates) {
    // Candidates may belong to something else: a part must also share the centre's bee group and
    // lie next to it. A centre links to its parts and they link back, which is how processNeighbor
    // gets from any part to the mow.
    const auto isOwnPart = [&](const CBubble* other) {
        return other->toPiece().isMowPart() && other->beeLeader == center.beeLeader &&
               grid.areAdjacent(center.getPosition(), other->getPosition());
    };
    for (CBubble* part : candidates) {
        if (isOwnPart(part)) {
            part->mowCenter = &center;
            center.mowParts.emplace_back(part);
        }
    }
    putToSleep(center);
}

// A sleeping mow has the colour Any, which a shot's play colour does not equal, so it is only
// marked. An awake one pops whole if the shade matches and otherwise changes colour. All pieces
// are marked in either case, which keeps the colour search from taking them one by one.
void CBubbleLayer::touchMow(CBubble& center, BubbleColor shade, PopList& pops) {
    mowHit = true;
    const bool isDefeated = center.color == shade;
    for (CBubble* piece : center.wholeMow()) {
        piece->visited = true;
        if (isDefeated)
            pops.push_back({piece});
    }
    if (!isDefeated && center.isMowTarget) {
        center.changeTo(BubbleType::Mow, getNewMowColor(center.color));
        mowCreature->morHappy();
    }
}

// Adds the woken mow to what falls once none of its pieces touches anything but mows. A target
// that still sleeps has no play colour and is left alone.
void CBubbleLayer::checkMorBubbleAround(BubbleList& falling) const {
    CBubble* center = getBubbleWithMor();
    if (!center || !isPlayColor(center->color))
        return;
    const BubbleList mow = center->wholeMow();
    if (std::all_of(mow.begin(), mow.end(), touchesOnlyMows))
        falling.insert(falling.end(), mow.begin(), mow.end());
}

// The first target found is taken, so callers rely on one mow at most being marked. Null while
// none is.
CBubble* CBubbleLayer::getBubbleWithMor() const {
    const BubbleList found = findAll(&CBubble::isMowTarget);
    return found.empty() ? nullptr : found.front();
}

int CBubbleLayer::morTemplatesCount() const {
    return static_cast<int>(findAll(&CBubble::isMowCenter).size());
}

// y grows upwards, so the smallest y is the lowest mow. Null when no mow is left.
CBubble* CBubbleLayer::calcLowestMorPos() const {
    const BubbleList centers = findAll(&CBubble::isMowCenter);
    const auto lowest =
        std::min_element(centers.begin(), centers.end(), [](const CBubble* a, const CBubble* b) {
            return a->getPosition().y < b->getPosition().y;
        });
    return lowest == centers.end() ? nullptr : *lowest;
}

// Picks among the play colours that are still on the board, without the old one. If the board
// holds just two and `old` is one of them, the result is the other; if no choice remains, `old`
// comes back, even when that is Any.
BubbleColor CBubbleLayer::getNewMowColor(BubbleColor old) const {
    PerColor counts;
    for (const CBubble* bubble : bubbles)
        ++counts[bubble->color];
    std::vector<BubbleColor> choices;
    std::copy_if(PLAY_COLORS.begin(), PLAY_COLORS.end(), std::back_inserter(choices),
                 [&](BubbleColor shade) { return shade != old && counts[shade] > 0; });
    return choices.empty() ? old : choices[getRandRange(0, static_cast<int>(choices.size()) - 1)];
}

void CBubbleLayer::createMowCreature() {
    mowCreature = addChild(make<MowCreature>(), CREATURE_Z);
    mowCreature->setPosition(visibleRect.origin() + ENTRY_OFFSET);
    animateMorFlyToNext();
}

void CBubbleLayer::animateMorFlyToNext() {
    if (!mowCreature)
        return;
    // The fright takes time and mows may go meanwhile, so morMoveToNext looks for one again.
    if (morTemplatesCount() > 0)
        mowCreature->morPrejump([this] { morMoveToNext(); });
    else
        morMoveToEnd();
}

void CBubbleLayer::morMoveToNext() {
    CBubble* mowTarget = calcLowestMorPos();
    if (!mowTarget) {
        morMoveToEnd();
        return;
    }
    // Marked before the jump, so that finishedMorJump can find the mow again, or notice that it
    // has gone.
    mowTarget->isMowTarget = true;
    mowCreature->morJump(mowTarget->getPosition(), [this] { finishedMorJump(); });
}

void CBubbleLayer::morMoveToEnd() {
    mowCreature->flyAway({visibleRect.center().x, grid.ceiling + EXIT_HEIGHT},
                         [this] { finishedMorFlying(); });
}

void CBubbleLayer::finishedMorJump() {
    CBubble* mowTarget = getBubbleWithMor();
    // The mow was lost while the creature was in the air, so it sets off for the next one without
    // waking anything.
    if (!mowTarget) {
        morMoveToNext();
        return;
    }
    // The mow may have moved during the jump, which aimed at its old place; this puts the creature
    // where the mow is now.
    seatMowCreature();
    // A shot can hit the target before the creature lands, and touchMow then gives it a colour.
    // Such a mow is no longer Any and gets another colour from the board in place of its saved
    // one.
    const bool wakesAsDesigned = mowTarget->color == BubbleColor::Any && isPlayColor(mowTarget->mowColor);
    mowTarget->changeTo(BubbleType::Mow,
                        wakesAsDesigned ? mowTarget->mowColor : getNewMowColor(mowTarget->color));
    game->withdrawCanShootNotice();
    afterExplodeProc(true);
}

void CBubbleLayer::finishedMorFlying() {
    game->procGameEvent(GameEvent::MowFlewAway);
    if (!bubbles.empty())
        game->withdrawCanShootNotice();
    // A loss waited for the creature, even on a board that is empty.
    afterExplodeProc(true);
}

// Does nothing while the creature is in the air, so a jump is not cut short. The orbit is stopped
// first, or it would go on moving the creature away from the seat.
void CBubbleLayer::seatMowCreature() {
    const CBubble* seat = getBubbleWithMor();
    if (seat && mowCreature->isSeated()) {
        mowCreature->stopActionByTag(CBubble::ORBIT_ACTION);
        mowCreature->setPosition(seat->getPosition());
    }
}

// Needs the creature to exist. The old target loses its mark before the next is chosen, or two
// mows would be marked and getBubbleWithMor could return the wrong one. The same mow may be chosen
// again if it is the lowest.
void CBubbleLayer::recallMowCreature() {
    if (CBubble* woken = getBubbleWithMor())
        putToSleep(*woken);
    morMoveToNext();
}

// This and the two methods below do nothing on boards without a creature, so callers need not
// check for one.
void CBubbleLayer::morNormal() {
    if (mowCreature)
        mowCreature->morNormal();
}

void CBubbleLayer::morLaugh() {
    if (mowCreature)
        mowCreature->morLaugh();
}

void CBubbleLayer::setMowKeepsLaughing(bool keepsLaughing) {
    if (mowCreature)
        mowCreature->mowKeepsLaughing = keepsLaughing;
}
