#pragma once

#include <array>
#include <string>

/// The weights by which the next bubble's colour is chosen while the level's completion (lc) and the
/// remaining bubbles (rb), both in percent, lie within these bands.
struct tagBubbleSpawnInfo {
    float lcMin = 0;
    float lcMax = 0;
    float rbMin = 0;
    float rbMax = 0;
    int w1 = 0;
    int w2 = 0;
    int w3 = 0;
    int w4 = 0;
};

constexpr int SPAWN_BAND_COUNT = 5;
using SpawnTable = std::array<std::array<tagBubbleSpawnInfo, SPAWN_BAND_COUNT>, SPAWN_BAND_COUNT>;

/// By completion band, then by remaining-bubble band.
extern SpawnTable g_bubble_spawn_info;

/// The names of the spawn difficulties 1 to 3.
extern const std::array<std::string, 4> spawn_alg_desc;
/// A row of spawn_alg_desc. A screen that waits for a level moves on only while it is not 0.
inline int spawn_alg_difficulty = 0;
