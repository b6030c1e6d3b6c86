#pragma once

#include "state/Constants.h"

#include <array>
#include <string>

constexpr int WORLD_COUNT = 14;
/// How many levels each world of the regular map has.
inline constexpr std::array<int, WORLD_COUNT> WORLDS_LEVEL{16, 16, 16, 16, 16, 16,  32,
                                                           48, 54, 27, 43, 95, 100, 100};

constexpr int RGL_MAP_COUNT = 2;
/// How many levels each image of the regular map holds.
inline constexpr std::array<int, RGL_MAP_COUNT> RGL_MAP_LEVELS{495, 100};

inline constexpr std::array<int, 14> TUTO_LEVELS{0, 9, 19, 11, 16, 13, 20, 21, 28, 29, 34, 38, 44, 49};

int getLevelsPerWorld(int world);
int getStartLevelOfWorld(int world);
int getEndLevelOfWorld(int world);
/// The world of a level of the current map; one past the last world for a level past the last.
int getWorldByLevel(int level);

/// The image of the regular map that holds a level.
int getWorldmap(int level);
int getWorldmapStartLevel(int image);
int getWorldmapEndLevel(int image);

/// The path of a picture of the current world of the current map.
std::string WORLDIMG(const std::string& file);

bool isTutorialLevel(int level);
