#pragma once

#include "state/Constants.h"

#include <array>

/// The entries of coin_table. The first of a run of entries stands for the run.
enum CoinTableEntry : int {
    COIN_REFILL_LIVES = 0,
    COIN_INFINITE_LIVES = 1,
    COIN_ANIMAL_SMALL_PACKS = 3, ///< Rows 1 to 5 of animal_powerup_info, through animalPackPrice().
    COIN_ANIMAL_BIG_PACKS = 8,   ///< The same rows.
    COIN_SPIN_PACKS = 13,        ///< The four of BUY_SPIN_COST.
    COIN_NORMAL_POWERUPS = 17,   ///< The four of normal_powerup_info.
    COIN_GOLDEN_PASS = 29,
    COIN_QUEST_REFRESH = 30,
    COIN_GOLD_HUT = 31,
    COIN_SILVER_HUT = 32,
    COIN_BRONZE_HUT = 33,
    COIN_REFILL_TICKETS = 38,
    COIN_INFINITE_TICKETS = 39,
    COIN_INCREASE_MAX_TICKETS = 40,
    COIN_MAGIC_CHEST = 41,
};

/// The base values of the prices that grow with the player's progress.
extern std::array<int, 42> coin_table;

/// Prices rise by 5 % every so many levels. Change it with setPriceStep().
inline int COIN_UP_LEVELS_COUNT = 50;
/// How many times they have risen.
inline int CLG_INDEX = 0;

/// Recomputes every growing price from coin_table and CLG_INDEX.
void updateCoinInfo();
/// The pack price of animal_powerup_info that `entry` of coin_table sets; null for an entry of another price.
/// Entries 3 to 7 set the small packs of rows 1 to 5, entries 8 to 12 their big packs.
int* animalPackPrice(int entry);
/// Sets CLG_INDEX for a player whose highest level is `maxLevel`, and recomputes the prices.
void updatePricesForLevel(int maxLevel);
/// Sets COIN_UP_LEVELS_COUNT and recomputes the prices. A step below 1 is ignored.
void setPriceStep(int levels);

// Growing prices.
inline int REFILL_LIVE_COST = 30;
inline int INFINITE_LIVE_COST = 90;
inline int REFILL_TICKET_COST = 20;
inline int INFINITE_TICKET_COST = 60;
inline int INCREASE_MAX_TICKET_COST = 90;
inline int GOLDEN_PASS_COST = 60;
inline int QUEST_REFRESH_COST = 10;
inline int MAGIC_CHEST_OPEN_COST = 25;
inline std::array<int, 4> BUY_SPIN_COST{60, 100, 120, 150};

// Prices that only the server's settings change.
inline int RAISE_MAX_LIVE_COST_1 = 200;
inline int RAISE_MAX_LIVE_COST_2 = 300;
inline int UNLOCK_GATE_COIN_AMOUNT = 40;
inline int MUSHROOM_BRONZE_OPEN_COST = 40;
inline int MUSHROOM_SILVER_OPEN_COST = 60;
inline int MUSHROOM_GOLD_OPEN_COST = 80;

constexpr int INCREASE_REFILL_MAX_LIVE_COST = 150;
constexpr int UNLOCK_CHARA_TIER1_COIN = 105;
/// The price of completing each character's puzzle.
inline constexpr std::array<int, CHARA_COUNT> PUZZLE_PIECE_PRICE{0,   200, 150, 300, 400, 450,
                                                                 500, 550, 600, 700, 800, 900};

// What the shops give for their prices.
constexpr int INFINITE_LIVE_TIME = 2 * ONEHOUR;
constexpr int INFINITE_TICKET_TIME = 2 * ONEHOUR;
constexpr int INCREASE_MAX_LIVE_COUNT = 2;
constexpr int RAISE_MAX_LIVE_COUNT_1 = 5;
constexpr int INCREASE_MAX_TICKET_COUNT = 2;
inline constexpr std::array<int, 4> BUY_SPIN_CNT{3, 7, 10, 15};

/// An offer of more shots to a player who has run out.
struct tagExtraBubblesInfo {
    int reward1 = 0;     ///< The reward shown.
    int cnt_reward1 = 0; ///< The shots to continue with.
    int reward2 = 0;     ///< The BOOST_TYPE given with them.
    int cnt_reward2 = 0;
    int price = 0;
    int probability = 0; ///< In percent.
};

extern std::array<tagExtraBubblesInfo, 3> g_extra_bubbles_info;
/// How many of those rows are in use.
inline int EXTRA_BUBBLES_OPTION_COUNT = 3;
