#pragma once

#include "state/Goals.h"
#include "tools/drive/autoplay/Autoplayer.h"

/// One play of a level by a new player.
struct Trial {
    int seed = 1;
    /// In place of the count that the host serves.
    std::optional<int> shots;
    /// Sits through the celebration of a win, which adds to the score, until the level's goals are judged.
    bool watchesEnding = false;
    Manner manner;
};

struct Outcome : PlayResult {
    int score = 0;
    int stars = 0;
    /// On the game's clock, and of the processor's time.
    double gameSeconds = 0;
    double processorSeconds = 0;
    /// The level goals that are achieved once the ending was watched, those of earlier plays included.
    std::array<bool, LEVEL_GOAL_COUNT> goalsAchieved{};
};

/// A level that has been fetched, to be played any number of times. Each play runs in a copy of the process,
/// so it goes exactly as `level ID SEED` and `autoplay` go in a driver that has just started.
class TestedLevel {
public:
    TestedLevel(Session& launched, int levelId);

    /// Throws when the game crashes, gets stuck or misses an asset.
    Outcome play(const Trial& trial) const;

    const int id;

private:
    Session& session;
};
