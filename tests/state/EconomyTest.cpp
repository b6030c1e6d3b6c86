/*
 * Checks the rules for prices, lives, spins, VIP points, unlocks, jackpots and the item history.
 * Most tests set fields of the state directly, call one rule and compare the result with fixed
 * numbers, often on both sides of a limit. Where time matters, tick or relaunch moves it on, and
 * relaunch also takes the state through a save and a load.
 */
#include "tests/state/StateTest.h"

using testing::ElementsAre;

using Economy = StateTest;

TEST_F(Economy, PricesRiseWithTheHighestLevel) {
    const auto prices = [] {
        return std::array{REFILL_LIVE_COST,
                          MAGIC_CHEST_OPEN_COST,
                          INCREASE_MAX_TICKET_COST,
                          BUY_SPIN_COST[3],
                          getNormalPowerupInfo(BOOST_RENEW).price,
                          animal_powerup_info[2].coinPrice2,
                          animal_powerup_info[6].coinPrice2,
                          state().mushroomInfos[HUT_GOLD].openCost};
    };
    // The small and the big pack of each animal row; those past the fifth keep their prices.
    const auto packPrices = [] {
        std::vector<int> packs;
        for (int row = 1; row <= 6; ++row) {
            packs.push_back(animal_powerup_info[row].coinPrice1);
            packs.push_back(animal_powerup_info[row].coinPrice2);
        }
        return packs;
    };
    EXPECT_THAT(prices(), ElementsAre(30, 25, 90, 150, 45, 135, 270, 100));
    EXPECT_THAT(packPrices(), ElementsAre(90, 180, 45, 135, 75, 225, 90, 270, 90, 270, 90, 270));
    EXPECT_TRUE(state().setMaxLevel(120));
    EXPECT_FALSE(state().setMaxLevel(10));
    // The step adds 10 percent with halves rounded up: 25 becomes 27.5 and then 28, and 135
    // becomes 148.5 and then 149. The failed call with level 10 has not lowered anything.
    EXPECT_THAT(prices(), ElementsAre(33, 28, 99, 165, 50, 149, 270, 110));
    EXPECT_THAT(packPrices(), ElementsAre(99, 198, 50, 149, 83, 248, 99, 297, 99, 297, 90, 270));

    setPriceStep(0);
    // A step of 0 does not take prices back down. The step of 30 below gives 36, which is 20
    // percent above the first price of 30.
    EXPECT_EQ(CLG_INDEX, 2);
    setPriceStep(30);
    EXPECT_EQ(REFILL_LIVE_COST, 36);
}

TEST_F(Economy, BuiltInFriendsMoveOnOnlyOnceThePlayerHasReachedThem) {
    auto& friends = state().localFriendMaxLevels;
    friends[0][CHARA_KALI] = 594;
    friends[1][CHARA_KALI] = 590;
    for (int level = 1; level < 590; ++level)
        state().setMaxLevel(level);
    // The loop ends at level 589, one short of this friend, who therefore has not moved.
    EXPECT_EQ(friends[1][CHARA_KALI], 590);
    EXPECT_NEAR(friends[2][CHARA_KALI], 590.0 * 35 / 101, 50);
    EXPECT_EQ(friends[2][CHARA_ROO], 2);
}

TEST_F(Economy, TheRefillStartsWhenLivesFallBelowTheCap) {
    state().liveCount = 7;
    tick(10);
    state().addLiveCount(-2);
    // The countdown also runs at or above the cap, and going from 7 to 5 lives leaves it alone.
    // Only the drop from 5 to 4 restarts it, and further losses do not, so the next check finds
    // just the 5 seconds gone.
    EXPECT_EQ(state().liveRefillSecLeft, LIVE_REFILL_PERIOD - 10);
    state().addLiveCount(-1);
    tick(5);
    state().addLiveCount(-9);
    EXPECT_EQ(state().liveRefillSecLeft, LIVE_REFILL_PERIOD - 5);
    EXPECT_EQ(state().liveCount, 0);

    state().specialBonusSec = 60;
    state().addLiveCount(2);
    state().addLiveCount(-1);
    // While the special bonus runs, losing a life costs nothing.
    EXPECT_EQ(state().liveCount, 2);
}

