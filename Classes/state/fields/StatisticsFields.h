#pragma once

#include "state/Constants.h"

#include <array>
#include <string>

/// Totals over the life of the installation. They are saved.
struct LifetimeStatistics {
    int totalPopped = 0;
    int totalDropped = 0;
    int totalSaved = 0;
    int totalSavedFriends = 0;
    int totalDefeatedMows = 0;
    int totalSaveBees = 0;
    int totalconvertIceBubbles = 0;
    int onlyUseBankShootCount = 0;
    int nGoalAchievemens = 0;
    std::array<int, BOOST_SLOT_COUNT> total_powerup_count{};

    int spinHeartWinCount = 0;
    int spinPuzzleWinCount = 0;
    int spinMagicWinCount = 0;

    int requestlifeCount = 0;
    int sendlifeCount = 0;
    int receivelifeCount = 0;

    int numberOfPayments = 0;
    float realMoney = 0;
    int numberofSession = 0;
    float totalTimeSpent = 0;
};

/// Counters of this run of the game, for the analytics. They are not saved.
struct SessionStatistics {
    float runTimeSpent = 0;

    int sessionWinCount = 0;
    int totalLevelWins = 0;
    int totalLevelFails = 0;
    int exitedLevelCount = 0;
    int restartedLevelCount = 0;
    int lastLevelWon = -1;
    int lastLevelFailed = -1;
    int lastLevelTried = -1;
    int bossWins = 0;
    int bossLosses = 0;
    std::array<int, HUT_COUNT> hutLevelsPlayed{};
    std::array<int, HUT_COUNT> hutLevelsWon{};

    int coinsFromSpins = 0;
    int coinsFromQuests = 0;
    int coinsFromIAPs = 0;
    int totalCoinsWonLevels = 0;
    int totalCoinsEarned = 0; ///< All but those bought.
    int totalCreditsSpent = 0;

    int goldenPassPurchased = 0;
    int goldenPassUsed = 0;
    int goldenPassLevelNumUsed = -1;

    // By BOOST_TYPE. Those ending in 2 count purchases in play, the others those before the level.
    std::array<int, BOOST_SLOT_COUNT> boostsPurchased{};
    std::array<int, BOOST_SLOT_COUNT> boostsPurchased2{};
    std::array<int, BOOST_SLOT_COUNT> boostCoinsSpent{};
    std::array<int, BOOST_SLOT_COUNT> boostCoinsSpent2{};
    std::array<int, BOOST_SLOT_COUNT> boostsUsedInGame{}; ///< In the current level.
    int totalLevelFailedPowerups = 0;
    int totalCoinsLevelFailedPowerups = 0;
    int totalPowerupsQuest = 0;

    int totalLivesPurchased = 0;
    int totalLivesSpent = 0;
    int totalLivesCoinsSpentShop = 0;
    int totalLivesRefilled = 0;
    int total2HourUnlimitedPurchased = 0;
    int totalPlus2LivesPurchased = 0;
    int totalGiftingLives = 0;
    int totalCoinsRefillTickets = 0;
    int totalCoinsPlus2Tickets = 0;

    int totalWatchTvAds = 0;
    int totalPowerupsDailySpin = 0;
    int daysCollectDailySpin = 0;
    int totalCoinsBuyNewSpins = 0;
    int totalDailySpinsUsed = 0;
    int freeChestCount = 0;       ///< Magic chests opened.
    int freeChestSelectCount = 0; ///< Good-effort chests chosen.

    bool isPaid50CoinsLevels = false;
    bool isPaid100CoinsAllLevels = false;
    bool isRentChara = false;
    bool isRentWithIAP = false;
};

/// This run's counters of the mushroom huts and the ticket wheel.
struct HutStatistics {
    int coinsSpentGoldChest = 0;
    int coinsSpentSilverChest = 0;
    int coinsSpentBronzeChest = 0;
    int additionalSpinsPurchasedTicketSpin = 0;
    int totalGoldChest2HourUnlimitedLivesWon = 0;
    int totalGoldChest6HourUnlimitedLivesWon = 0;
    int totalGoldChest12HourUnlimitedLivesWon = 0;
    int totalGoldChest24HourUnlimitedLivesWon = 0;
    int totalTicketsSpent = 0;
    int totalSpinsTicketSpin = 0;
    int bronzeChestWonAfterTutorial = 0;
    int bronzeChestOpenedAfterTutorial = 0;
};

/// What a screen leaves for the analytics event that it is about to send.
struct LastEventValues {
    int lastStarsWon = 0;
    int lastPointsWon = 0;
    float lastMultiplier = 0;
    int lastRemainingShots = 0;
    int lastBubblesRemaining = 0;

    float lastPurchaseAmount = 0;
    int lastPurchaseCoins = 0;
    std::string lastPurchaseItemName;

    std::string lastItemName;
    int lastItemQuantity = 0;
    int lastItemCoinsSpent = 0;

    std::string lastRewardType;
    std::string lastWonItemName;
    int lastItemsWonAmount = 0;

    int tutorialStep = 0;
};
