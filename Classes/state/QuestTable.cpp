/*
 * Holds the ranges that LCommon::drawNewQuest draws a quest from, and the texts that
 * getQuestDescription fills in. Rows are found by position, not by searching: infoOf computes
 * (type - 1) * 3 + level - 1, so each type needs its three difficulties in order, and the types
 * must follow QuestType. QUEST_BOOSTS at difficulty 2 gives (3 - 1) * 3 + 2 - 1 = 7, the eighth
 * row. A drawn target is rounded down to a multiple of the step, so each least target is itself a
 * multiple of its step; otherwise a draw could end below it.
 */
#include "state/Quests.h"

namespace {

// For coins the last two columns bound the number of coins. Rows that spell their number out, such
// as "Use continue twice", have that number as both least and most target, so text and target must
// be changed together.
constexpr QuestRewardType COINS = QUEST_REWARD_COINS;
// A boost row does not say which boost is given: drawNewQuest picks one of the normal boosts, and
// the last two columns bound how many.
constexpr QuestRewardType BOOST = QUEST_REWARD_BOOST;

} // namespace

// Type, description, difficulty; the target's least, most and step; the reward, its least and most.
const std::array<tagQuestInfo, QUEST_TYPE_COUNT * QUEST_LEVEL_COUNT> g_QuestInfoList{{
    {QUEST_HUT_WINS, "Win %s mushroom hut levels", 1, 3, 3, 1, COINS, 1, 1},
    {QUEST_HUT_WINS, "Win %s silver mushroom hut levels", 2, 2, 2, 1, COINS, 2, 2},
    {QUEST_HUT_WINS, "Win %s gold mushroom hut levels", 3, 2, 2, 1, BOOST, 1, 1},
    {QUEST_SHOPPING, "Buy lives", 1, 1, 1, 1, COINS, 2, 2},
    {QUEST_SHOPPING, "Raise your life max", 2, 1, 1, 1, COINS, 5, 5},
    {QUEST_SHOPPING, "Master a new animal", 3, 1, 1, 1, COINS, 5, 5},
    {QUEST_BOOSTS, "Use %s boosts", 1, 1, 2, 1, COINS, 1, 1},
    {QUEST_BOOSTS, "Use %s boosts", 2, 3, 4, 1, COINS, 2, 2},
    {QUEST_BOOSTS, "Use %s of every boost", 3, 1, 1, 1, BOOST, 1, 1},
    {QUEST_CONTINUES, "Use continue once", 1, 1, 1, 1, COINS, 1, 1},
    {QUEST_CONTINUES, "Use continue twice", 2, 2, 2, 1, COINS, 2, 2},
    {QUEST_CONTINUES, "Use continue 3 times", 3, 3, 3, 1, BOOST, 1, 1},
    {QUEST_SHOTS_LEFT, "Win a level with %s shots remaining", 1, 10, 14, 1, COINS, 2, 2},
    {QUEST_SHOTS_LEFT, "Win a level with %s shots remaining", 2, 15, 19, 1, COINS, 3, 4},
    {QUEST_SHOTS_LEFT, "Win a level with %s shots remaining", 3, 20, 30, 1, BOOST, 1, 1},
    {QUEST_WIN_STREAK, "Defeat %s levels in a row without losing a life", 1, 2, 3, 1, COINS, 2, 3},
    {QUEST_WIN_STREAK, "Defeat %s levels in a row without losing a life", 2, 4, 5, 1, COINS, 4, 5},
    {QUEST_WIN_STREAK, "Defeat %s levels in a row without losing a life", 3, 5, 6, 1, BOOST, 1, 1},
    {QUEST_CHARACTER_WINS, "Win %s levels with %s", 1, 2, 3, 1, COINS, 2, 3},
    {QUEST_CHARACTER_WINS, "Win %s levels with %s", 2, 4, 5, 1, COINS, 4, 5},
    {QUEST_CHARACTER_WINS, "Win %s levels with %s", 3, 6, 7, 1, BOOST, 1, 1},
    {QUEST_BANK_SHOT_WINS, "Win %s levels using only bank shots", 1, 1, 2, 1, COINS, 2, 2},
    {QUEST_BANK_SHOT_WINS, "Win %s levels using only bank shots", 2, 2, 3, 1, COINS, 3, 4},
    {QUEST_BANK_SHOT_WINS, "Win %s levels using only bank shots", 3, 3, 4, 1, BOOST, 1, 1},
    {QUEST_POP_BUBBLES, "Pop %s bubbles", 1, 100, 300, 10, COINS, 3, 3},
    {QUEST_POP_BUBBLES, "Pop %s bubbles", 2, 350, 600, 10, COINS, 4, 5},
    {QUEST_POP_BUBBLES, "Pop %s bubbles", 3, 700, 1500, 100, BOOST, 2, 2},
    {QUEST_SAVE_ANIMALS, "Save %s animal friends", 1, 10, 30, 5, COINS, 3, 3},
    {QUEST_SAVE_ANIMALS, "Save %s animal friends", 2, 30, 60, 10, COINS, 4, 5},
    {QUEST_SAVE_ANIMALS, "Save %s animal friends", 3, 60, 90, 10, BOOST, 2, 2},
    {QUEST_DEFEAT_MOWS, "Defeat %s mows", 1, 15, 45, 5, COINS, 4, 4},
    {QUEST_DEFEAT_MOWS, "Defeat %s mows", 2, 50, 80, 10, COINS, 6, 8},
    {QUEST_DEFEAT_MOWS, "Defeat %s mows", 3, 90, 120, 10, BOOST, 2, 2},
    {QUEST_BOSS_AND_COINS, "Defeat daily boss", 1, 1, 1, 1, COINS, 1, 1},
    {QUEST_BOSS_AND_COINS, "spend %s coins", 2, 10, 30, 1, COINS, 2, 2},
    {QUEST_BOSS_AND_COINS, "make any coin purchase", 3, 1, 1, 1, BOOST, 1, 1},
}};
