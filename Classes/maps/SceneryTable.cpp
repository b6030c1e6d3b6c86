/*
 * Holds the scenery of each map as constant tables and hands them out as spans. The arrays stay
 * private to this file, and other code reaches them through the names that the header declares.
 */
#include "maps/SceneryTable.h"

#include "state/LevelPositions.h"

namespace {

// Rows run from the bottom of the map upwards, and each stretch ends where the next one begins, so
// their order matters.
constexpr SceneryStretch FIRST_IMAGE[] = {
    {"w0", WORLD_MAP_BOTTOM[0], {255, 236, 190}, {217, 171, 107}},
    {"w1", WORLD_MAP_BOTTOM[1], {164, 214, 250}, {96, 156, 218}},
    {"w2", WORLD_MAP_BOTTOM[2], {255, 243, 214}, {205, 143, 78}},
    {"w3", WORLD_MAP_BOTTOM[3], {214, 178, 160}, {92, 52, 58}},
    {"w4", WORLD_MAP_BOTTOM[4], {255, 240, 232}, {222, 150, 160}},
    {"w5", WORLD_MAP_BOTTOM[5], {176, 164, 240}, {98, 78, 190}},
    {"w6", WORLD_MAP_BOTTOM[6], {150, 190, 214}, {58, 88, 136}},
    {"w7", WORLD_MAP_BOTTOM[7], {232, 212, 156}, {146, 116, 66}},
    {"w8", WORLD_MAP_BOTTOM[8], {255, 246, 228}, {226, 124, 168}},
    {"w9", WORLD_MAP_BOTTOM[9], {236, 190, 132}, {176, 120, 66}},
    {"w10", WORLD_MAP_BOTTOM[10], {255, 255, 255}, {240, 178, 220}},
    {"w11", WORLD_MAP_BOTTOM[11], {255, 236, 190}, {217, 151, 107}},
    {"w12", WORLD_MAP_BOTTOM[12], {240, 208, 150}, {160, 108, 60}},
};
// The index goes on from the first image's 12 rather than starting again at 0.
constexpr SceneryStretch SECOND_IMAGE[] = {{"w13", WORLD_MAP_BOTTOM[13], {255, 240, 226}, {140, 104, 184}}};
// A single stretch from 0 covers its map alone.
constexpr SceneryStretch VIP[] = {{"vip", 0, {255, 226, 130}, {201, 132, 20}}};
constexpr SceneryStretch HALLOWEEN[] = {{"halloween", 0, {196, 164, 206}, {70, 44, 98}}};
constexpr SceneryStretch XMAS[] = {{"xmas", 0, {255, 243, 222}, {222, 92, 104}}};
constexpr SceneryStretch VALENTINE[] = {{"valentine", 0, {255, 244, 240}, {232, 128, 164}}};

} // namespace

// The spans own nothing, but their arrays live as long as the program. Being constinit, they are
// ready before any dynamic initialisation could read them.
constinit const Scenery FIRST_IMAGE_SCENERY = FIRST_IMAGE;
constinit const Scenery SECOND_IMAGE_SCENERY = SECOND_IMAGE;
constinit const Scenery VIP_SCENERY = VIP;
constinit const Scenery HALLOWEEN_SCENERY = HALLOWEEN;
constinit const Scenery XMAS_SCENERY = XMAS;
constinit const Scenery VALENTINE_SCENERY = VALENTINE;
