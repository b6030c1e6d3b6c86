/*
 * Exercises the locked levels that stand at regular intervals: where they fall, what they ask, and
 * how a triggered one opens once its seconds run out. Time passes through relaunch and tick, and
 * the gates must survive both a reload and a repeated initUnlockLevelInfo.
 */
#include "tests/state/StateTest.h"

using testing::ElementsAre;

using Gates = StateTest;

TEST_F(Gates, CloseEveryTwentyFifthLevel) {
    ASSERT_EQ(state().unlockLevelInfos.size(), 23u);
    // Levels count from 0, so indexes 24, 49 and so on up to 574 start locked, which makes 23
    // gates.
    for (int level = 0; level < REGULAR_LEVEL_COUNT; ++level)
        EXPECT_EQ(state().checkLevelUnlocked(level), level % 25 != 24) << level;
    for (const auto& [level, friends] : {std::pair{23, 0}, {24, 1}, {49, 2}, {74, 3}, {574, 3}})
        EXPECT_EQ(state().getUnlockInfo(level).friendsNeeded, friends);

    setUnlockGateSpacing(100);
    // A spacing of 0 must leave 100 in force: the gates are then 99, 199, 299, 399 and 499.
    setUnlockGateSpacing(0);
    state().initUnlockLevelInfo();
    EXPECT_EQ(state().unlockLevelInfos.size(), 5u);
    UNLOCK_GATE_ENABLE = false;
    state().initUnlockLevelInfo();
    EXPECT_TRUE(state().checkLevelUnlocked(99));
}

TEST_F(Gates, ATriggeredGateOpensWhenItsTimeIsUpInPlayOrAway) {
    for (const auto& [level, seconds] : {std::pair{24, 100}, {49, 200}}) {
        state().findGate(level)->triggered = true;
        state().findGate(level)->secRemain = seconds;
    }
    relaunch(40);
    EXPECT_EQ(state().findGate(24)->secRemain, 60);
    // Building the list again in mid-countdown must not reset the 60 seconds left.
    state().initUnlockLevelInfo();
    tick(59);
    EXPECT_FALSE(state().checkLevelUnlocked(24));
    tick(1);
    EXPECT_TRUE(state().checkLevelUnlocked(24));
    EXPECT_FALSE(state().checkLevelUnlocked(49));

    // Gate 74 was never triggered, so no absence opens it.
    relaunch(2 * ONEDAY);
    EXPECT_TRUE(state().checkLevelUnlocked(49));
    EXPECT_FALSE(state().checkLevelUnlocked(74));
}

TEST_F(Gates, LoadingReplacesTheInvitedIds) {
    state().findGate(49)->invitedCount = 2;
    state().findGate(49)->invitedIds = {"ann", "bob"};
    relaunch();
    // The second load meets a filled list and must not append to it.
    state().loadState();
    EXPECT_THAT(state().findGate(49)->invitedIds, ElementsAre("ann", "bob"));
}
