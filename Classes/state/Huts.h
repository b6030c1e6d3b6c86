#pragma once

#include "state/Kinds.h"

#include <string>

/// One of the three mushroom huts.
struct tagMushroomInfo {
    int index = 0;
    int hutValue1 = 0;
    int hutValue2 = 0;
    int hutTier = 0;
    int openCost = 0; ///< Coins that open a chest of this tier at once.
    int livesCost = 0;
    int hutValue5 = 0;
    int lastPlayedLevel = 0; ///< A level id.
    int isCompleteLastLevel = 0;
    int secLastReceivedLevel = 0;
    std::string name;
};

enum class ChestStatus { Empty, Won, Opening, Ready };

/// The chest won in a mushroom hut.
struct tagMushroomChestInfo {
    int type = HUT_NONE; ///< A HutTier.
    ChestStatus status = ChestStatus::Empty;
    int value2 = 0; ///< The full opening time.
    int secRemainTime = 0;
    std::string name;
    bool purchased = false;
    bool tutorChest = false;
};

/// Something that a hut's chest may hold.
struct MushroomAnimationInfo {
    int chestType = 0;
    int item = REWARD_NONE; ///< A MushroomChestRewardItem.
    int count = 0;
    std::string image;
    int weight = 0;
};

/// A prize of the ticket wheel.
struct tagMushroomSpinItemInfo {
    std::string name;
    int count = 0;
    std::string image;
    std::string image2;
    int weight = 0;
};
