#pragma once

#include "engine/core/Geometry.h"
#include "state/Constants.h"
#include "state/Worlds.h"

#include <array>

/// Where a level stands on its map image: the centre of its button, then, on the regular map, three
/// anchors for avatars (the player's first).
using LevelPosRow = std::array<engine::Vec2, 4>;

/// The height at which each world's scenery begins. The last world has the second map image to itself.
inline constexpr std::array<int, WORLD_COUNT> WORLD_MAP_BOTTOM{0,    1280,  2048,  3072,  4096,  5120,  6144,
                                                               8448, 12800, 17408, 19712, 25728, 33920, 0};

extern const std::array<LevelPosRow, REGULAR_LEVEL_COUNT> LEVEL_POS;
extern const std::array<LevelPosRow, VIP_WORLDS_LEVEL> VIP_LEVEL_POS;
extern const std::array<LevelPosRow, HALLOWEEN_WORLDS_LEVEL> HALLOWEEN_LEVEL_POS;
extern const std::array<LevelPosRow, XMAS_WORLDS_LEVEL> XMAS_LEVEL_POS;
extern const std::array<LevelPosRow, VALENTINE_WORLDS_LEVEL> VALENTINE_LEVEL_POS;

// The centre of a level's button. An index off the map gives the nearest level's.
engine::Vec2 getLevelPos(int index);
engine::Vec2 getVipLevelPos(int index);
engine::Vec2 getHalloweenLevelPos(int index);
engine::Vec2 getXmasLevelPos(int index);
engine::Vec2 getValentineLevelPos(int index);
