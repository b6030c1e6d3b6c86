#include "state/CatchUp.h"

#include "state/Countdowns.h"
#include "state/LCommon.h"
#include "state/SafeMath.h"
#include "state/TimeText.h"

namespace {

/// The seconds since `stamp`, which is first put back to now if it lies in the future.
std::int64_t settleStamp(int& stamp) {
    const int now = getTimeSec();
    stamp = std::min(stamp, now);
    return secondsBetween(stamp, now);
}

/// Moves `stamp` on by the periods that ended strictly before now, and tells how many they are.
int skipPeriods(int& stamp, int period) {
    const std::int64_t periods = std::max<std::int64_t>(settleStamp(stamp) - 1, 0) / period;
    addSaturating(stamp, periods * period);
    return static_cast<int>(periods);
}

/// The same, also setting the countdown to what is left of the running period.
int skipPeriods(int& stamp, int period, int& secLeft) {
    const int periods = skipPeriods(stamp, period);
    secLeft = secondsLeft(period, settleStamp(stamp));
    return periods;
}

/// Adds to a stock as far as its cap; one that is above the cap stays there.
void refill(int& stock, int amount, int cap) {
    stock = std::max(stock, std::min(saturated(std::int64_t{stock} + amount), cap));
}

void catchUpBonuses(LCommon& state, std::int64_t elapsed) {
    advanceBonuses(state, elapsed);
    if (state.specialBonusSec > 0)
        state.liveCount = std::max(state.liveCount, MAX_LIVE);
    if (state.unlimitTicketSecCount > 0)
        state.cntMushroomTicket = std::max(state.cntMushroomTicket, MAX_TICKET);
}

void catchUpSales(LCommon& state, std::int64_t elapsed) {
    state.isSpecialSaleActive =
        secondsBetween(state.specialSaleStartedSec, getTimeSec()) < SPECIAL_SALE_PERIOD;
    state.secSaleActive = secondsLeft(state.secSaleActive, elapsed);
    state.isSaleRunning = state.secSaleActive > 0;
}

/// A rental that runs out while the game is closed leaves the player the character until the next load.
void catchUpRentals(LCommon& state, std::int64_t elapsed) {
    for (int tier = 1; tier <= RENTAL_TIER_COUNT; ++tier) {
        int& rental = rentalOfTier(state, tier);
        if (rental <= 0)
            takeBackTier(state, tier);
        rental = secondsLeft(rental, elapsed);
    }
}

void catchUpJackpot(LCommon& state) {
    updateJackpotDay(state);
    const std::int64_t intoDay = secondsBetween(state.jackpotStartSec, state.secJackpotRewarded);
    state.isJackpotRewardPending = intoDay > 0 && intoDay < ONEDAY;
}

void catchUpRefills(LCommon& state) {
    const int lives = skipPeriods(state.lastFreeLiveSec, LIVE_REFILL_PERIOD, state.liveRefillSecLeft);
    refill(state.liveCount, lives, MAX_LIVE);
    const int tickets = skipPeriods(state.lastFreeTicketSec, TICKET_REFILL_PERIOD, state.ticketRefillSecLeft);
    refill(state.cntMushroomTicket, tickets, MAX_TICKET);

    const tagVipDetailsInfo& vip = state.myVipDetails();
    if (state.vipSilverUpgradedTime > 0)
        addSaturating(state.goldenPassCount,
                      skipPeriods(state.vipSilverUpgradedTime, ONEWEEK) * vip.weeklyGoldenPasses);

    // Spins do not pile up: any number of days away gives one day's.
    if (skipPeriods(state.lastFreeSpinSec, ONEDAY, state.spinRefillSecLeft) > 0)
        refill(state.spinCount, vip.dailySpins, MAX_SPIN_COUNT);
    if (skipPeriods(state.lastFreeTicketSpinSec, ONEDAY, state.ticketSpinRefillSecLeft) > 0)
        refill(state.ticketSpinCount, 1, MAX_SPIN_COUNT);

    if (skipPeriods(state.lastQuestsDrawSec, ONEDAY, state.questsDrawSecLeft) > 0)
        state.refreshQuests();
    state.magicChestSecLeft = secondsLeft(MAGIC_CHEST_DRAW_PERIOD, settleStamp(state.lastMagicChestSec));
}

void catchUpBossBattle(LCommon& state) {
    const std::int64_t running = settleStamp(state.lastBattleModeSec);
    if (state.bBattleModeActive) {
        state.battleModeSecLeft = secondsLeft(BATTLE_MODE_ACTIVE_PERIOD, running);
        endBossBattleIfDue(state);
    }
}

void catchUpDailyUnlocks(LCommon& state) {
    const int halloweenDays =
        skipPeriods(state.lastHalloweenLevelUnlockSec, ONEDAY, state.halloweenUnlockSecLeft);
    state.setHalloweenValidMaxLevel(
        std::min(state.nHalloweenValidMaxLevel + halloweenDays, HALLOWEEN_WORLDS_LEVEL - 1));
    const int xmasDays = skipPeriods(state.lastXmasLevelUnlockSec, ONEDAY, state.xmasUnlockSecLeft);
    state.setXmasValidMaxLevel(std::min(state.nXmasValidMaxLevel + xmasDays, XMAS_WORLDS_LEVEL - 1));
}

} // namespace

std::int64_t secondsSinceSave(int savedAt) {
    return settleStamp(savedAt);
}

void catchUp(LCommon& state) {
    const std::int64_t elapsed = secondsSinceSave(state.gameLastActiveTime);
    catchUpBonuses(state, elapsed);
    catchUpSales(state, elapsed);
    catchUpRentals(state, elapsed);
    advanceChest(state.mushroomChests.front(), elapsed);
    advanceGates(state.unlockLevelInfos, elapsed);
    catchUpJackpot(state);
    catchUpRefills(state);
    catchUpBossBattle(state);
    catchUpDailyUnlocks(state);
    state.checkHeartsAchievement();
}
