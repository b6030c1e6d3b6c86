#pragma once

#include "state/Goals.h"

#include <array>
#include <span>
#include <vector>

// How the goals of the first levels are judged at the end of a play. The game screen gathers the play.

/// The goals' colours are the bubbles' own: 1 purple to 6 red, and 7 for any.
constexpr int GOAL_COLOR_COUNT = 6;
constexpr int ANY_GOAL_COLOR = 7;
/// The targets of SpinBeeOneWay and BankShots that ask for the one way and for bank shots alone.
constexpr int CLOCKWISE = 1;
constexpr int ONLY_BANK_SHOTS = 1;

/// What one shot did, from its launch until the next bubble may come.
struct GoalShot {
    int score = 0;
    /// Bubbles popped by colour, of the kinds that match by colour: plain ones, animals, zombies and colour
    /// changers. Entry 0 is not used.
    std::array<int, GOAL_COLOR_COUNT + 1> popped{};
    /// Bubbles of any kind popped, the shot's own included.
    int poppedInAll = 0;
    /// Rows that held bubbles when the shot left and hold none now.
    int rowsCleared = 0;
    /// It touched a mow and defeated none.
    bool missedMow = false;
};

/// What the goals are judged on. A bank shot bounced before it landed.
struct GoalPlay {
    int shots = 0;
    int bestShotScore = 0;
    /// The most popped in one shot, by colour, with ANY_GOAL_COLOR for bubbles of any kind.
    std::array<int, ANY_GOAL_COLOR + 1> mostPoppedInOneShot{};
    std::array<bool, GOAL_COLOR_COUNT + 1> colorPopped{};
    int mostColorsInOneShot = 0;
    int mostRowsCleared = 0;
    /// The highest that the multiplier went, which may be in the middle of a shot's pops.
    float bestMultiplier = 1;
    bool beeTurnedClockwise = false;
    bool beeTurnedCounterClockwise = false;
    bool missedMow = false;
    /// The player switched on a power-up or used a boost; those that come free with the level do not count.
    bool usedPowerup = false;
    bool onlyBankShots = true;
    bool onlyDirectShots = true;

    // Known at the end.
    bool won = false;
    int score = 0;
    int shotsLeft = 0;
};

void addShot(GoalPlay& play, const GoalShot& shot);
bool isGoalMet(const tagGoalInfo& goal, const GoalPlay& play);
/// Marks as achieved the goals of `level`, an index from 0, that the play met, if it won the level. An
/// achieved goal stays so.
/// Returns the goals newly achieved.
std::vector<const tagGoalInfo*> achieveLevelGoals(std::span<tagGoalInfo> goals, int level,
                                                  const GoalPlay& play);
