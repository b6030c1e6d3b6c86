/*
 * Checks how timers and refills move on, both while the game is closed and while it runs. The
 * CatchUp tests set up a state and call relaunch with the seconds away, so the time is made up in
 * one step on loading. The Countdowns tests call tick, which passes the seconds in the running
 * game, and compare its result and uploads to see how often the game saved. Both paths work on the
 * same saved state.
 */
#include "state/Puzzles.h"
#include "tests/state/StateTest.h"

using CatchUp = StateTest;
using Countdowns = StateTest;

TEST_F(CatchUp, LivesAndTicketsRefillForEveryPeriodThatEndedBeforeNow) {
    // Lives start at 1 and tickets at 0, with a life every 1800 seconds and a ticket every 1200. A
    // period that ends exactly now does not count yet: after 7200 seconds three lives and five
    // tickets have come, and one second later the fourth and the sixth. After 400 days both stand
    // at their caps, while the life countdown has kept its rhythm, 1800 - 5 = 1795.
    const struct {
        int away, lives, liveSecLeft, tickets;
    } cases[] = {
        {0, 1, 1800, 0},
        {1801, 2, 1799, 1},
        {7200, 4, 0, 5},
        {7201, 5, 1799, 6},
        {400 * ONEDAY + 5, 5, 1795, 10},
    };
    for (const auto& [away, lives, liveSecLeft, tickets] : cases) {
        SCOPED_TRACE(away);
        state().loadFromString("");
        state().addLiveCount(-4);
        state().addTicketCount(-50);
        relaunch(away);
        EXPECT_EQ(state().liveCount, lives);
        EXPECT_EQ(state().liveRefillSecLeft, liveSecLeft);
        EXPECT_EQ(state().cntMushroomTicket, tickets);
    }
}

TEST_F(CatchUp, DaysAwayGiveOneDaysSpinsAndEveryUnlock) {
    state().vipLevel = 4;
    state().vipSilverUpgradedTime = getTimeSec();
    state().spinCount = 0;
    state().ticketSpinCount = MAX_SPIN_COUNT;
    state().liveCount = 8;
    state().nHalloweenValidMaxLevel = 10;
    state().nXmasMaxLevel = 6;
    state().nMaxLevel = 40;
    state().bBattleModeActive = true;

    // Fifteen days hold two full weeks, which give 2 passes each, and open 15 Halloween levels, 10
    // + 15 = 25. Spins do not add up over the days: only one day's 5 are given. Lives above the
    // cap are left alone.
    relaunch(15 * ONEDAY + 10);
    EXPECT_EQ(state().spinCount, 5);
    EXPECT_EQ(state().spinRefillSecLeft, ONEDAY - 10);
    EXPECT_EQ(state().ticketSpinCount, MAX_SPIN_COUNT);
    EXPECT_EQ(state().liveCount, 8);
    EXPECT_EQ(state().goldenPassCount, 4);
    EXPECT_EQ(state().nHalloweenValidMaxLevel, 25);
    EXPECT_EQ(state().nXmasValidMaxLevel, 6);
    EXPECT_FALSE(state().bBattleModeActive);
    EXPECT_EQ(state().nLastLevelBMCompleted, 40);
    EXPECT_NE(g_QuestsList[0].type, QUEST_UNDRAWN);

    relaunch(15 * ONEDAY);
    // Another 15 days would reach 40, but the count stops at 30. Thirty days in all make four
    // weeks, hence 8 passes.
    EXPECT_EQ(state().nHalloweenValidMaxLevel, 30);
    EXPECT_EQ(state().goldenPassCount, 8);
}

TEST_F(CatchUp, RunningCountdownsLoseTheTimeAway) {
    state().liveCount = state().cntMushroomTicket = 0;
    state().specialBonusSec = state().unlimitTicketSecCount = 100;
    state().secHigherDailySpin = state().secSaleActive = state().secTier2Active = 100;
    state().curChara = CHARA_PEARL;
    state().mushroomChests[0].status = ChestStatus::Opening;
    state().mushroomChests[0].secRemainTime = 100;

    relaunch(40);
    state().loadState();
    for (const int left :
         {state().specialBonusSec, state().unlimitTicketSecCount, state().secHigherDailySpin,
          state().secSaleActive, state().secTier2Active, state().mushroomChests[0].secRemainTime})
        EXPECT_EQ(left, 60) << "and loading twice must not take the time twice";
    EXPECT_EQ(state().magicChestSecLeft, MAGIC_CHEST_DRAW_PERIOD - 40);
    // Forty seconds are too few for a refill, so the full counts go with the bonus and the
    // unlimited tickets that are still running.
    EXPECT_EQ(state().liveCount, MAX_LIVE);
    EXPECT_EQ(state().cntMushroomTicket, MAX_TICKET);
    EXPECT_TRUE(state().isSaleRunning);

    relaunch(60);
    EXPECT_EQ(state().specialBonusSec, 0);
    EXPECT_FALSE(state().isSaleRunning);
    EXPECT_EQ(state().mushroomChests[0].status, ChestStatus::Ready);
    // The rental runs out during this load, but the character is kept until the launch after it.
    EXPECT_EQ(state().curChara, CHARA_PEARL);
    relaunch();
    EXPECT_EQ(state().curChara, CHARA_KALI);
}

