#pragma once

#include <array>

constexpr int ONEMINUTE = 60;
constexpr int HALFHOUR = 1800;
constexpr int ONEHOUR = 3600;
constexpr int ONEDAY = 86400;
constexpr int ONEWEEK = 7 * ONEDAY;

constexpr int CHARA_COUNT = 12;
/// Only the first characters count for a level's best stars and are named by quests.
constexpr int BASIC_CHARA_COUNT = 5;
/// Rows of every table indexed by BOOST_TYPE; the rows past the last boost are spare, but saved.
constexpr int BOOST_SLOT_COUNT = 14;
constexpr int BUBBLE_COLOR_COUNT = 6;
constexpr int LOCAL_FRIEND_COUNT = 3;
constexpr int HUT_COUNT = 3;
constexpr int VIP_RANK_COUNT = 6;

constexpr int REGULAR_LEVEL_COUNT = 595;
constexpr int LAST_REGULAR_LEVEL = REGULAR_LEVEL_COUNT - 1;
/// The slot after the regular levels holds the level of the boss battle.
constexpr int BOSS_LEVEL_SLOT = REGULAR_LEVEL_COUNT;
/// The cell after a character's stars holds its puzzle pieces.
constexpr int PUZZLE_PIECE_CELL = REGULAR_LEVEL_COUNT;
constexpr int VIP_WORLDS_LEVEL = 180;
constexpr int MUSHROOM_LEVEL_COUNT = 300;
constexpr int HALLOWEEN_WORLDS_LEVEL = 31;
constexpr int XMAS_WORLDS_LEVEL = 30;
constexpr int VALENTINE_WORLDS_LEVEL = 30;

// A level's id, as the host and the level cache know it, is its index plus the base of its map.
constexpr int VIP_LEVEL_ID_BASE = 2000;
constexpr int MUSHROOM_LEVEL_ID_BASE = 3000;
constexpr int HALLOWEEN_LEVEL_ID_BASE = 5000;
constexpr int XMAS_LEVEL_ID_BASE = 6000;
constexpr int VALENTINE_LEVEL_ID_BASE = 7000;

constexpr int LIVE_REFILL_PERIOD = 1800;
constexpr int TICKET_REFILL_PERIOD = 1200;
constexpr int BATTLE_MODE_ACTIVE_PERIOD = ONEDAY;
constexpr int MAGIC_CHEST_DRAW_PERIOD = 2 * ONEHOUR;
constexpr int SPECIAL_SALE_PERIOD = 4 * ONEDAY;
constexpr int UNLOCK_GATE_PERIOD = ONEDAY;
constexpr int SEC_MAX_SALE_ACTIVE = 1200;

constexpr int INIT_TICKET_COUNT = 10;
/// The most daily spins, and the most ticket spins, that a player can hold.
constexpr int MAX_SPIN_COUNT = 30;
constexpr int MAX_DAILY_MESSAGES = 3;
constexpr int GOOD_EFFORT_CHEST_CNT_LOSES = 5;
constexpr bool SUPPORT_GOOD_EFFORT_CHEST = true;
constexpr bool SUPPORT_MUSHROOM_HUT = true;

/// The level after which each boost is unlocked, by BOOST_TYPE.
inline constexpr std::array<int, BOOST_SLOT_COUNT> BOOST_APPEAR_LEVEL{0,  9,  19,  29,  34,  20,  16,
                                                                      44, 11, 999, 999, 999, 999, 999};

// Built-in values that the server's settings may replace.
inline int INIT_LIVE = 5;
inline int INIT_COIN_COUNT = 20;
inline int CNT_COIN_BEAT_LEVEL = 2;
inline int MUSHROOM_UNLOCK_LEVEL = 6;
inline int BOSSMODE_FIRST_UNLOCK_LEVEL = 7;
inline int BOSSMODE_UNLOCK_LEVELS_INTERVAL = 11;
inline bool UNLOCK_GATE_ENABLE = true;
/// Levels from one gate to the next. Change it with setUnlockGateSpacing().
inline int UNLOCK_GATE_LV_COUNT = 25;

/// Sets UNLOCK_GATE_LV_COUNT for the next time the gates are built. A spacing below 1 is ignored.
void setUnlockGateSpacing(int levels);

// The player's caps, which the shops raise. They are saved with the state.
inline int MAX_LIVE = 5;
inline int MAX_TICKET = INIT_TICKET_COUNT;