TEST_F(Economy, TheLastSpinStartsTheWaitForTheNext) {
    tick(10);
    state().decreateTicketSpinCount();
    EXPECT_EQ(state().ticketSpinRefillSecLeft, ONEDAY - 10);
    state().decreateTicketSpinCount();
    state().decreateTicketSpinCount();
    EXPECT_EQ(state().ticketSpinCount, 0);
    // Using a spin leaves the wait running as long as some remain; reaching zero starts a full
    // day.
    EXPECT_EQ(state().ticketSpinRefillSecLeft, ONEDAY);
}

TEST_F(Economy, ThreeMessagesCanBeAcceptedEveryDay) {
    for (int day = 0; day < 2; ++day) {
        for (int left = 3; left > 0; --left) {
            EXPECT_EQ(state().numberOfAcceptableMessages(), left);
            state().acceptMessages(1);
        }
        EXPECT_EQ(state().numberOfAcceptableMessages(), 0);
        relaunch(ONEDAY);
    }
}

TEST_F(Economy, VipPointsCountTowardsTheNextLevel) {
    for (const auto& [level, points] : {std::pair{10, 1}, {11, 2}, {110, 6}, {111, 7}, {200, 15}, {201, 16}})
        EXPECT_EQ(vipPointByLevel(level), points) << level;
    state().vipLevel = 1;
    state().additionalVipPoint = 420;
    state().allLevelVipPoints[71] = 5;
    // The points are 420 + 5 = 425. With level 1 beginning at 250 and level 2 at 600, that is 175
    // of 350, and 175 are still needed.
    EXPECT_EQ(state().getVipUpgradePercent(), 50);
    EXPECT_EQ(state().getVipUpgradePoint(), 175);
    state().additionalVipPoint = 9000;
    EXPECT_EQ(state().getVipUpgradePercent(), 100);
    EXPECT_EQ(state().getVipUpgradePoint(), 0);
    state().additionalVipPoint = 0;
    // On level 0, 5 of 250 points are 2 percent. On level 3 they lie below the level's own start,
    // which gives 0 and not a negative share.
    for (const auto& [level, percent] : {std::pair{0, 2}, {3, 0}}) {
        state().vipLevel = level;
        EXPECT_EQ(state().getVipUpgradePercent(), percent) << "with 5 points on level " << level;
    }
    state().vipLevel = 5;
    // Level 5 has no level after it, which is reported as -1.
    EXPECT_EQ(state().getVipUpgradePercent(), -1);
}

TEST_F(Economy, CharactersUnlockByLevelAndEarnHutPlays) {
    state().nMaxLevel = 20;
    EXPECT_FALSE(state().isCharacterLocked(CHARA_PINGU));
    EXPECT_EQ(state().getNextUnlockCharacter().name, "Jack");
    state().nMaxLevel = 400;
    EXPECT_EQ(state().getNextUnlockCharacter().id, -1);

    state().nCharaSuccessLevel = 14;
    relaunch();
    // Twelve successes buy one play, so 14 leave 2 over.
    EXPECT_EQ(state().cntMushroomPlay, 1);
    EXPECT_EQ(state().nCharaSuccessLevel, 2);
}

TEST_F(Economy, JackpotGroupsAndShares) {
    for (const auto& [level, group] : {std::pair{9, 0}, {10, 1}, {35, 1}, {129, 5}, {130, 6}})
        EXPECT_EQ(jackpotGroupNumberFromLevel(level), group) << level;
    EXPECT_EQ(jackpotMaxLevelNumberInGroup(6), -1);
    EXPECT_THAT(
        (std::array{jackpotPrizeByRank(101, 1), jackpotPrizeByRank(101, 2), jackpotPrizeByRank(101, 9)}),
        ElementsAre(71, 21, 11));
}

TEST_F(Economy, TheHistorySumsByCategoryAndItem) {
    state().addItemsWonToHistory(SOURCE_QUEST, WON_COINS, 5);
    state().addItemsWonToHistory(SOURCE_QUEST, WON_COINS, 2);
    state().addItemsWonToHistory(SOURCE_SOCIAL_LOGIN, WON_COINS, 20);
    state().addItemsWonToHistory(SOURCE_QUEST, BOOST_FORESIGHT, 1);
    state().addItemsWonToHistory(SOURCE_QUEST, BOOST_RAINBOW, 3);
    // Adds up all sources, 5 + 2 + 20, while the two checks below look at a single source and sort
    // its power-ups by kind.
    EXPECT_EQ(state().getAllCategoryItemWon(WON_COINS), 27);
    EXPECT_EQ(state().getAnimalPowerupsWon(SOURCE_QUEST), 1);
    EXPECT_EQ(state().getNormalPowerupsWon(SOURCE_QUEST), 3);
}
