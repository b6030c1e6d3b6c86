#include "tools/levels/play/Difficulty.h"

#include "services/LevelCatalogue.h"

#include <array>
#include <cmath>

namespace {

constexpr int BEGINNER_LEVELS = 10;
/// The height of each level of a wave. With this length no crest falls on a level that teaches something.
constexpr std::array WAVE = {0.15, 0.35, 0.5, 0.45, 0.65, 1.0};
/// The height of the crests at the start of a map. They reach 1 at its end, and rise fastest at first.
constexpr double FIRST_CREST = 0.55;

constexpr std::array HUT_PRESSURES = {0.15, 0.3, 0.45};
constexpr double FIRST_BOSS_PRESSURE = 0.3;
constexpr double PRESSURE_PER_BOSS = 0.07;

Difficulty onWaves(int index, int count) {
    const double crest = std::lerp(FIRST_CREST, 1.0, std::sqrt(static_cast<double>(index) / count));
    const std::size_t phase = index % WAVE.size();
    return {crest * WAVE[phase], phase + 1 == WAVE.size()};
}

Difficulty onRegularMap(int index) {
    if (index < BEGINNER_LEVELS)
        return {};
    const int pastBeginning = index - BEGINNER_LEVELS;
    const Difficulty wave = onWaves(pastBeginning, catalogue::REGULAR.count - BEGINNER_LEVELS);
    const bool isFirstWave = pastBeginning < std::ssize(WAVE);
    return isFirstWave ? Difficulty{wave.pressure / 2} : wave;
}

} // namespace

Difficulty difficultyOf(int levelId) {
    using namespace catalogue;
    const IdRange map = rangeOf(levelId).value();
    const int index = levelId - map.first;
    if (REGULAR.contains(levelId))
        return onRegularMap(index);
    if (HUT.contains(levelId))
        return {HUT_PRESSURES.at(index * HUT_PRESSURES.size() / HUT.count)};
    if (BOSS.contains(levelId))
        return {FIRST_BOSS_PRESSURE + PRESSURE_PER_BOSS * index};
    return onWaves(index, map.count);
}
