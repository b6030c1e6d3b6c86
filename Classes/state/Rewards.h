#pragma once

#include "state/Kinds.h"

#include <array>
#include <string>

/// An animal character.
struct tagCharacterInfo {
    int id = 0;
    std::string name;
    int tier = 0;
    int extraBubbles = 0;
    int dropPercent = 0;
    int dropQuantity = 0;
    int dropItem = REWARD_NONE; ///< A MushroomChestRewardItem.
    int mushroomPlay = 0;       ///< Wins that earn one play in the mushroom hut.
    int powerup = BOOST_NONE;
    int levelsWon = 0;
    int unlockLevel = 0; ///< -1: always open.
    std::string unlockPrice;
};

/// A VIP level and its benefits.
struct tagVipDetailsInfo {
    std::string name;
    int point = 0;
    int dailySpins = 0;
    int benefit3 = 0; ///< Shown as the daily life maximum.
    int spinMultiplier = 0;
    int benefit5 = 0;
    int benefit6 = 0;
    bool benefit7 = false;
    int bonusPercent = 0; ///< Extra coins in a bought pack.
    int magicChestPeriod = 0;
    bool benefit10 = false;
    int weeklyGoldenPasses = 0;
};

/// A prize of the free chest.
struct tagMagicChestInfo {
    int rewardType = 0;
    int item = 0; ///< The number of its picture.
    std::string name;
    int amount = 0;
    int weight = 0;
};

/// A prize of the magic chest.
struct tagChestDropItem {
    int item = REWARD_NONE; ///< A MushroomChestRewardItem.
    std::string name;
    int count = 0;
    float weight = 0;
};

/// What a player gets once so many friends have accepted an invitation.
struct tagInviteItem {
    int index = 0;
    int friendsNeeded = 0;
    int count1 = 0;
    int item1 = 0;
    int count2 = 0;
    int item2 = 0;
    float imageScale = 1;
    float imageRotation = 0;
    std::string image;
};

/// The VIP points for winning a regular level.
int vipPointByLevel(int level);

inline constexpr std::array<int, 7> JACKPOT_GROUP_PRIZE{25, 55, 66, 77, 88, 99, 110};
int jackpotGroupNumberFromLevel(int level);
/// -1 for the last group, which has no upper end.
int jackpotMaxLevelNumberInGroup(int group);
/// The share of a pot of `total` coins.
int jackpotPrizeByRank(int total, int rank);
