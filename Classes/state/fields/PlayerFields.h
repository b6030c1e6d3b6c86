#pragma once

#include <string>

/// Who the player is, their options, and which tutorials and notices they have seen.
struct PlayerFields {
    std::string userId;
    std::string userIdOverride; ///< When not empty, loading puts it in place of the saved id.
    std::string udFileName;
    std::string myFBID;
    bool isFBLoggedIn = false;
    bool isFBRewarded = false;
    bool skipEconomicsUpdate = true;
    int appVersion = 0;
    int nLastRatedVersion = 0;

    bool isTapToShoot = false;
    bool isSoundOn = false;
    bool isNotification = false;
    bool is3StarsPointHint = false;
    bool isRemoveAds = false;

    bool isNewDay = false;
    std::string lastLoginDay; ///< As getTodayStr() writes it.
    bool isTriggerDailyBonus = false;
    int cntCharaLoginBonus = 0;
    bool isNewFeaturesShown = false;

    bool parseMainMenu = false;
    bool tutorialSelChara = false;
    bool tutorialLevelSel1 = false;
    bool tutorialLevelSel2 = false;
    bool tutorialSelBoost = false;
    bool tutorialSelBoost1 = false;
    bool tutorialSelBoost2 = false; ///< The tutorial has lent a character for one level.
    bool tutorialDailySpin = false;
    bool tutorialJackpot = false;
    bool isPassLoseLifeTuto = false;
    bool isPassSpinTuto = false;
    bool tutoChestDrop = false;
    bool tutoMushroomUnlocked = false;
    bool tutoMushroom1 = false;
    bool tutoMushroom2 = false;
    bool tutoMushroom3 = false;
    bool tutoMushroom4 = false;
    bool tutoMushroom5 = false;
    bool tutoMushroom6 = false;
    bool tutoMushroom7 = false;
    bool tutoMushroom8 = false;
    bool tutoMushroom9 = false;
    int nBMTutoState = 0; ///< The boss-battle tutorial: 0 not yet, 1 due, 2 done.

    int winPromptPeriod = 0; ///< Wins from one prompt to the next.
    int ratePopupShownCount = 0;
    int ratePopupMaxCount = 0;
    bool isShowBubbleAnal = false;
};
