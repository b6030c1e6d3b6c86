// Saving and loading the state of a player who has played every level. The sandbox does not wait for the
// disk, so the save is timed without its sync. Budgets: 3 ms a save, 5 ms a load.

#include "engine/core/Clock.h"
#include "tests/support/FreshState.h"
#include "tests/support/Sandbox.h"

#include <benchmark/benchmark.h>

namespace {

LCommon& savedVeteran() {
    LCommon& state = freshGameState();
    state.setMaxLevel(LAST_REGULAR_LEVEL);
    for (int level = 0; level < REGULAR_LEVEL_COUNT; ++level) {
        for (auto& stars : state.charaStars)
            stars[level] = getRandRange(1, 3);
        state.highscores[level] = getRandRange(10'000, 500'000);
        state.levelPlayedCount[level] = getRandRange(5, 40);
        state.levelWonCount[level] = getRandRange(1, 5);
        state.levelMagicCountSpent[level] = getRandRange(0, 300);
    }
    for (tagLevelUnlockInfo& gate : state.unlockLevelInfos) {
        gate.invitedCount = gate.friendsNeeded;
        gate.invitedIds.assign(gate.friendsNeeded, "100004815162342");
    }
    state.migrateVipPointsFromLevels();
    state.refreshQuests();
    state.saveState();
    return state;
}

void saveState(benchmark::State& run) {
    const Sandbox sandbox;
    LCommon& state = savedVeteran();
    for ([[maybe_unused]] auto iteration : run)
        state.saveState();
}

/// With the reading and parsing of the file, as at a launch, after `range(0)` days away.
void loadState(benchmark::State& run) {
    const Sandbox sandbox;
    LCommon& state = savedVeteran();
    engine::clock::advance(static_cast<double>(run.range(0)) * ONEDAY);
    for ([[maybe_unused]] auto iteration : run) {
        CSaveUtil::sharedInstance()->loadData();
        state.loadState();
    }
}

} // namespace

BENCHMARK(saveState)->Unit(benchmark::kMillisecond);
BENCHMARK(loadState)->Arg(0)->Arg(3650)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
