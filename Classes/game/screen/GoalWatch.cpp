#include "game/screen/GoalWatch.h"

#include "game/board/CBubbleLayer.h"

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

int poppedSince(const BubbleCounts& before, const BubbleCounts& now, BubbleColor color) {
    return now.count(BubbleType::Plain, color) - before.count(BubbleType::Plain, color);
}

} // namespace

void GoalWatch::shotLaunched(const CBubbleLayer& board, float score) {
    atLaunch = play;
    poppedAtLaunch = board.poppedCounts;
    rowsAtLaunch = rowsHoldingBubbles(board);
    mowsDefeatedAtLaunch = board.mowsDefeated;
    scoreAtLaunch = score;
    // A fireball never lands.
    rowsAtLanding = rowsAtLaunch;
    scoreAtLanding = score;
}

void GoalWatch::shotLanded(const CBubbleLayer& board, float score) {
    rowsAtLanding = rowsHoldingBubbles(board);
    scoreAtLanding = score;
}

void GoalWatch::shotResolved(const CBubbleLayer& board, float score, float multiplier) {
    // A shot that reaches the level's goal makes every bubble left rain down, for points: that is the level's
    // reward, not the shot's, so such a shot counts what its pops did. A shot that clears the board has no
    // rain.
    const bool rained = board.getBubbles().empty() && board.levelType != LEVEL_TYPE::ClearBoard;
    const float scoreAfterShot = rained ? scoreAtLanding : score;
    GoalShot shot{.score = static_cast<int>(std::lround(scoreAfterShot - scoreAtLaunch)),
                  .poppedInAll = board.poppedCounts.total() - poppedAtLaunch.total(),
                  .missedMow = board.mowHit && board.mowsDefeated == mowsDefeatedAtLaunch,
                  .multiplier = multiplier};
    for (int color = 1; color <= GOAL_COLOR_COUNT; ++color)
        shot.popped[color] =
            poppedSince(poppedAtLaunch, board.poppedCounts, BubbleColor{static_cast<std::uint8_t>(color)});
    const std::set<int> rowsNow = rained ? rowsAtLanding : rowsHoldingBubbles(board);
    for (const int row : rowsAtLaunch)
        shot.rowsCleared += rowsNow.contains(row) ? 0 : 1;
    addShot(play, shot);
}

void GoalWatch::beeTurned(bool clockwise) {
    (clockwise ? play.beeTurnedClockwise : play.beeTurnedCounterClockwise) = true;
}

void GoalWatch::undo() {
    const bool usedPowerup = play.usedPowerup;
    play = atLaunch;
    play.usedPowerup = usedPowerup;
}
