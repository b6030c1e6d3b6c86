/*
 * Derives the coin prices that grow with progress from the base values in coin_table. A new
 * highest level or a new step sets CLG_INDEX, and updateCoinInfo() then writes the scaled values
 * to the global costs, the huts and the power-up tables. Each pass starts again from the base
 * values, so repeating it does not compound a price. Changing the table or the step directly
 * leaves the prices as they are until the next pass.
 */
#include "state/Prices.h"

#include "state/LCommon.h"
#include "state/Powerups.h"
#include "state/SafeMath.h"

#include <cmath>

namespace {

constexpr double RISE_PER_STEP = 0.05;
/// The rows of animal_powerup_info, from 1, whose packs have growing prices.
constexpr int PRICED_ANIMAL_ROWS = 5;

int scaledPrice(int entry) {
    // The rise is linear, not compound: at CLG_INDEX 2 a base of 60 becomes 60 * 1.10 = 66.
    // Fractions are rounded to the nearest coin, so 25 at CLG_INDEX 1 is 26.25 and costs 26.
    const double price = coin_table.at(entry) * (1 + CLG_INDEX * RISE_PER_STEP);
    return saturated(static_cast<std::int64_t>(std::llround(price)));
}

} // namespace

// CoinTableEntry refers to these values by position, so the unused ones must stay to keep the
// later entries in place.
std::array<int, 42> coin_table{
    30,  90,  150,                       // lives
    90,  45,  75,  90,  90,              // small packs of the animals' power-ups
    180, 135, 225, 270, 270,             // big packs
    60,  100, 120, 150,                  // spins
    60,  60,  45,  120,                  // normal power-ups
    25,  30,  30,  50,  30,  35, 35, 60, // unused
    60,  10,                             // golden pass, quest refresh
    100, 60,  40,                        // hut chests
    60,  100, 120, 150,                  // unused
    20,  60,  90,                        // tickets
    25,                                  // magic chest
};

std::array<tagExtraBubblesInfo, 3> g_extra_bubbles_info{{
    {10, 5, 0, 0, 10, 0},
    {10, 5, 0, 0, 20, 0},
    {10, 5, 0, 0, 20, 0},
}};

void updateCoinInfo() {
    std::vector<tagMushroomInfo>& huts = gameState().mushroomInfos;
    // at() throws when a hut is missing, so the game state must hold its huts before prices are
    // computed.
    huts.at(HUT_BRONZE).openCost = scaledPrice(COIN_BRONZE_HUT);
    huts.at(HUT_SILVER).openCost = scaledPrice(COIN_SILVER_HUT);
    huts.at(HUT_GOLD).openCost = scaledPrice(COIN_GOLD_HUT);

    REFILL_LIVE_COST = scaledPrice(COIN_REFILL_LIVES);
    INFINITE_LIVE_COST = scaledPrice(COIN_INFINITE_LIVES);
    REFILL_TICKET_COST = scaledPrice(COIN_REFILL_TICKETS);
    INFINITE_TICKET_COST = scaledPrice(COIN_INFINITE_TICKETS);
    INCREASE_MAX_TICKET_COST = scaledPrice(COIN_INCREASE_MAX_TICKETS);
    GOLDEN_PASS_COST = scaledPrice(COIN_GOLDEN_PASS);
    QUEST_REFRESH_COST = scaledPrice(COIN_QUEST_REFRESH);
    MAGIC_CHEST_OPEN_COST = scaledPrice(COIN_MAGIC_CHEST);

    // The two runs adjoin, 3 to 7 and 8 to 12, so one loop covers both and animalPackPrice()
    // returns no null here. A gap between them would make it dereference null.
    for (int entry = COIN_ANIMAL_SMALL_PACKS; entry < COIN_ANIMAL_BIG_PACKS + PRICED_ANIMAL_ROWS; ++entry)
        *animalPackPrice(entry) = scaledPrice(entry);
    for (int index = 0; index < std::ssize(BUY_SPIN_COST); ++index)
        BUY_SPIN_COST[index] = scaledPrice(COIN_SPIN_PACKS + index);
    // Covers the rows present now; before initPowerups() there are none, and nothing is priced.
    for (int index = 0; index < std::ssize(normal_powerup_info); ++index)
        normal_powerup_info[index].price = scaledPrice(COIN_NORMAL_POWERUPS + index);
}

int* animalPackPrice(int entry) {
    constexpr int FIRST_PRICED_ROW = 1;
    const auto isIn = [entry](int first) { return entry >= first && entry < first + PRICED_ANIMAL_ROWS; };
    if (isIn(COIN_ANIMAL_SMALL_PACKS))
        return &animal_powerup_info[FIRST_PRICED_ROW + entry - COIN_ANIMAL_SMALL_PACKS].coinPrice1;
    // Entry 9, for example, is row 1 + 9 - 8 = 2.
    if (isIn(COIN_ANIMAL_BIG_PACKS))
        return &animal_powerup_info[FIRST_PRICED_ROW + entry - COIN_ANIMAL_BIG_PACKS].coinPrice2;
    return nullptr;
}

void updatePricesForLevel(int maxLevel) {
    // Integer division: with a step of 50, levels 0 to 49 give 0, level 50 gives 1 and level 120
    // gives 2.
    CLG_INDEX = maxLevel / COIN_UP_LEVELS_COUNT;
    updateCoinInfo();
}

void setPriceStep(int levels) {
    // A step of 0 would divide by zero in updatePricesForLevel().
    if (levels < 1)
        return;
    COIN_UP_LEVELS_COUNT = levels;
    updatePricesForLevel(gameState().nMaxLevel);
}
