/*
 * Lists the power-ups with their prices and draws power-up bubbles at random. The normal ones are
 * in a list that stays empty until initPowerups() has run, while those of the characters are
 * static and indexed by character. Both tables are writable because updateCoinInfo() overwrites
 * coin prices in them, so such prices are just starting values here.
 */
#include "state/Powerups.h"

#include "state/LCommon.h"
#include "state/RandomDraw.h"

#include <algorithm>

std::vector<tagNORMAL_POWERUP_INFO> normal_powerup_info;

// Row 0 is empty, for a character without a power-up of its own. In the other rows the big pack
// costs three times the small one but holds 9 + 6 = 15 boosts instead of 3: row 1 asks 90 or 270
// coins. Rows 9 to 11 name two boosts, of which `type` holds the first.
std::array<tagANIMAL_POWERUP_INFO, CHARA_COUNT> animal_powerup_info{{
    {},
    {1, BOOST_DIRECTOR, "Director", "Grants camera scrolling", 3, 90, 29.99f, 9, 6, 270, false, 625},
    {2, BOOST_RECALL, "Recall", "Allows one bubble recall per 5 tosses", 3, 75, 24.99f, 9, 6, 225, false,
     475},
    {3, BOOST_FORESIGHT, "Foresight", "Makes two forthcoming bubbles visible", 3, 45, 14.99f, 9, 6, 135,
     false, 175},
    {4, BOOST_OVERLOAD, "Overload", "Stacks three bubbles to swap through", 3, 90, 29.99f, 9, 6, 270, false,
     625},
    {5, BOOST_RECALL, "Recall", "Allows one bubble recall per 5 tosses", 3, 75, 24.99f, 9, 6, 225, false,
     475},
    {6, BOOST_OVERLOAD, "Overload", "Stacks three bubbles to swap through", 3, 90, 29.99f, 9, 6, 270, false,
     625},
    {7, BOOST_FORESIGHT, "Foresight", "Makes two forthcoming bubbles visible", 3, 45, 14.99f, 9, 6, 135,
     false, 175},
    {8, BOOST_SNIPER, "Sniper", "Extends the aim and accuracy", 3, 60, 19.99f, 9, 6, 180, false, 350},
    {9, BOOST_FORESIGHT, "Foresight & Recall",
     "Makes two forthcoming bubbles visible and Allows one bubble recall per 5 tosses", 3, 60, 19.99f, 9, 6,
     180, false, 350},
    {10, BOOST_SNIPER, "Sniper & Director", "Extends the aim & accuracy and Grants camera scrolling", 3, 60,
     19.99f, 9, 6, 180, false, 350},
    {11, BOOST_SNIPER, "Sniper & Overload", "Extends the aim and Stacks three bubbles to swap through", 3, 60,
     19.99f, 9, 6, 180, false, 350},
}};

// The weights add up to 100, so each reads as a percentage: bubble 23 comes up in 10 draws of 100.
// Changing one weight shifts the odds of all the rows.
const std::array<tagBubblePowerupInfo, 9> g_BubblePowerupInfo{{
    {23, 1, 10},
    {27, 1, 10},
    {26, 1, 5},
    {25, 1, 10},
    {24, 1, 5},
    {28, 1, 15},
    {29, 1, 15},
    {30, 1, 15},
    {31, 1, 15},
}};

void LCommon::initPowerups() {
    // Replaces the whole list, so running it again adds no duplicates but drops the prices that
    // updateCoinInfo() has written.
    normal_powerup_info = {
        {BOOST_RAINBOW, "Rainbow", 3, 45, "Pops up to 6 bubbles of\nany color"},
        {BOOST_FIREBALL, "Fireball", 3, 60, "Pops all bubbles in its path,\nbut does not bounce off\nwalls"},
        {BOOST_RENEW, "Renew", 3, 60, "Randomly reorders all\nremaining bubble shots"},
        {BOOST_DIFFUSION, "Diffusion", 3, 120,
         "Most bubbles on screen\ntransform into the same\nrandomly chosen bubble color"},
    };
}

// Returns a copy, which does not follow later price changes. Before initPowerups() it is an empty
// record for any id.
tagNORMAL_POWERUP_INFO getNormalPowerupInfo(int id) {
    const auto row = std::ranges::find(normal_powerup_info, BOOST_TYPE{id}, &tagNORMAL_POWERUP_INFO::id);
    return row == normal_powerup_info.end() ? tagNORMAL_POWERUP_INFO() : *row;
}

int getBubblePowerup() {
    return g_BubblePowerupInfo[drawByWeight(g_BubblePowerupInfo, &tagBubblePowerupInfo::weight)].bubbleId;
}
