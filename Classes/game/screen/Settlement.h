#pragma once

#include "game/board/BoardRecords.h"
#include "state/Kinds.h"

// What a finished level does to the game state. Levels are indexes on the current map.

/// How a level went.
struct LevelReport {
    int level = 0;
    bool won = false;
    int score = 0;
    int stars = 0;
    float multiplier = 1;
    int shotsLeft = 0;
    int bubblesLeft = 0;
    int popped = 0;
    int dropped = 0;
    int extraShotsBought = 0;
    /// The lives that its start took.
    int livesTaken = 0;
    bool onlyBankShots = false;
    LevelTally tally;
};

/// What the player got for it.
struct LevelRewards {
    int livesWon = 0;
    int coinsWon = 0;
    int vipPointsWon = 0;
    bool unlockNewChara = false;
};

/// Only a score above this is counted up on the result dialog, or kept as a high score.
constexpr int SMALL_SCORE = 100;

/// Writes progress, rewards, statistics and quests, reports to the host, and saves.
LevelRewards settleLevel(const LevelReport& report);
void sendMixpanelEventLevelEnd(LEVEL_PLAY_RESULT result, const LevelReport& report);
