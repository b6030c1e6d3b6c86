#pragma once

#include "state/Kinds.h"

#include <array>
#include <string>

enum class BossRewardKind { None, Lives, Coins, Tickets, DailySpins, AnimalPowerup, Boost };

/// Something that a boss's reward box may hold.
struct tagBMRewradInfo {
    BossRewardKind kind = BossRewardKind::None;
    BOOST_TYPE item = BOOST_NONE;
    std::string name;
    int amount = 0;
    int weight = 0;
};

/// A boss of the boss battles.
struct tagBMBossInfo {
    int id = 0;
    std::string name;
    int weight = 0;
    std::array<tagBMRewradInfo, 5> rewards;
};

constexpr int NO_BOSS = -1;

extern const std::array<tagBMBossInfo, 7> g_BMBossList;
