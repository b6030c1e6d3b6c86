#pragma once

#include "state/Bosses.h"
#include "state/Constants.h"
#include "state/Goals.h"
#include "state/Kinds.h"
#include "state/LevelTables.h"

#include <array>
#include <cstdint>
#include <vector>

/// How far the player has come on every map, and the level in play. Levels are indexes from 0.
struct ProgressFields {
    template <int Count>
    using Bytes = std::array<std::uint8_t, Count>;
    template <int Count>
    using Numbers = std::array<int, Count>;

    MapMode mapMode = MapMode::Regular;
    int curWorld = 0;    ///< Of the current level, on whichever map.
    int curWorldmap = 0; ///< The image of the regular map that is shown.

    int nCurLevel = 0;
    int nMaxLevel = 0;
    int nVipCurLevel = 0;
    int nVipMaxLevel = 0;
    int vipWorld = 0;
    int nHalloweenCurLevel = 0;
    int nHalloweenMaxLevel = 0;
    int nHalloweenValidMaxLevel = 0; ///< The highest level that the daily unlock has opened.
    int halloweenWorld = 0;
    int nXmasCurLevel = 0;
    int nXmasMaxLevel = 0;
    int nXmasValidMaxLevel = 0;
    int xmasWorld = 0;
    int nValentineCurLevel = 0;
    int nValentineMaxLevel = 0;
    int valentineWorld = 0;

    LEVEL_TYPE curLevelType = LEVEL_TYPE::FreeAnimals;
    LEVEL_PLAY_RESULT playResult = LEVEL_PLAY_RESULT::None;
    int curChara = CHARA_KALI;
    int selectedBoosts = 0; ///< Bit `1 << type` for every boost chosen.
    int levelAI = 0;        ///< The shots that the server grants for the level.
    bool isBoostUsedInLevel = false;
    int nCharaSuccessLevel = 0; ///< Wins towards the next play in the mushroom hut.
    int nFailedGameLifeTime = 0;

    int curBossId = NO_BOSS;
    int extraLevelNumber = 0; ///< The server's number for the level of the boss battle.
    bool bBattleModeActive = false;
    bool bBattleModeUnlocked = false;
    bool bBattleFirstPlay = false;
    int nLastLevelBMCompleted = 0;

    /// Per character, the stars of every regular level and, in PUZZLE_PIECE_CELL, its puzzle pieces.
    std::array<Bytes<REGULAR_LEVEL_COUNT + 1>, CHARA_COUNT> charaStars{};
    Bytes<VIP_WORLDS_LEVEL> earnedVipStars{};
    Bytes<HALLOWEEN_WORLDS_LEVEL> halloweenLevelStars{};
    Bytes<REGULAR_LEVEL_COUNT> allLevelVipPoints{};
    /// 1 for each hut level whose first win has been paid.
    Bytes<MUSHROOM_LEVEL_COUNT> hutLevelRewarded{};
    Bytes<REGULAR_LEVEL_COUNT> levelColorShift{};
    Numbers<REGULAR_LEVEL_COUNT> highscores{};
    /// Per built-in friend and character.
    std::array<Numbers<CHARA_COUNT>, LOCAL_FRIEND_COUNT> localFriendMaxLevels{};

    Numbers<REGULAR_LEVEL_COUNT> levelPlayedCount{};
    Numbers<REGULAR_LEVEL_COUNT> levelWonCount{};
    Numbers<REGULAR_LEVEL_COUNT> levelOpenSecurityMagicChest{};
    Numbers<REGULAR_LEVEL_COUNT> levelMagicCountSpent{};
    Numbers<REGULAR_LEVEL_COUNT> levelPaymentSpent{};
    Numbers<VIP_WORLDS_LEVEL> vipLevelPlayedCount{};
    Numbers<VIP_WORLDS_LEVEL> vipLevelWonCount{};
    Numbers<HALLOWEEN_WORLDS_LEVEL> halloweenLevelPlayedCount{};
    Numbers<HALLOWEEN_WORLDS_LEVEL> halloweenLevelWonCount{};
    Numbers<XMAS_WORLDS_LEVEL> xmasLevelPlayedCount{};
    Numbers<XMAS_WORLDS_LEVEL> xmasLevelWonCount{};
    Numbers<VALENTINE_WORLDS_LEVEL> valentineLevelPlayedCount{};
    Numbers<VALENTINE_WORLDS_LEVEL> valentineLevelWonCount{};

    bool isGameDataLoaded = false; ///< The metadata file was read.
    std::array<tagLevelMetaInfo, REGULAR_LEVEL_COUNT> levelMetaInfo{};
    std::vector<tagLevelInitInfo> levelInitInfos;
    std::vector<aiLevelInfo> aiLevelInfos;
    std::vector<tagLevelUnlockInfo> unlockLevelInfos; ///< In ascending order of level.

    std::uint8_t dch_lastlv = 0;              ///< The level of the last daily challenge.
    int dch_compday = 0;                      ///< The day on which it was drawn.
    Bytes<REGULAR_LEVEL_COUNT> dch_lastids{}; ///< How many of each level's daily goals were used.
    std::vector<tagDailyChallengeInfo> dailyChallengeList;
};
