/*
 * Checks how the content of a hut chest is chosen by weight, paid out and worded for display. A
 * roll picks one row, addMushroomReward adds it to the stock it belongs to and to the record of
 * items won, and chestRewardShown turns it into an amount and a unit. The game state is shared, so
 * the checks that use it make it fresh first.
 */
#include "screens/hut/ChestRewards.h"

#include "state/GameState.h"
#include "tests/support/FreshState.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// The weight matters only to a roll, so checks that pay or show a row directly leave it at 0.
MushroomAnimationInfo content(int item, int count, int weight = 0) {
    return {HUT_GOLD, item, count, "", weight};
}

TEST(ChestRewards, ARollTakesTheFirstRowWhoseRunningWeightReachesIt) {
    const std::vector contents{content(1, 1, 10), content(2, 1, 30), content(3, 1, 60)};
    // The running weights are 10, 40 and 100. Roll 10 still belongs to the first row and 11 to the
    // second; 40 and 41 mark the next border.
    for (const auto& [roll, item] : {std::pair{0, 1}, {10, 1}, {11, 2}, {40, 2}, {41, 3}, {100, 3}})
        EXPECT_EQ(contentAtRoll(contents, roll)->item, item) << roll;
}

TEST(ChestRewards, AChestGivesOnlyWhatItsOwnTierHolds) {
    const LCommon& state = freshGameState();
    // The reward is drawn by chance, so the tiers are gone through in turn many times over.
    for (int draw = 0; draw < 300; ++draw)
        ASSERT_EQ(getMushroomChestReward(state, draw % HUT_COUNT).chestType, draw % HUT_COUNT);
}

TEST(ChestRewards, EachItemGoesToItsOwnStock) {
    LCommon& state = freshGameState();
    // Leaves room for one spin, so of the three won below the stock gains only 1, while the record
    // still says 3.
    state.spinCount = MAX_SPIN_COUNT - 1;
    const struct {
        int item;
        // Refers to the live state, so it reads the new value after the payment, while before
        // keeps a copy of the old one. Timed rewards gain 1800 seconds a unit, so 3 give 5400.
        const int& stock;
        int gain;
        int wonItem;
    } cases[] = {
        {REWARD_RENEW, state.boostCount[BOOST_RENEW], 3, BOOST_RENEW},
        {REWARD_COINS, state.magicCount, 3, WON_COINS},
        {REWARD_LIVES, state.liveCount, 3, WON_LIVES},
        {REWARD_UNLIMITED_LIVES, state.specialBonusSec, 5400, WON_UNLIMITED_LIVES},
        {REWARD_DAILY_SPIN, state.spinCount, 1, WON_DAILY_SPINS},
        {REWARD_GOLD_PASS, state.goldenPassCount, 3, WON_GOLDEN_PASS},
        {REWARD_EXTRA_RENT, state.secTier1Active, 5400, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(LCommon::getRewardItemName(row.item));
        const int before = row.stock;
        addMushroomReward(state, content(row.item, 3));
        EXPECT_EQ(row.stock - before, row.gain);
        // A wonItem of 0 marks the rent, for which no win is to be recorded.
        EXPECT_EQ(state.getItemWon(SOURCE_MUSHROOM_HUT, row.wonItem), row.wonItem ? 3 : 0);
    }
}

TEST(ChestRewards, TimeWonStopsAtTheMostThatACountHolds) {
    LCommon& state = freshGameState();
    for (const auto& [item, stock] : {std::pair<int, int&>{REWARD_UNLIMITED_LIVES, state.specialBonusSec},
                                      {REWARD_EXTRA_RENT, state.secTier1Active}}) {
        SCOPED_TRACE(LCommon::getRewardItemName(item));
        // Leaves room for one second. Adding the full 5400 would overflow the int, so the payment
        // has to stop at the limit.
        stock = INT_MAX - 1;
        addMushroomReward(state, content(item, 3));
        EXPECT_EQ(stock, INT_MAX);
    }
}

TEST(ChestRewards, RentIsShownInHours) {
    // Three half hours leave a remainder, so the amount is 1 and the unit carries the minutes;
    // four make 2 whole hours.
    const PrizeShown odd = chestRewardShown(content(REWARD_EXTRA_RENT, 3));
    EXPECT_EQ(std::to_string(odd.amount) + odd.unit, "1h 30m");
    const PrizeShown even = chestRewardShown(content(REWARD_EXTRA_RENT, 4));
    EXPECT_EQ(std::to_string(even.amount) + even.unit, "2h");
}

} // namespace
