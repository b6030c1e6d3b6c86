/*
 * Translates between level indexes and worlds or map images by walking lists of level counts, and
 * picks world pictures by the map mode in the game state.
 */
#include "state/Worlds.h"

#include "engine/core/Format.h"
#include "state/LCommon.h"

#include <algorithm>
#include <numeric>

using namespace engine;

namespace {

/// The levels in the first `count` stretches of a map.
int levelsIn(std::span<const int> stretches, int count) {
    // Clamping lets callers pass any number: -1 counts no levels, and a count beyond the end gives
    // the total.
    const auto first = stretches.first(std::clamp<int>(count, 0, stretches.size()));
    return std::accumulate(first.begin(), first.end(), 0);
}

/// The stretch that holds a level, or their number when the level lies beyond them.
int stretchOf(std::span<const int> stretches, int level) {
    int index = 0;
    for (const int levels : stretches) {
        if (level < levels)
            break;
        // What is left is the index within the stretches that remain: level 20 becomes 4 in world
        // 1.
        level -= levels;
        ++index;
    }
    return index;
}

} // namespace

int getLevelsPerWorld(int world) {
    return world >= 0 && world < WORLD_COUNT ? WORLDS_LEVEL[world] : 0;
}

int getStartLevelOfWorld(int world) {
    return levelsIn(WORLDS_LEVEL, world);
}

int getEndLevelOfWorld(int world) {
    // World 0 ends at 16 - 1 = 15, and a negative world gives -1.
    return levelsIn(WORLDS_LEVEL, world + 1) - 1;
}

int getWorldByLevel(int level) {
    switch (const MapMode mode = gameState().mapMode) {
    case MapMode::Vip:
    case MapMode::Halloween:
    case MapMode::Xmas:
    case MapMode::Valentine:
        // These maps count as a single world, so a level past the table gives 1.
        return level < std::ssize(levelTableOf(mode).slots) ? 0 : 1;
    default:
        return stretchOf(WORLDS_LEVEL, level);
    }
}

int getWorldmap(int level) {
    return stretchOf(RGL_MAP_LEVELS, level);
}

int getWorldmapStartLevel(int image) {
    return levelsIn(RGL_MAP_LEVELS, image);
}

int getWorldmapEndLevel(int image) {
    return levelsIn(RGL_MAP_LEVELS, image + 1) - 1;
}

std::string WORLDIMG(const std::string& file) {
    const int world = gameState().getCurWorld();
    switch (gameState().mapMode) {
    case MapMode::Vip:
        return format("Image/world/vip_w%d/%s", world, file);
    case MapMode::Halloween:
        return format("Image/world/halloween_w%d/%s", world, file);
    case MapMode::Xmas:
        return format("Image/world/xmas_w%d/%s", world, file);
    case MapMode::Valentine:
        // Only the background is Valentine's own; other pictures come from w4, whatever the
        // current world.
        return file == "world_bg.png" ? "Image/world/valentine_w0/world_bg.png"
                                      : format("Image/world/w4/%s", file);
    default:
        return format("Image/world/w%d/%s", world, file);
    }
}

bool isTutorialLevel(int level) {
    // TUTO_LEVELS is not in ascending order, so a binary search could miss entries.
    return std::ranges::find(TUTO_LEVELS, level) != TUTO_LEVELS.end();
}
