#pragma once

#include <array>
#include <string>

/// What an achievement counts.
enum class AchievementType {
    LevelStars,
    WorldStars,
    CharacterUnlocked,
    BubblesPopped,
    BubblesDropped,
    GoalsReached,
    BankShotWins,
    LevelsInARow,
    SocialLogin,
    GameRated,
    AnimalsSaved,
    SpinWins,
    MowsDefeated,
    BeesSaved,
    IceBroken,
    RainbowsUsed,
    FireballsUsed,
    RenewsUsed,
    DiffusionsUsed,
    LivesHeld,
    CoinsHeld,
    CharactersUnlocked,
    SpinHeartWins,
    SpinPuzzleWins,
    SpinCoinWins,
    WorldCompleted,
};

/// An achievement as the games service lists it.
struct TAchievementItem {
    std::string title;
    std::string id;
    AchievementType type = AchievementType::LevelStars;
    int target = 0;
    int points = 1;
    bool achieved = false;
};

/// The flags are saved by position, so rows must keep their order.
extern std::array<TAchievementItem, 90> g_AchieveList;
