/*
 * Looks up the goals of levels and picks the daily challenge. On a new day the challenge moves to
 * another level and to that level's next goal; later that day the stored level and day lead back
 * to the same one. The list holds pointers into g_DailyGoalList, so an achieved flag is shared
 * with the table.
 */
#include "state/LCommon.h"
#include "state/RandomDraw.h"
#include "state/TimeText.h"
#include "state/Worlds.h"

namespace {

constexpr int GOALS_PER_DAILY_LEVEL = 5;
/// There is a daily challenge once the player is past this level.
constexpr int LAST_LEVEL_WITHOUT_CHALLENGE = 13;

/// Steps on from yesterday's level, round to the first again past `maxLevel`, and over tutorial levels.
int drawChallengeLevel(int lastLevel, int maxLevel) {
    // With maxLevel 20 the upper bound is (20 - 9 + 1) / 2 = 6, half of the levels 9 to 20.
    int level = lastLevel + getRandRange(1, (maxLevel - FIRST_DAILY_CHALLENGE_LEVEL + 1) / 2);
    // Both tests repeat after each move, since stepping off a tutorial level can pass the end
    // again. With maxLevel 20, level 23 becomes 23 + 9 - 20 = 12.
    while (level > maxLevel || isTutorialLevel(level))
        level += level > maxLevel ? FIRST_DAILY_CHALLENGE_LEVEL - maxLevel : 1;
    return level;
}

/// Null when the table has no such row.
tagGoalInfo* dailyGoal(int level, int number) {
    // Level 10, number 2 is row 5 * 1 + 2 = 7. A level below the first gives a negative row, hence
    // the signed size in the test.
    const int row = GOALS_PER_DAILY_LEVEL * (level - FIRST_DAILY_CHALLENGE_LEVEL) + number;
    return row >= 0 && row < std::ssize(g_DailyGoalList) ? &g_DailyGoalList[row] : nullptr;
}

void reopenDailyGoals(int level) {
    for (int number = 0; number < GOALS_PER_DAILY_LEVEL; ++number) {
        if (tagGoalInfo* goal = dailyGoal(level, number))
            goal->achieved = false;
    }
}

} // namespace

tagGoalInfo* LCommon::getOrgTreasure(int index) {
    return index >= 0 && index < LEVEL_GOAL_COUNT ? &g_GoalList[index] : nullptr;
}

void LCommon::createDailyChallengeList() {
    dailyChallengeList.clear();
    // The lowest level that gets past this, 14, still gives the draw an upper bound of 3, so its
    // range is not empty.
    if (nMaxLevel <= LAST_LEVEL_WITHOUT_CHALLENGE)
        return;

    const int today = getToday();
    int level = dch_lastlv;
    int used = dch_lastids[level];
    if (today > dch_compday) {
        level = drawChallengeLevel(level, nMaxLevel);
        used = dch_lastids.at(level) + 1;
        // After number 4 the level's five goals are used up, so they reopen and the count restarts
        // at 0.
        if (used >= GOALS_PER_DAILY_LEVEL) {
            reopenDailyGoals(level);
            used = 0;
        }
    }
    dch_lastlv = static_cast<std::uint8_t>(level);
    dch_compday = today;

    tagGoalInfo* const chosen = dailyGoal(level, used);
    if (chosen)
        dailyChallengeList.push_back({chosen});
    // Comparing addresses keeps one goal from being listed twice.
    if (tagGoalInfo& first = g_DailyGoalList.front();
        &first != chosen && first.level == nCurLevel && first.achieved)
        dailyChallengeList.push_back({&first});
    saveState();
}
