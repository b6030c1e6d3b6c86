/*
 * Changes the player's coins, passes, lives, tickets and wheel spins while keeping the stocks from
 * falling below zero. Lives and tickets share changeStock, and the two wheels share useSpin. Both
 * helpers restart a countdown through a Refill, which refers to the state's own fields, so nothing
 * has to be copied back.
 */
#include "state/LCommon.h"
#include "state/SafeMath.h"
#include "state/TimeText.h"

namespace {

/// A refill's countdown, and the stamp from which loading works it out again.
struct Refill {
    int& secLeft;
    int& stamp;
    int period;

    void restart() const {
        secLeft = period;
        stamp = getTimeSec();
    }
};

/// Changes a stock that refills by itself while it is below `cap`.
void changeStock(int& stock, int amount, int cap, bool isUnlimited, const Refill& refill) {
    const int old = stock;
    // The sum is made in 64 bits so that it cannot overflow before it is narrowed. 2 lives less 5
    // leave 0.
    stock = std::max(saturated(std::int64_t{old} + amount), 0);
    // Only the step from full to below the cap restarts the countdown. With a cap of 5, going from
    // 5 to 4 does, but from 4 to 3 leaves the running one alone.
    if (old >= cap && stock < cap)
        refill.restart();
    // While unlimited, a loss is undone but a gain still counts.
    if (isUnlimited)
        stock = std::max(stock, old);
}

void useSpin(int& spins, const Refill& refill) {
    spins = std::max(spins, 1) - 1;
    if (spins == 0)
        refill.restart();
}

} // namespace

void LCommon::addMagicCount(int coins, bool isPurchase) {
    addSaturating(magicCount, coins);
    if (isPurchase)
        addSaturating(g_QuestCoinPurchasedCnt, 1);
    else
        addSaturating(totalCoinsEarned, coins);
    checkMagicsAchievement();
}

void LCommon::spendMagicCount(int coins) {
    // Widened before the minus sign, as the lowest int has no positive counterpart.
    addSaturating(magicCount, -std::int64_t{coins});
    addSaturating(totalCreditsSpent, coins);
    addSaturating(g_QuestCoinsSpent, coins);
}

void LCommon::decreaseGoldenPassCount(int passes) {
    // Stops at 0 without a negative step: 2 passes less 3 is max(2, 3) - 3 = 0.
    goldenPassCount = std::max(goldenPassCount, passes) - passes;
}

void LCommon::addLiveCount(int lives) {
    changeStock(liveCount, lives, MAX_LIVE, specialBonusSec > 0,
                {liveRefillSecLeft, lastFreeLiveSec, LIVE_REFILL_PERIOD});
    checkHeartsAchievement();
}

int LCommon::takeLives(int lives) {
    // Measured rather than assumed: asking for 5 with 2 lives gives 2, and while lives are
    // unlimited it gives 0.
    const int before = liveCount;
    addLiveCount(-lives);
    return before - liveCount;
}

void LCommon::addTicketCount(int tickets) {
    changeStock(cntMushroomTicket, tickets, MAX_TICKET, unlimitTicketSecCount > 0,
                {ticketRefillSecLeft, lastFreeTicketSec, TICKET_REFILL_PERIOD});
}

void LCommon::decreateSpinCount() {
    useSpin(spinCount, {spinRefillSecLeft, lastFreeSpinSec, ONEDAY});
}

void LCommon::decreateTicketSpinCount() {
    useSpin(ticketSpinCount, {ticketSpinRefillSecLeft, lastFreeTicketSpinSec, ONEDAY});
}

void LCommon::countBoostsUsed(int boostType) {
    ++total_powerup_count.at(boostType);
    ++boostsUsedInGame.at(boostType);
    ++g_QuestBoostsUsed.at(boostType);
}

bool LCommon::isGotFreeMagic() const {
    return nLastRatedVersion >= appVersion;
}
