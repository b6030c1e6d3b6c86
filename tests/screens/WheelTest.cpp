/*
 * Checks the prize wheel from the roll to the payment. A roll or a weighted draw names the target,
 * SpinReel brings that target to the pointer, and paySpin adds the prize to its stock, records it
 * and uses up a spin. The wheel type and the seconds left of the higher lists decide which prizes
 * are in play. The state is shared and made fresh by each check, and one check winds the engine's
 * random numbers forward to get the roll it wants.
 */
#include "engine/core/Random.h"
#include "screens/wheel/SpinPrizes.h"
#include "screens/wheel/SpinReel.h"
#include "state/GameState.h"
#include "tests/support/FreshState.h"

#include <algorithm>
#include <climits>
#include <gmock/gmock.h>
#include <map>

namespace {

using testing::ElementsAre;
using testing::Pair;

// Passes the prize ids on in the order of the wheel's list, so the reel is built from the list
// that the state has in use.
SpinReel reelOf(const LCommon& state, SpinType type) {
    std::vector<int> prizes;
    for (const TSpinItem& item : spinItemsOf(state, type))
        prizes.push_back(item.id);
    return SpinReel(prizes);
}

float distanceFromPointer(const SpinReel& reel, int prize) {
    // Takes the first cell that has this prize. The prize must be on the reel, as the result of
    // the search is read at once.
    return std::ranges::find(reel.getCells(), prize, &SpinReel::Cell::prize)->x - SpinReel::POINTER_X;
}

std::map<int, int> tallyTargets(const LCommon& state, SpinType type, int draws) {
    std::map<int, int> tally;
    for (int draw = 0; draw < draws; ++draw)
        ++tally[getTargetItemByProbability(state, type)];
    return tally;
}

/// How many of the rolls give each prize.
std::map<int, int> sharesOf(const LCommon& state, SpinType type) {
    std::map<int, int> shares;
    const TargetRolls rolls = targetRolls(state, type);
    // The first and the last roll both count, so the shares add up to the number of rolls: 8600 +
    // 20 + 20 + 10 + 1350 = 10000 for the plain daily wheel.
    for (int rolled = rolls.first; rolled <= rolls.last; ++rolled)
        ++shares[targetOfRoll(state, type, rolled)];
    return shares;
}

TEST(SpinReel, StopsWithItsTargetOnThePointerHoweverLongItWasHeld) {
    for (const SpinType type : {SPIN_DAILY, SPIN_TICKET}) {
        SpinReel reel = reelOf(freshGameState(), type);
        for (const TSpinItem& target : spinItemsOf(gameState(), type)) {
            // Letting go after 0 to 39 ticks catches the strip at different places, and the target
            // must still end on the pointer.
            for (int heldTicks = 0; heldTicks < 40; ++heldTicks) {
                reel.start(target.id);
                // While it is held, the reel may not report a stop, however long it runs.
                for (int tick = 0; tick < heldTicks; ++tick)
                    ASSERT_FALSE(reel.tick());
                reel.release();
                // tick gives true once, at the stop. A reel that turned idle without saying so
                // would keep this loop going for ever, which the ASSERT inside prevents.
                while (!reel.tick())
                    ASSERT_NE(reel.getState(), SpinReel::State::Idle);
                ASSERT_NEAR(distanceFromPointer(reel, reel.getPrize()), 0, 0.01f);
                // An item may have NO_TARGET as its id; the reel may then stop at a prize of its
                // own choice, but still exactly on the pointer.
                ASSERT_TRUE(target.id == SpinReel::NO_TARGET || reel.getPrize() == target.id);
            }
        }
    }
}

TEST(SpinPrizes, TargetsFollowTheWheelInUse) {
    LCommon& state = freshGameState();
    std::map<int, int> tally = tallyTargets(state, SPIN_DAILY, 20000);
    // Coins have 8600 of 10000 rolls, so 20000 draws should give about 17200. The margin of 250 is
    // some five standard deviations, which chance hardly ever exceeds.
    EXPECT_NEAR(tally[PRIZE_COINS], 17200, 250);
    // The draw names single boosts, where a roll gives only PRIZE_BOOST_BASE: nine boosts and the
    // four other prizes make 13.
    EXPECT_EQ(tally.size(), 13u) << "everything but lives";
    EXPECT_FALSE(tally.contains(PRIZE_LIVES));

    state.secHigherDailySpin = 1;
    tally = tallyTargets(state, SPIN_DAILY, 20000);
    // Lives have 299 of 10000 rolls on the higher list, which makes 598 in 20000 draws.
    EXPECT_NEAR(tally[PRIZE_LIVES], 600, 100);
    EXPECT_FALSE(tally.contains(PRIZE_COINS));

    EXPECT_EQ(tallyTargets(state, SPIN_TICKET, 20000).size(), state.ticketSpinItems.size());
    state.isHutTutoPending = true;
    // While the hut tutorial is pending chance plays no part: all 50 draws must give prize 1.
    EXPECT_EQ(tallyTargets(state, SPIN_TICKET, 50)[1], 50);
}

TEST(SpinPrizes, EachPrizeHasItsShareOfTheRolls) {
    LCommon& state = freshGameState();
    EXPECT_THAT(sharesOf(state, SPIN_DAILY),
                ElementsAre(Pair(PRIZE_COINS, 8600), Pair(PRIZE_QUEEN_KALI, 20), Pair(PRIZE_KING_JACK, 20),
                            Pair(PRIZE_GOLD_PASS, 10), Pair(PRIZE_BOOST_BASE, 1350)));
    state.secHigherDailySpin = 1;
    EXPECT_THAT(sharesOf(state, SPIN_DAILY),
                ElementsAre(Pair(PRIZE_LIVES, 299), Pair(PRIZE_QUEEN_KALI, 150), Pair(PRIZE_KING_JACK, 125),
                            Pair(PRIZE_GOLD_PASS, 125), Pair(PRIZE_BOOST_BASE, 9301)));
    // These shares add up to 1001, not 1000, because the rolls at both ends count.
    EXPECT_THAT(sharesOf(state, SPIN_TICKET),
                ElementsAre(Pair(0, 320), Pair(1, 320), Pair(2, 155), Pair(3, 150), Pair(4, 40), Pair(5, 10),
                            Pair(6, 6)));
}

TEST(SpinPrizes, EachDailyPrizeGoesToItsOwnStockAndUsesOneSpin) {
    LCommon& state = freshGameState();
    state.vipLevel = VIP_RANK_COUNT - 1;
    const int multiplier = state.myVipDetails().spinMultiplier;
    // With a multiplier of 1 the check that amounts are multiples of it would prove nothing.
    ASSERT_GT(multiplier, 1);
    const struct {
        int prize;
        const int& stock;
        int wonItem;
        bool isHours;
    } cases[] = {
        {PRIZE_LIVES, state.liveCount, WON_LIVES, false},
        {PRIZE_COINS, state.magicCount, WON_COINS, false},
        {PRIZE_GOLD_PASS, state.goldenPassCount, WON_GOLDEN_PASS, false},
        {PRIZE_QUEEN_KALI, state.spinBonusQueenKaliSec, WON_QUEEN_KALI, true},
        {PRIZE_KING_JACK, state.spinBonusKingJackSec, WON_KING_JACK, true},
        {8, state.boostCount[BOOST_SNIPER], BOOST_SNIPER, false},
        {16, state.boostCount[BOOST_DIFFUSION], BOOST_DIFFUSION, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(ITEM_NAMES.at(row.prize));
        state.spinCount = 2;
        const int before = row.stock;
        const int amount = paySpin(state, SPIN_DAILY, row.prize);
        // The amount itself is left to chance, so only its sign and its being a multiple can be
        // checked.
        EXPECT_TRUE(amount > 0 && amount % multiplier == 0) << amount;
        // Queen and king are won in hours but kept in seconds, so an amount of 2 has to add 2 *
        // ONEHOUR.
        EXPECT_EQ(row.stock - before, row.isHours ? amount * ONEHOUR : amount);
        EXPECT_EQ(state.getItemWon(SOURCE_DAILY_SPIN, row.wonItem), amount);
        EXPECT_EQ(state.spinCount, 1);
    }
}

TEST(SpinPrizes, HoursWonStopAtTheMostThatACountHolds) {
    LCommon& state = freshGameState();
    for (const auto& [prize, stock] : {std::pair<int, int&>{PRIZE_QUEEN_KALI, state.spinBonusQueenKaliSec},
                                       {PRIZE_KING_JACK, state.spinBonusKingJackSec}}) {
        SCOPED_TRACE(ITEM_NAMES.at(prize));
        state.spinCount = 2;
        // Leaves room for one second, so even a single hour would overflow the int if it were
        // simply added.
        stock = INT_MAX - 1;
        paySpin(state, SPIN_DAILY, prize);
        EXPECT_EQ(stock, INT_MAX);
    }
}

TEST(SpinPrizes, ABoostIsDoubledFromTheFirstRollAboveItsLimit) {
    LCommon& state = freshGameState();
    state.vipLevel = VIP_RANK_COUNT - 1;
    const int multiplier = state.myVipDetails().spinMultiplier;
    // The plain wheel rolls from 0 to 150 and doubles from 100 on; the higher one rolls from 0 to
    // 10 and doubles from 7 on. The cases take the rolls on either side of each limit.
    const struct {
        bool isHigher;
        int lastRoll;
        int rolled;
        int times;
    } cases[] = {{false, 150, 99, 1}, {false, 150, 100, 2}, {true, 10, 6, 1}, {true, 10, 7, 2}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.rolled);
        state.secHigherDailySpin = row.isHigher ? 1 : 0;
        state.spinCount = 2;
        // The amount is the prize's first draw: skip the numbers until it is the roll wanted.
        for (engine::Random ahead = engine::gameRandom(); ahead.between(0, row.lastRoll) != row.rolled;
             ahead = engine::gameRandom())
            engine::gameRandom().next();
        EXPECT_EQ(paySpin(state, SPIN_DAILY, PRIZE_BOOST_BASE + int{BOOST_RENEW}), row.times * multiplier);
    }
}

TEST(SpinPrizes, TheTicketWheelPaysFromTheHigherListWhileThatRuns) {
    LCommon& state = freshGameState();
    state.cntMushroomTicket = 0;
    // Both kinds of spin start at 2, which shows that the ticket wheel uses up its own and leaves
    // the daily ones alone.
    state.ticketSpinCount = state.spinCount = 2;
    EXPECT_EQ(paySpin(state, SPIN_TICKET, 1), 3);
    state.secHigherTicketSpin = 1;
    EXPECT_EQ(paySpin(state, SPIN_TICKET, 1), 10);
    // Prize 1 pays 3 tickets from the plain list and 10 from the higher one, 13 together.
    EXPECT_EQ(state.cntMushroomTicket, 13);
    EXPECT_EQ(state.ticketSpinCount, 0);
    EXPECT_EQ(state.spinCount, 2);
}

} // namespace
