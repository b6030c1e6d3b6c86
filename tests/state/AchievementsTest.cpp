/*
 * Checks that achievements are reported once, in table order, and again only after a reset.
 */
#include "tests/state/StateTest.h"

#include <set>

using testing::ElementsAre;

using Achievements = StateTest;

TEST_F(Achievements, AreReportedOnceInTableOrderUntilReset) {
    state().addLiveCount(45);
    relaunch();
    state().checkUnlockCharaAchieved(CHARA_ROO);
    state().spinHeartWinCount = 5;
    state().checkDailySpinAchievement();
    EXPECT_THAT(calls, ElementsAre("Big Heart", "Heart of Gold", "Meet Roo", "Lucky Turn"));

    calls.clear();
    state().resetAchievement();
    freshGameState();
    // The lives already held earn both heart achievements again; the other two wait for their own
    // checks.
    EXPECT_THAT(calls, ElementsAre("Big Heart", "Heart of Gold"));

    std::set<std::string> ids;
    for (const TAchievementItem& achievement : g_AchieveList)
        EXPECT_TRUE(!achievement.id.empty() && ids.insert(achievement.id).second) << achievement.id;
}
