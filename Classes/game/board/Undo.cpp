// Every bubble that leaves the board is recorded, so that the last shot can be taken back.

#include "game/board/CBubbleLayer.h"

using namespace engine;

namespace {

constexpr Piece REFROZEN{BubbleType::Ice, BubbleColor::Purple};

void removeIfThere(Node* node) {
    if (node)
        node->removeFromParent();
}

/// Applies a change to a bubble and to the spike that may wait under it.
void withCoveredSpike(CBubble& bubble, void (*change)(CBubble&)) {
    change(bubble);
    if (bubble.coveredSpike)
        change(*bubble.coveredSpike);
}

void rememberLaunch(CBubble& bubble) {
    bubble.launchPos = bubble.getPosition();
    // Cleared at each launch, so an undo refreezes only the ice that melted after it.
    bubble.hasMelted = false;
}

void returnToLaunch(CBubble& bubble) {
    // A running orbit would go on moving the bubble away from the place set next.
    bubble.stopActionByTag(CBubble::ORBIT_ACTION);
    bubble.setPosition(bubble.launchPos);
    if (std::exchange(bubble.hasMelted, false))
        bubble.changeTo(REFROZEN.type, REFROZEN.color);
}

} // namespace

// Replaces the previous step, so only the latest one can be undone. It notes places and angles for
// what stays on the board; takeOffBoard records what leaves it.
void CBubbleLayer::beginUndoStep() {
    undoStep = {};
    undoStep.missStreakAtLaunch = missStreak;
    for (CBubble* bubble : bubbles)
        withCoveredSpike(*bubble, rememberLaunch);
    clearFriendNumberFlagsCheck();
    for (BeeGroup& group : bees)
        group.angleAtLaunch = group.frame.beeAngle;
}

void CBubbleLayer::clearFriendNumberFlagsCheck() {
    for (CBubble* bubble : bubbles)
        bubble->numberChanged = false;
}

stBubbleBack& CBubbleLayer::takeOffBoard(CBubble& bubble) {
    stBubbleBack& record = undoStep.undoRecords.emplace_back();
    // The backup comes before the removal and prepareDrop, so it describes the bubble as it was on
    // the board.
    bubble.backupTo(record);
    // The landed shot is not rebuilt on the board, and neither is a bubble that covers a spike.
    // Their records still serve to take rewards back.
    record.comesBack = &bubble != undoStep.landedBubble && !bubble.coveredSpike;
    removeBubbleFromList(bubble);
    bubble.prepareDrop();
    return record;
}

void CBubbleLayer::addHistory(stBubbleBack& record, bool popped) {
    // Remembers which tally was raised, so takeBackRewards lowers the same one. It is not set for
    // pops that do not count.
    record.counts = popped ? &poppedCounts : &droppedCounts;
    record.counts->add(record.piece);
}

bool CBubbleLayer::canUndoMove() const {
    const bool hasStep = !undoStep.lastShot.isEmpty() || !undoStep.undoRecords.empty();
    return hasStep && isPlaying() && !isShotInFlight() && !isBeeRotating();
}

void CBubbleLayer::undoMove() {
    if (!canUndoMove())
        return;
    // Emptying the stored step first means that a second undo finds nothing to take back.
    const UndoStep step = std::exchange(undoStep, {});
    missStreak = step.missStreakAtLaunch;
    undoStep.missStreakAtLaunch = missStreak;
    // Only a plain shot returns to the launcher and to the count of shots left.
    if (step.lastShot.type == BubbleType::Plain) {
        game->rollbackCurBubble(BubbleType::Plain, step.lastShot.color);
        game->setRemainBubbles(++remainShots);
    }
    // This handles a shot that stuck without popping; one that left the board has a record, and
    // restoreBubbles deals with it.
    if (CBubble* shot = step.landedBubble; shot && shot->isOnBoard) {
        removeBubbleFromList(*shot);
        shot->removeFromParent();
    }

    // Must come before restoreBubbles, so that returning bubbles are linked to neighbours already
    // back in their launch places.
    for (CBubble* bubble : bubbles)
        withCoveredSpike(*bubble, returnToLaunch);
    for (BeeGroup& group : bees)
        group.frame.beeAngle = group.angleAtLaunch;
    restoreBubbles(step.undoRecords);
    seatMowCreature();
    checkMoveLayer();
}

void CBubbleLayer::restoreBubbles(const std::vector<stBubbleBack>& records) {
    BubbleList restored;
    for (const stBubbleBack& record : records) {
        takeBackRewards(record);
        if (record.comesBack)
            restored.push_back(restoreBubble(record));
    }

    bool hasMow = false;
    // A second pass, because a mow is assembled from its parts and its centre may be restored
    // before the others.
    for (CBubble* bubble : restored) {
        if (bubble->isMowCenter()) {
            assembleMow(*bubble, restored);
            hasMow = true;
        }
    }
    if (hasMow)
        recallMowCreature();
}

void CBubbleLayer::takeBackRewards(const stBubbleBack& record) {
    // The old nodes may still be bursting or falling, and would otherwise show beside the rebuilt
    // bubble.
    removeIfThere(record.leaving);
    removeIfThere(record.node);
    if (record.counts)
        record.counts->remove(record.piece);
    if (record.costShots)
        updateRemainCount(ZOMBIE_PENALTY);
    if (isFriend(record.piece.type))
        --friendsSaved;
    else if (record.piece.type == BubbleType::Bee)
        --beesSaved;
    else if (record.piece.isMowCenter())
        --mowsDefeated;
}

CBubble* CBubbleLayer::restoreBubble(const stBubbleBack& record) {
    // A bubble that melted and then popped within the same step comes back as ice, not as the
    // plain bubble it had become.
    Piece piece = record.wasIce ? REFROZEN : record.piece;
    piece.bonus = Bonus::None; // the player keeps it
    const auto bubble = make<CBubble>(piece, this);
    // A new bubble's number is counted down to the recorded one: from 3 to a recorded 1 takes two
    // calls.
    while (bubble->friendNumber > piece.param1)
        bubble->decreaseFriendNumber();
    bubble->setPosition(record.position);
    bubble->launchPos = record.position;
    bubble->cellIndex = record.cellIndex;
    bubble->beeLeader = record.beeLeader;
    bubble->runBright();
    linkAround(*bubble);
    addToBoard(bubble);

    // Only the look is animated; the bubble is already linked and on the board while it grows.
    bubble->setScale(0);
    bubble->runAction(eased(ease::backOut, scaleTo(0.25f, CBubble::BBL_SCALE)));
    return bubble;
}
