/*
 * Measures each shot against a baseline taken at launch and adds the result to the record of the
 * whole play. A shot stays open until it resolves, the bee's turn after it ends or the level is
 * decided, whichever closes it first; later calls then find no open shot and do nothing.
 */
#include "game/screen/GoalWatch.h"

#include "game/board/CBubbleLayer.h"

#include <algorithm>
#include <cmath>

namespace {

std::set<int> rowsHoldingBubbles(const CBubbleLayer& board) {
    std::set<int> rows;
    for (const CBubble* bubble : board.getBubbles()) {
        // A bubble outside the grid has no row to count.
        if (bubble->cellIndex != NO_CELL)
            rows.insert(GridPlace::ofCell(bubble->cellIndex).row);
    }
    return rows;
}

} // namespace

void GoalWatch::shotLaunched(const CBubbleLayer& board, float score) {
    // Copied before the shot alters the record, so that undo can return to it.
    atLaunch = play;
    shot.emplace();
    isAwaitingTurn = false;
    rowsAtLaunch = rowsHoldingBubbles(board);
    mowsDefeatedAtLaunch = board.mowsDefeated;
    scoreAtLaunch = score;
    scoreBeforeRain.reset();
}

void GoalWatch::bubblePopped(const Piece& bubble) {
    if (!shot)
        return;
    ++shot->poppedInAll;
    // A special shot, a candy or a stone has no colour of its own to count.
    if (matchesByColor(bubble.type) && isPlayColor(bubble.color))
        ++shot->popped.at(toInt(bubble.color));
}

// One bounced and one direct landing leave both flags false.
void GoalWatch::shotLanded(bool bounced) {
    (bounced ? play.onlyDirectShots : play.onlyBankShots) = false;
}

void GoalWatch::shotResolved(const CBubbleLayer& board, float score) {
    if (!shot)
        return;
    // The bee is still turning, so what the turn pops and scores belongs to this shot.
    if (board.isBeeRotating())
        isAwaitingTurn = true;
    else
        closeShot(board, score);
}

void GoalWatch::beeTurnEnded(const CBubbleLayer& board, float score) {
    if (shot && isAwaitingTurn)
        closeShot(board, score);
}

// Only the first rain of a shot sets the mark.
void GoalWatch::rainBegins(const CBubbleLayer& board, float score) {
    if (!shot || scoreBeforeRain)
        return;
    scoreBeforeRain = score;
    rowsBeforeRain = rowsHoldingBubbles(board);
}

void GoalWatch::levelDecided(const CBubbleLayer& board, float score) {
    if (shot)
        closeShot(board, score);
}

// Needs an open shot, which the callers check. Launched at 1000 points, with 1300 when the rain
// begins and 5000 after it, the shot scores 300. Rows 0 to 3 at launch and 0 to 1 now make two
// rows cleared; rows that are new since launch don't count.
void GoalWatch::closeShot(const CBubbleLayer& board, float score) {
    // The rain that follows a reached goal is the level's reward, not the shot's.
    shot->score = static_cast<int>(std::lround(scoreBeforeRain.value_or(score) - scoreAtLaunch));
    shot->missedMow = board.mowHit && board.mowsDefeated == mowsDefeatedAtLaunch;
    const std::set<int> rowsNow = scoreBeforeRain ? rowsBeforeRain : rowsHoldingBubbles(board);
    for (const int row : rowsAtLaunch)
        shot->rowsCleared += rowsNow.contains(row) ? 0 : 1;
    addShot(play, *shot);
    shot.reset();
    isAwaitingTurn = false;
}

void GoalWatch::multiplierChanged(float value) {
    play.bestMultiplier = std::max(play.bestMultiplier, value);
}

void GoalWatch::beeTurned(bool clockwise) {
    (clockwise ? play.beeTurnedClockwise : play.beeTurnedCounterClockwise) = true;
}

void GoalWatch::undo() {
    // A power-up stays used even when the shot is taken back.
    const bool usedPowerup = play.usedPowerup;
    play = atLaunch;
    play.usedPowerup = usedPowerup;
}
