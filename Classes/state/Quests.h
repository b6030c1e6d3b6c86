#pragma once

#include "state/Constants.h"
#include "state/Kinds.h"

#include <array>

enum QuestType : int {
    QUEST_UNDRAWN,
    QUEST_HUT_WINS,
    QUEST_SHOPPING,
    QUEST_BOOSTS,
    QUEST_CONTINUES,
    QUEST_SHOTS_LEFT,
    QUEST_WIN_STREAK,
    QUEST_CHARACTER_WINS,
    QUEST_BANK_SHOT_WINS,
    QUEST_POP_BUBBLES,
    QUEST_SAVE_ANIMALS,
    QUEST_DEFEAT_MOWS,
    QUEST_BOSS_AND_COINS,
};

enum QuestRewardType : int { QUEST_REWARD_NONE, QUEST_REWARD_COINS, QUEST_REWARD_BOOST };

constexpr int QUEST_TYPE_COUNT = QUEST_BOSS_AND_COINS;
constexpr int QUEST_LEVEL_COUNT = 3;
constexpr int QUEST_SLOT_COUNT = 4;

/// One of the player's quests.
struct tagQuest {
    int type = QUEST_UNDRAWN;
    int level = 0; ///< The difficulty, from 1.
    int target = 0;
    int param = 0; ///< The character of a QUEST_CHARACTER_WINS.
    int rewardType = QUEST_REWARD_NONE;
    int rewardItem = BOOST_NONE;
    int rewardAmount = 0;
    bool achieved = false;
    bool collected = false;

    bool isCollectable() const { return achieved && !collected; }
    bool operator==(const tagQuest&) const = default;
};

/// How far the player has come with a quest, from 0 to 100.
int questPercent(const tagQuest& quest);

/// The ranges from which a quest of one type and difficulty is drawn.
struct tagQuestInfo {
    int type;
    const char* description; ///< "%s" stands for the target, a second "%s" for the character.
    int level;
    int targetMin;
    int targetMax;
    int targetStep;
    int rewardType;
    int rewardMin;
    int rewardMax;
};

/// The progress of a quest type: `a` is the count, and `b` the character of a QUEST_CHARACTER_WINS.
struct QuestProgress {
    int a = 0;
    int b = 0;
};

/// This pair of g_QuestsProcState belongs to no type: it counts wins in the silver (a) and gold (b) huts.
constexpr int QUEST_HUT_WINS_PAIR = 0;

extern const std::array<tagQuestInfo, QUEST_TYPE_COUNT * QUEST_LEVEL_COUNT> g_QuestInfoList;

inline std::array<tagQuest, QUEST_SLOT_COUNT> g_QuestsList;

/// By QuestType, for QUEST_CONTINUES to QUEST_DEFEAT_MOWS. The other types have the counters below.
inline std::array<QuestProgress, QUEST_TYPE_COUNT + 1> g_QuestsProcState;
inline int g_QuestMushroomWins = 0; ///< In the bronze hut.
inline int g_QuestBuyLives = 0;
inline int g_QuestRaiseMaxLives = 0;
inline int g_QuestMasterNewAnimal = 0;
inline std::array<int, BOOST_SLOT_COUNT> g_QuestBoostsUsed{};
inline int g_QuestWinBoss = 0;
inline int g_QuestCoinsSpent = 0;
inline int g_QuestCoinPurchasedCnt = 0;
