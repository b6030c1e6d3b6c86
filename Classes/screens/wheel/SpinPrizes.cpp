/*
 * Decides what a spin of either wheel wins and books it into the game state. Chances are tables of
 * ascending upper bounds, searched with a random number; one set gives the prize and another the
 * amount. The draw and the payment are separate calls, with the reel running in between, so
 * paySpin must be given the prize that getTargetItemByProbability returned. Saving the state is
 * left to the caller.
 */
#include "screens/wheel/SpinPrizes.h"

#include "state/GameState.h"

#include <span>

namespace {

/// The outcome of the rolls from the row before up to `lastRoll`.
struct Chance {
    int lastRoll;
    int outcome;
};

// Marks a boost still to be chosen; getTargetItemByProbability replaces it with a particular one.
constexpr int ANY_BOOST = PRIZE_BOOST_BASE;
constexpr int TUTORIAL_TICKET_PRIZE = 1;
/// A royal bonus lasts this many hours for each step of the VIP multiplier, as the wheel shows it.
constexpr int ROYAL_BONUS_HOURS = 24;
constexpr int HIGHER_LIVES = 4;
constexpr int HIGHER_COINS = 2;

// The prizes. The ticket wheel's rolls start at 0, the daily wheel's at 1.
constexpr Chance TICKET_PRIZES[] = {{319, 0}, {639, 1}, {794, 2}, {944, 3}, {984, 4}, {994, 5}, {1000, 6}};
// Each row covers the rolls after the bound before it, so 8605 is a gold pass and 8611 to 8630 are
// Queen Kali. The bounds must keep rising, or a row could never be reached.
constexpr Chance DAILY_PRIZES[] = {{8600, PRIZE_COINS},
                                   {8610, PRIZE_GOLD_PASS},
                                   {8630, PRIZE_QUEEN_KALI},
                                   {8650, PRIZE_KING_JACK},
                                   {10000, ANY_BOOST}};
constexpr Chance HIGHER_DAILY_PRIZES[] = {{299, PRIZE_LIVES},
                                          {424, PRIZE_KING_JACK},
                                          {574, PRIZE_QUEEN_KALI},
                                          {699, PRIZE_GOLD_PASS},
                                          {10000, ANY_BOOST}};

// The amounts, whose rolls start at 0.
constexpr Chance COIN_AMOUNTS[] = {{2399, 1}, {4799, 2}, {7199, 3}, {7899, 4}, {8399, 5}, {8600, 10}};
constexpr Chance BOOST_AMOUNTS[] = {{99, 1}, {150, 2}};
constexpr Chance HIGHER_BOOST_AMOUNTS[] = {{6, 1}, {10, 2}};

// The first row whose bound is not below the roll wins. A roll beyond the table gets the last
// outcome, and an empty table is not allowed.
int outcomeOf(std::span<const Chance> chances, int rolled) {
    for (const Chance& chance : chances) {
        if (rolled <= chance.lastRoll)
            return chance.outcome;
    }
    return chances.back().outcome;
}

int roll(std::span<const Chance> chances) {
    return outcomeOf(chances, getRandRange(0, chances.back().lastRoll));
}

std::span<const Chance> targetChances(const LCommon& state, SpinType type) {
    if (type == SPIN_TICKET)
        return TICKET_PRIZES;
    return state.secHigherDailySpin > 0 ? HIGHER_DAILY_PRIZES : DAILY_PRIZES;
}

int payTickets(LCommon& state, int prize) {
    // The prize is a row number in either list, so both have to keep their rows in the same order.
    const auto& prizes = state.secHigherTicketSpin > 0 ? state.higherTicketSpinItems : state.ticketSpinItems;
    const int tickets = prizes.at(prize).count;
    state.addTicketCount(tickets);
    state.addItemsWonToHistory(SOURCE_TICKET_SPIN, WON_TICKETS, tickets);
    return tickets;
}

int payDailyPrize(LCommon& state, int prize) {
    // Looked up at payment and not carried over from the draw, so a bonus period that ends while
    // the strip runs no longer raises the amount.
    const bool isHigher = state.secHigherDailySpin > 0;
    // The VIP multiplier scales whatever the prize gives: with a multiplier of 2, a coin roll of
    // 5000 falls in the row for 3 and pays 6.
    int amount = state.myVipDetails().spinMultiplier;
    int wonItem = 0;
    switch (prize) {
    case PRIZE_LIVES:
        amount *= isHigher ? HIGHER_LIVES : 1;
        state.addLiveCount(amount);
        ++state.spinHeartWinCount;
        wonItem = WON_LIVES;
        break;
    case PRIZE_COINS:
        amount *= isHigher ? HIGHER_COINS : roll(COIN_AMOUNTS);
        state.coinsFromSpins += amount;
        state.addMagicCount(amount);
        wonItem = WON_COINS;
        break;
    case PRIZE_QUEEN_KALI:
        amount *= ROYAL_BONUS_HOURS;
        // Widened before the multiplication, so that turning hours into seconds cannot overflow an
        // int.
        addSaturating(state.spinBonusQueenKaliSec, std::int64_t{amount} * ONEHOUR);
        wonItem = WON_QUEEN_KALI;
        break;
    case PRIZE_KING_JACK:
        amount *= ROYAL_BONUS_HOURS;
        addSaturating(state.spinBonusKingJackSec, std::int64_t{amount} * ONEHOUR);
        wonItem = WON_KING_JACK;
        break;
    case PRIZE_GOLD_PASS:
        addSaturating(state.goldenPassCount, amount);
        wonItem = WON_GOLDEN_PASS;
        break;
    default:
        amount *= isHigher ? roll(HIGHER_BOOST_AMOUNTS) : roll(BOOST_AMOUNTS);
        // The boost's own number, used both as the index of its count and as the item in the
        // history.
        wonItem = prize - PRIZE_BOOST_BASE;
        ++state.totalPowerupsDailySpin;
        addSaturating(state.boostCount.at(wonItem), amount);
        break;
    }
    state.addItemsWonToHistory(SOURCE_DAILY_SPIN, wonItem, amount);
    return amount;
}

} // namespace

