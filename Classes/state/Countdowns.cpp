/*
 * Moves the game's countdowns on and hands out what falls due. checkFreeTimer() is the step for
 * one second: it ticks the refills, quests, boss battle and daily unlocks, saves if one of the
 * steps it watches had news, then moves sales, bonuses, chest, gates and rentals. The advance
 * functions take any number of elapsed seconds, so the same rules serve a single tick and a long
 * absence.
 */
#include "state/Countdowns.h"

#include "state/LCommon.h"
#include "state/Puzzles.h"
#include "state/SafeMath.h"
#include "state/TimeText.h"

namespace {

/// A player who holds more daily spins than this gets none at the daily reset.
constexpr int MOST_SPINS_THAT_RESET = 9;

/// Takes a second off a countdown. When that ends it, it starts again and the result is true.
bool tickPeriod(int& secLeft, int period) {
    // The second that would bring the countdown to 0 restarts it instead, so it runs from the
    // period down to 1 and never shows 0 here. A value of 0 or less counts as due.
    const bool isDue = secLeft <= 1;
    secLeft = isDue ? period : secLeft - 1;
    return isDue;
}

bool tickDailySpins(LCommon& state) {
    // tickPeriod() must come first, so that the countdown moves whatever the player holds. At the
    // reset 9 spins are replaced by the day's number, while 10 are kept.
    if (!tickPeriod(state.spinRefillSecLeft, ONEDAY) || state.spinCount > MOST_SPINS_THAT_RESET)
        return false;
    state.spinCount = state.myVipDetails().dailySpins;
    state.lastFreeSpinSec = getTimeSec();
    return true;
}

void tickTicketSpins(LCommon& state) {
    if (tickPeriod(state.ticketSpinRefillSecLeft, ONEDAY)) {
        state.ticketSpinCount = 1;
        state.lastFreeTicketSpinSec = getTimeSec();
    }
}

bool tickLives(LCommon& state) {
    // The countdown also runs on with full lives, so a life lost later comes back after what is
    // left of the running period, not after a whole one.
    if (!tickPeriod(state.liveRefillSecLeft, LIVE_REFILL_PERIOD) || state.liveCount >= MAX_LIVE)
        return false;
    state.addLiveCount(1);
    state.lastFreeLiveSec = getTimeSec();
    return true;
}

void tickTickets(LCommon& state) {
    // The tick stands on the left of the test because a full stock would otherwise stop the
    // countdown.
    if (tickPeriod(state.ticketRefillSecLeft, TICKET_REFILL_PERIOD) && state.cntMushroomTicket < MAX_TICKET) {
        state.addTicketCount(1);
        state.lastFreeTicketSec = getTimeSec();
    }
}

bool tickQuests(LCommon& state) {
    if (!tickPeriod(state.questsDrawSecLeft, ONEDAY))
        return false;
    state.refreshQuests();
    state.lastQuestsDrawSec = getTimeSec();
    return true;
}

bool tickBossBattle(LCommon& state) {
    state.battleModeSecLeft = secondsLeft(state.battleModeSecLeft, 1);
    return endBossBattleIfDue(state);
}

void tickDailyUnlocks(LCommon& state) {
    const int nextHalloweenLevel = state.nHalloweenValidMaxLevel + 1;
    // The level is an index: with 31 levels the last one to open is 30. After that the countdown
    // still restarts daily, but nothing changes.
    if (tickPeriod(state.halloweenUnlockSecLeft, ONEDAY) && nextHalloweenLevel < HALLOWEEN_WORLDS_LEVEL) {
        state.setHalloweenValidMaxLevel(nextHalloweenLevel);
        state.lastHalloweenLevelUnlockSec = getTimeSec();
        state.isHalloweenUnlockedToday = true;
    }
    const int nextXmasLevel = state.nXmasValidMaxLevel + 1;
    if (tickPeriod(state.xmasUnlockSecLeft, ONEDAY) && nextXmasLevel < XMAS_WORLDS_LEVEL) {
        state.setXmasValidMaxLevel(nextXmasLevel);
        state.lastXmasLevelUnlockSec = getTimeSec();
        state.isXmasUnlockedToday = true;
    }
}

void tickAdDay(LCommon& state) {
    addSaturating(state.adSecCount, 1);
    // The day is counted in calls, not by the clock, so the count of ads is cleared after 86400
    // ticks.
    if (state.adSecCount >= ONEDAY) {
        state.adSecCount = 0;
        state.numAdsInAnHour = 0;
    }
}

void tickSales(LCommon& state) {
    const int now = getTimeSec();
    state.specialSaleEndSec = now;
    state.isSpecialSaleActive = secondsBetween(state.specialSaleStartedSec, now) <= SPECIAL_SALE_PERIOD;
    // The stamp of -1 lies so far back that the sale stays inactive on later ticks, until a new
    // start is set.
    if (!state.isSpecialSaleActive)
        state.specialSaleStartedSec = state.specialSaleEndSec = -1;

    if (state.isSaleRunning) {
        state.secSaleActive = secondsLeft(state.secSaleActive, 1);
        state.isSaleRunning = state.secSaleActive > 0;
    }
}

void tickRentals(LCommon& state) {
    for (int tier = 1; tier <= RENTAL_TIER_COUNT; ++tier) {
        int& rental = rentalOfTier(state, tier);
        // Only the step from 1 to 0 takes the character back. A rental that is already 0 is
        // skipped, so a tier that was never rented is left alone.
        if (rental > 0 && --rental == 0)
            takeBackTier(state, tier);
    }
}

} // namespace

