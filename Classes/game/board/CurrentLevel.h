#pragma once

#include "state/Kinds.h"

#include <cstdint>
#include <span>

// What the game state says about the level that is being played.

bool isCurrentLevelLoaded();
/// The data of the current level of the current map; empty while it has not arrived.
std::span<const std::uint8_t> currentLevelBytes();

/// The shots that the server grants, and those that the chosen character adds.
int currentLevelShots();

struct PlayRecord {
    int played = 0;
    int won = 0;
};

/// Of the current level of a map. A boss battle and the hut keep none, and get the regular map's.
PlayRecord currentPlayRecord(MapMode mode);
