#pragma once

#include "state/Constants.h"
#include "state/Kinds.h"

#include <array>
#include <string>
#include <vector>

/// A power-up that any character can use, sold for coins.
struct tagNORMAL_POWERUP_INFO {
    BOOST_TYPE id = BOOST_NONE;
    std::string name;
    int count = 0;
    int price = 0;
    std::string description;
};

/// A character's own power-up, and the packs in which it is sold.
struct tagANIMAL_POWERUP_INFO {
    int id = 0;
    BOOST_TYPE type = BOOST_NONE;
    std::string name;
    std::string description;
    int count1 = 0; ///< Boosts in the small pack.
    int coinPrice1 = 0;
    float iapPrice = 0; ///< Dollars for owning it for good.
    int count2 = 0;     ///< Boosts in the big pack.
    int count3 = 0;     ///< Free boosts added to the big pack.
    int coinPrice2 = 0;
    bool owned = false;
    int vipPoints = 0;
};

/// A kind of power-up bubble and how likely it is.
struct tagBubblePowerupInfo {
    int bubbleId = 0;
    int count = 0;
    int weight = 0;
};

/// Filled when the game state is created.
extern std::vector<tagNORMAL_POWERUP_INFO> normal_powerup_info;
/// By character.
extern std::array<tagANIMAL_POWERUP_INFO, CHARA_COUNT> animal_powerup_info;
/// The characters of Sniper, Foresight, Recall, Director and Overload.
inline constexpr std::array<int, 5> animal_powerup_index{CHARA_PIGGLES, CHARA_ROO, CHARA_JACK, CHARA_PINGU,
                                                         CHARA_MOMO};
extern const std::array<tagBubblePowerupInfo, 9> g_BubblePowerupInfo;

/// An empty record when no power-up has that id.
tagNORMAL_POWERUP_INFO getNormalPowerupInfo(int id);
/// Draws the bubble id of a power-up by weight.
int getBubblePowerup();