void advanceBonuses(LCommon& state, std::int64_t elapsed) {
    for (int* bonus : {&state.specialBonusSec, &state.unlimitTicketSecCount, &state.spinBonusQueenKaliSec,
                       &state.spinBonusKingJackSec, &state.secHigherDailySpin, &state.secHigherTicketSpin})
        *bonus = secondsLeft(*bonus, elapsed);
}

void advanceChest(tagMushroomChestInfo& chest, std::int64_t elapsed) {
    if (chest.status != ChestStatus::Opening)
        return;
    chest.secRemainTime = secondsLeft(chest.secRemainTime, elapsed);
    if (chest.secRemainTime == 0)
        chest.status = ChestStatus::Ready;
}

void advanceGates(std::span<tagLevelUnlockInfo> gates, std::int64_t elapsed) {
    for (tagLevelUnlockInfo& gate : gates) {
        // A gate's time runs only once it has been triggered, but the test for 0 below applies to
        // every gate: one that starts with no time left opens without a trigger.
        if (gate.triggered)
            gate.secRemain = secondsLeft(gate.secRemain, elapsed);
        if (gate.secRemain == 0)
            gate.unlocked = true;
    }
}

bool endBossBattleIfDue(LCommon& state) {
    // Clearing the active flag makes the result true just once for each battle, even though the
    // countdown stays at its end.
    if (!state.bBattleModeActive || state.battleModeSecLeft > 0)
        return false;
    state.bBattleModeActive = false;
    state.nLastLevelBMCompleted = state.nMaxLevel;
    return true;
}

void updateJackpotDay(LCommon& state) {
    state.jackpotStartSec = getToday() * ONEDAY;
    // One hour into the day, 86400 - 3600 = 82800 seconds are left.
    state.jackpotSec = secondsLeft(ONEDAY, secondsBetween(state.jackpotStartSec, getTimeSec()));
}

int& rentalOfTier(LCommon& state, int tier) {
    const std::array rentals{&state.secTier1Active, &state.secTier2Active, &state.secTier3Active};
    // Tiers count from 1 and the array from 0. Any tier outside 1 to 3 makes at() throw. The
    // result refers to the state's own field, so callers can change the countdown through it.
    return *rentals.at(tier - 1);
}

void takeBackTier(LCommon& state, int tier) {
    const int chara = state.curChara;
    // A character reached by level or by a finished puzzle is the player's own and stays selected
    // when its rental ends. Otherwise the choice falls back to Kali, whose tier 0 is never rented.
    const bool isOwned = !state.isCharacterLocked(chara) || isPuzzleComplete(state, chara);
    if (state.characters.at(chara).tier == tier && !isOwned)
        state.curChara = CHARA_KALI;
}

void endSale(LCommon& state) {
    state.isSaleRunning = false;
    state.secSaleActive = 0;
}

bool LCommon::checkFreeTimer() {
    bool hasNews = tickDailySpins(*this);
    tickTicketSpins(*this);
    // The |= runs the step even when there is news already; a short-circuiting || would skip it
    // and lose that second.
    hasNews |= tickLives(*this);
    tickTickets(*this);
    hasNews |= tickQuests(*this);
    magicChestSecLeft = secondsLeft(magicChestSecLeft, 1);
    hasNews |= tickBossBattle(*this);
    tickDailyUnlocks(*this);
    tickAdDay(*this);
    // The save comes after the steps that can grant something, so it includes them. The changes
    // below happen every second and do not cause a save here.
    if (hasNews)
        saveState();

    tickSales(*this);
    advanceBonuses(*this, 1);
    updateJackpotDay(*this);
    // Only the chest at the front counts down; the others wait.
    advanceChest(mushroomChests.front(), 1);
    advanceGates(unlockLevelInfos, 1);
    tickRentals(*this);
    return hasNews;
}
