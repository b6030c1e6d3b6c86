#pragma once

/// Countdowns, in seconds left, and stamps, in seconds since the epoch.
struct TimerFields {
    // Each of these countdowns is saved as the stamp below it, and worked out again on loading.
    int liveRefillSecLeft = 0;
    int lastFreeLiveSec = 0;
    int ticketRefillSecLeft = 0;
    int lastFreeTicketSec = 0;
    int spinRefillSecLeft = 0;
    int lastFreeSpinSec = 0;
    int ticketSpinRefillSecLeft = 0;
    int lastFreeTicketSpinSec = 0;
    int questsDrawSecLeft = 0;
    int lastQuestsDrawSec = 0;
    int magicChestSecLeft = 0;
    int lastMagicChestSec = 0;
    int battleModeSecLeft = 0;
    int lastBattleModeSec = 0;
    int halloweenUnlockSecLeft = 0;
    int lastHalloweenLevelUnlockSec = 0;
    int xmasUnlockSecLeft = 0;
    int lastXmasLevelUnlockSec = 0;

    bool isHalloweenUnlockedToday = false;
    bool isXmasUnlockedToday = false;

    // These are saved as they stand, and lose the time since gameLastActiveTime on loading.
    int specialBonusSec = 0; ///< Unlimited lives.
    int unlimitTicketSecCount = 0;
    int spinBonusQueenKaliSec = 0;
    int spinBonusKingJackSec = 0;
    int secHigherDailySpin = 0;
    int secHigherTicketSpin = 0;
    int secTier1Active = 0; ///< The rental of a tier of characters.
    int secTier2Active = 0;
    int secTier3Active = 0;
    int secSaleActive = 0;

    int gameLastActiveTime = 0; ///< The moment of the last save.
    int appInstalledTime = 0;
    int specialBonusStartedSec = 0;
    int lastFreeSpinRewardSec = 0;
    int vipSilverUpgradedTime = 0; ///< Weekly golden passes count from it.

    bool isSpecialSaleActive = false;
    bool isSpecialSaleShown = false;
    int specialSaleStartedSec = -1;
    int specialSaleEndSec = -1;

    int jackpotStartSec = 0; ///< A jackpot runs from midnight to midnight, UTC.
    int jackpotSec = 0;
    int secJackpotRewarded = 0;
    bool isJackpotRewardPending = false;

    int adSecCount = 0; ///< Seconds into the day over which numAdsInAnHour counts.
    int numAdsInAnHour = 0;
    int curAdCountForSpin = 5;
};
