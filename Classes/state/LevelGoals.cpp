/*
 * Judges a level's goals from a running record of the play. addShot folds each shot into the
 * GoalPlay as maxima and flags that stick; once the result, score and shots left are filled in,
 * achieveLevelGoals runs isGoalMet over the level's open goals. Judging earlier would read the
 * defaults of those last fields.
 */
#include "state/LevelGoals.h"

#include <algorithm>

namespace {

constexpr int COLORS_IN_ONE_SHOT = 3;

bool spunOneWay(const GoalPlay& play, bool clockwise) {
    const bool spunThatWay = clockwise ? play.beeTurnedClockwise : play.beeTurnedCounterClockwise;
    const bool spunTheOther = clockwise ? play.beeTurnedCounterClockwise : play.beeTurnedClockwise;
    // Turning both ways fails the goal, and so does not turning at all.
    return spunThatWay && !spunTheOther;
}

int poppedOf(const GoalPlay& play, int color) {
    return color >= 1 && color <= ANY_GOAL_COLOR ? play.mostPoppedInOneShot[color] : 0;
}

bool isColorPopped(const GoalPlay& play, int color) {
    // colorPopped has no entry for ANY_GOAL_COLOR, so the bound here is one lower than in
    // poppedOf.
    return color >= 1 && color <= GOAL_COLOR_COUNT && play.colorPopped[color];
}

} // namespace

void addShot(GoalPlay& play, const GoalShot& shot) {
    ++play.shots;
    play.bestShotScore = std::max(play.bestShotScore, shot.score);
    int colors = 0;
    for (int color = 1; color <= GOAL_COLOR_COUNT; ++color) {
        const int popped = shot.popped[color];
        play.mostPoppedInOneShot[color] = std::max(play.mostPoppedInOneShot[color], popped);
        play.colorPopped[color] = play.colorPopped[color] || popped > 0;
        colors += popped > 0 ? 1 : 0;
    }
    // Taken from the shot's own total, since bubbles without a matching colour count here too.
    // Pops of 3 purple and 2 red in a total of 7 give entries of 3, 2 and 7, and two colours.
    play.mostPoppedInOneShot[ANY_GOAL_COLOR] =
        std::max(play.mostPoppedInOneShot[ANY_GOAL_COLOR], shot.poppedInAll);
    play.mostColorsInOneShot = std::max(play.mostColorsInOneShot, colors);
    play.mostRowsCleared = std::max(play.mostRowsCleared, shot.rowsCleared);
    play.missedMow = play.missedMow || shot.missedMow;
}

bool isGoalMet(const tagGoalInfo& goal, const GoalPlay& play) {
    using enum GoalType;
    switch (goal.type) {
    case ScoreOver:
        // Strictly over: with a target of 5000, a score of 5000 fails and 5001 passes.
        // ShotsRemaining, by contrast, accepts the target itself.
        return play.score > goal.target;
    case UnderShots:
        return play.shots < goal.target;
    case OneShot:
        return play.shots == 1;
    case ScoreInOneShot:
        return play.bestShotScore > goal.target;
    case SpinBeeOneWay:
        return spunOneWay(play, goal.target == CLOCKWISE);
    case MultiplierOver:
        return play.bestMultiplier > static_cast<float>(goal.target);
    case ShotsRemaining:
        return play.shotsLeft >= goal.target;
    case SpareColor:
        return !isColorPopped(play, goal.target);
    case PopInOneShot:
        return poppedOf(play, goal.param) >= goal.target;
    case BankShots:
        return goal.target == ONLY_BANK_SHOTS ? play.onlyBankShots : play.onlyDirectShots;
    case NoPowerups:
        return !play.usedPowerup;
    case PopThreeColors:
        return play.mostColorsInOneShot >= COLORS_IN_ONE_SHOT;
    case MowsOnFirstAttempt:
        return !play.missedMow;
    case ClearRowsInOneShot:
        return play.mostRowsCleared >= goal.target;
    case None:
        return false;
    }
    return false;
}

std::vector<const tagGoalInfo*> achieveLevelGoals(std::span<tagGoalInfo> goals, int level,
                                                  const GoalPlay& play) {
    std::vector<const tagGoalInfo*> achieved;
    if (!play.won)
        return achieved;
    for (tagGoalInfo& goal : goals) {
        if (goal.level != level || goal.achieved || !isGoalMet(goal, play))
            continue;
        goal.achieved = true;
        // The pointers lead into the caller's own goals and hold only as long as that storage
        // stays put.
        achieved.push_back(&goal);
    }
    return achieved;
}