std::vector<TSpinItem> spinItemsOf(const LCommon& state, SpinType type) {
    std::vector<TSpinItem> items;
    if (type == SPIN_TICKET) {
        // The id is the number of items already in the list, so it equals the row's position, on
        // which payTickets and the result popup rely.
        for (const tagMushroomSpinItemInfo& row : state.ticketSpinItems)
            items.push_back({static_cast<int>(items.size()), row.image, row.name, row.image2});
        return items;
    }
    for (int prize = PRIZE_LIVES; prize <= PRIZE_GOLD_PASS; ++prize)
        items.push_back({prize, ITEM_IMAGES.at(prize), ITEM_NAMES.at(prize), ITEM_ACTION_NAMES.at(prize)});
    for (int boost = FIRST_ANIMAL_BOOST; boost <= LAST_NORMAL_BOOST; ++boost) {
        const int prize = PRIZE_BOOST_BASE + boost;
        items.push_back({prize, LCommon::getRewardItemImagePath(boost), ITEM_NAMES.at(prize), ""});
    }
    return items;
}

int spinsLeft(const LCommon& state, SpinType type) {
    return type == SPIN_TICKET ? state.ticketSpinCount : state.spinCount;
}

TargetRolls targetRolls(const LCommon& state, SpinType type) {
    return {type == SPIN_TICKET ? 0 : 1, targetChances(state, type).back().lastRoll};
}

int targetOfRoll(const LCommon& state, SpinType type, int rolled) {
    return outcomeOf(targetChances(state, type), rolled);
}

// The tutorial skips the draw on the ticket wheel and gives a fixed row. When the daily table
// yields the boost marker, a second draw picks which boost, each number in the range being given
// the same treatment.
int getTargetItemByProbability(const LCommon& state, SpinType type) {
    if (type == SPIN_TICKET && state.isHutTutoPending)
        return TUTORIAL_TICKET_PRIZE;
    const TargetRolls rolls = targetRolls(state, type);
    const int prize = targetOfRoll(state, type, getRandRange(rolls.first, rolls.last));
    if (type == SPIN_DAILY && prize == ANY_BOOST)
        return PRIZE_BOOST_BASE + getRandRange(FIRST_ANIMAL_BOOST, LAST_NORMAL_BOOST);
    return prize;
}

// Pays first and then takes the spin from the wheel's own count. totalDailySpinsUsed goes up for
// both wheels, while totalSpinsTicketSpin counts the ticket wheel alone.
int paySpin(LCommon& state, SpinType type, int prize) {
    const int amount = type == SPIN_TICKET ? payTickets(state, prize) : payDailyPrize(state, prize);
    state.checkDailySpinAchievement();
    if (type == SPIN_TICKET) {
        state.decreateTicketSpinCount();
        ++state.totalSpinsTicketSpin;
    } else {
        state.decreateSpinCount();
    }
    ++state.totalDailySpinsUsed;
    return amount;
}
