#include "game/screen/GoalWatch.h"

#include "game/board/CBubbleLayer.h"

#include <algorithm>
#include <cmath>

namespace {

std::set<int> rowsHoldingBubbles(const CBubbleLayer& board) {
    std::set<int> rows;
    for (const CBubble* bubble : board.getBubbles()) {
        if (bubble->cellIndex != NO_CELL)
            rows.insert(GridPlace::ofCell(bubble->cellIndex).row);
    }
    return rows;
}

} // namespace

void GoalWatch::shotLaunched(const CBubbleLayer& board, float score) {
    atLaunch = play;
    shot.emplace();
    rowsAtLaunch = rowsHoldingBubbles(board);
    mowsDefeatedAtLaunch = board.mowsDefeated;
    scoreAtLaunch = score;
    // A fireball never lands.
    rowsAtLanding = rowsAtLaunch;
    scoreAtLanding = score;
}

void GoalWatch::bubblePopped(const Piece& bubble) {
    if (!shot)
        return;
    ++shot->poppedInAll;
    // A special shot, a candy or a stone has no colour of its own to count.
    if (matchesByColor(bubble.type) && isPlayColor(bubble.color))
        ++shot->popped.at(toInt(bubble.color));
}

void GoalWatch::shotLanded(const CBubbleLayer& board, float score, bool bounced) {
    rowsAtLanding = rowsHoldingBubbles(board);
    scoreAtLanding = score;
    (bounced ? play.onlyDirectShots : play.onlyBankShots) = false;
}

void GoalWatch::shotResolved(const CBubbleLayer& board, float score) {
    if (!shot)
        return;
    // A shot that reaches the level's goal makes every bubble left rain down, for points: that is the level's
    // reward, not the shot's, so such a shot counts what its pops did. A shot that clears the board has no
    // rain.
    const bool rained = board.getBubbles().empty() && board.levelType != LEVEL_TYPE::ClearBoard;
    const float scoreAfterShot = rained ? scoreAtLanding : score;
    shot->score = static_cast<int>(std::lround(scoreAfterShot - scoreAtLaunch));
    shot->missedMow = board.mowHit && board.mowsDefeated == mowsDefeatedAtLaunch;
    const std::set<int> rowsNow = rained ? rowsAtLanding : rowsHoldingBubbles(board);
    for (const int row : rowsAtLaunch)
        shot->rowsCleared += rowsNow.contains(row) ? 0 : 1;
    addShot(play, *shot);
    shot.reset();
}

void GoalWatch::multiplierChanged(float value) {
    play.bestMultiplier = std::max(play.bestMultiplier, value);
}

void GoalWatch::beeTurned(bool clockwise) {
    (clockwise ? play.beeTurnedClockwise : play.beeTurnedCounterClockwise) = true;
}

void GoalWatch::undo() {
    const bool usedPowerup = play.usedPowerup;
    play = atLaunch;
    play.usedPowerup = usedPowerup;
}
