/*
 * Draws the daily challenge for twenty days at several stages of progress, moving the clock by a
 * day before each draw.
 */
#include "tests/state/StateTest.h"

#include <set>

using DailyChallenge = StateTest;

TEST_F(DailyChallenge, MovesOnOnceADayAmongTheLevelsReachedButNoTutorial) {
    state().nMaxLevel = 13;
    state().createDailyChallengeList();
    // At 13 no draw may be stored, hence no upload.
    EXPECT_EQ(uploads, 0);

    for (const int maxLevel : {14, 16, 21, 50}) {
        state().nMaxLevel = maxLevel;
        std::set<int> levels;
        for (int day = 0; day < 20; ++day) {
            engine::clock::advance(ONEDAY);
            state().createDailyChallengeList();
            const int level = state().dch_lastlv;
            levels.insert(level);
            EXPECT_TRUE(level > FIRST_DAILY_CHALLENGE_LEVEL && level <= maxLevel && !isTutorialLevel(level))
                << level;
            // A second call on the same day must keep the level already drawn.
            state().createDailyChallengeList();
            EXPECT_EQ(state().dch_lastlv, level);
        }
        EXPECT_GE(levels.size(), 3u);
    }
}