TEST_F(CatchUp, ACharacterThatThePlayerOwnsNeedsNoRental) {
    state().nMaxLevel = state().characters[CHARA_PINGU].unlockLevel;
    state().characters[CHARA_RYANCA].unlockLevel = -1;
    completePuzzle(state(), CHARA_CUPID);
    // One is owned by the level reached, one by an unlockLevel of -1 and one by a completed
    // puzzle. The rental is then run down to its end, and none of them may fall back to
    // CHARA_KALI.
    for (const int chara : {CHARA_PINGU, CHARA_RYANCA, CHARA_CUPID}) {
        state().curChara = chara;
        state().secTier1Active = 1;
        state().checkFreeTimer();
        relaunch();
        EXPECT_EQ(state().curChara, chara);
    }
}

TEST_F(CatchUp, AClockSetBackGivesNothing) {
    state().addLiveCount(-4);
    state().secTier1Active = 100;
    state().saveState();
    // The save now lies three days in the future. The negative time away counts as none, so
    // nothing is refilled and the running countdown is not lengthened.
    engine::clock::setVirtual(getTimeSec() - 3 * ONEDAY);
    freshGameState();
    EXPECT_EQ(state().liveCount, 1);
    EXPECT_EQ(state().liveRefillSecLeft, LIVE_REFILL_PERIOD);
    EXPECT_EQ(state().specialBonusSec, 0);
    EXPECT_EQ(state().secTier1Active, 100);
}

TEST_F(Countdowns, ALifeComesEveryHalfHourBelowTheCapAndIsSaved) {
    EXPECT_EQ(tick(2000), 0);
    state().addLiveCount(-1);
    // The 2000 seconds spent at full lives earn nothing towards this life, because the drop below
    // the cap starts a whole period.
    EXPECT_EQ(tick(LIVE_REFILL_PERIOD - 1), 0);
    EXPECT_EQ(uploads, 0);
    EXPECT_EQ(tick(1), 1);
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(freshGameState().liveCount, MAX_LIVE);
}

TEST_F(Countdowns, TheDailyResetSavesOnce) {
    state().vipLevel = 2;
    state().spinCount = 9;
    state().numAdsInAnHour = 4;
    state().nXmasMaxLevel = state().nXmasValidMaxLevel = XMAS_WORLDS_LEVEL - 1;
    state().addTicketCount(-3);

    EXPECT_EQ(tick(ONEDAY), 1);
    EXPECT_EQ(uploads, 1);
    // The 9 spins give way to the 3 of the day, whereas a count of 10 is left as it is further
    // down.
    EXPECT_EQ(state().spinCount, 3);
    EXPECT_EQ(state().ticketSpinCount, 1);
    EXPECT_EQ(state().cntMushroomTicket, MAX_TICKET);
    EXPECT_EQ(state().numAdsInAnHour, 0);
    EXPECT_EQ(state().nHalloweenValidMaxLevel, 1);
    // The last Xmas level was already open, so the day had none left to unlock.
    EXPECT_FALSE(state().isXmasUnlockedToday);
    EXPECT_NE(g_QuestsList[0].type, QUEST_UNDRAWN);

    state().spinCount = 10;
    tick(ONEDAY);
    EXPECT_EQ(state().spinCount, 10);
}

TEST_F(Countdowns, TheDailyUnlockOpensTheHalloweenLevelThatAWinnerWaitsFor) {
    state().nHalloweenValidMaxLevel = state().nHalloweenMaxLevel = 3;
    state().halloweenLevelWonCount[3] = 1;
    tick(ONEDAY);
    EXPECT_EQ(state().nHalloweenValidMaxLevel, 4);
    EXPECT_EQ(state().nHalloweenMaxLevel, 4);

    // Level 4 is open but not won, so the next unlock only offers level 5.
    tick(ONEDAY);
    EXPECT_EQ(state().nHalloweenValidMaxLevel, 5);
    EXPECT_EQ(state().nHalloweenMaxLevel, 4);
}

TEST_F(Countdowns, TimedThingsEndOnTheirLastSecond) {
    LCommon& game = state();
    game.secSaleActive = game.secTier3Active = game.specialBonusSec = game.battleModeSecLeft = 3;
    game.isSaleRunning = game.bBattleModeActive = true;
    // After two ticks exactly SPECIAL_SALE_PERIOD has passed and the sale still runs; it ends on
    // the third, together with the rest.
    game.specialSaleStartedSec = getTimeSec() - SPECIAL_SALE_PERIOD + 2;
    game.curChara = CHARA_CUPID;
    // Runs out on the first tick but does not belong to CHARA_CUPID, whose rental is
    // secTier3Active, so it must neither change the character nor cause a save.
    game.secTier1Active = 1;
    game.mushroomChests[0].status = ChestStatus::Opening;
    game.mushroomChests[0].secRemainTime = 3;
    const auto running = [&game] {
        return std::array{game.isSaleRunning,       game.curChara == CHARA_CUPID,
                          game.specialBonusSec > 0, game.bBattleModeActive,
                          game.isSpecialSaleActive, game.mushroomChests[0].status == ChestStatus::Opening};
    };

    EXPECT_EQ(tick(2), 0);
    EXPECT_THAT(running(), testing::Each(true));
    EXPECT_EQ(tick(1), 1);
    EXPECT_THAT(running(), testing::Each(false));
}
