#pragma once

#include <array>
#include <cstdint>
#include <string>

enum class GoalType {
    None,
    ScoreOver,
    UnderShots,
    OneShot,
    ScoreInOneShot,
    SpinBeeOneWay, ///< Target 1 clockwise, 0 counter-clockwise.
    MultiplierOver,
    ShotsRemaining,
    SpareColor,   ///< The target is the colour.
    PopInOneShot, ///< The param is the colour.
    BankShots,    ///< Target 1 only bank shots, 0 none.
    NoPowerups,
    PopThreeColors,
    MowsOnFirstAttempt,
    ClearRowsInOneShot,
};

/// An optional extra goal of a regular level.
struct tagGoalInfo {
    std::int16_t level = 0; ///< The level's index, from 0.
    GoalType type = GoalType::None;
    std::string description;
    int target = 0;
    int param = 0;
    bool achieved = false;
};

constexpr int LEVEL_GOAL_COUNT = 75;
constexpr int FIRST_DAILY_CHALLENGE_LEVEL = 9;

/// Three goals for each of the first levels.
extern std::array<tagGoalInfo, LEVEL_GOAL_COUNT> g_GoalList;
/// The goals of the daily challenge: five rows a level, from its first level. It holds one empty goal so far.
extern std::array<tagGoalInfo, 1> g_DailyGoalList;

/// An entry of today's challenge.
struct tagDailyChallengeInfo {
    tagGoalInfo* goal = nullptr;
    std::uint8_t rewardType = 2;
    int rewardAmount = 3;
};
