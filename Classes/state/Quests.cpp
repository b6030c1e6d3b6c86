/*
 * Draws the player's quests, measures their progress and marks them as achieved. The quests sit in
 * g_QuestsList and their counts in separate globals, some shared by type and some with a counter
 * of their own; progressOf hides that difference from the percentage and the achievement check.
 * refreshQuests replaces every quest except one whose reward is waiting, while checkQuestsAchieved
 * only ever sets the flag.
 */
#include "engine/core/Format.h"
#include "state/LCommon.h"
#include "state/Names.h"
#include "state/RandomDraw.h"
#include "state/Text.h"

#include <algorithm>
#include <numeric>

namespace {

bool isDrawn(const tagQuest& quest) {
    return quest.type > QUEST_UNDRAWN && quest.type <= QUEST_TYPE_COUNT && quest.level >= 1 &&
           quest.level <= QUEST_LEVEL_COUNT;
}

// The quest must have passed isDrawn, or the index can fall outside the table.
const tagQuestInfo& infoOf(const tagQuest& quest) {
    return g_QuestInfoList[(quest.type - 1) * QUEST_LEVEL_COUNT + quest.level - 1];
}

void resetCounters(int type) {
    switch (type) {
    case QUEST_HUT_WINS:
        g_QuestMushroomWins = 0;
        g_QuestsProcState[QUEST_HUT_WINS_PAIR] = {};
        break;
    case QUEST_SHOPPING:
        g_QuestBuyLives = g_QuestRaiseMaxLives = g_QuestMasterNewAnimal = 0;
        break;
    case QUEST_BOOSTS:
        g_QuestBoostsUsed = {};
        break;
    case QUEST_BOSS_AND_COINS:
        g_QuestWinBoss = g_QuestCoinsSpent = g_QuestCoinPurchasedCnt = 0;
        break;
    default:
        g_QuestsProcState.at(type) = {};
    }
}

// Four slots hold at most four of the twelve types, so the list of unused ones is not empty. The
// quest being replaced still counts as used, so its type does not come up twice running.
int drawUnusedType() {
    std::vector<int> unused;
    for (int type = 1; type <= QUEST_TYPE_COUNT; ++type) {
        if (std::ranges::count(g_QuestsList, type, &tagQuest::type) == 0)
            unused.push_back(type);
    }
    return unused[getRandRange(0, static_cast<int>(unused.size()) - 1)];
}

/// The count that a quest's target is held against.
std::int64_t progressOf(const tagQuest& quest) {
    const auto byDifficulty = [&quest](std::int64_t easy, std::int64_t medium, std::int64_t hard) {
        // Difficulties start at 1, hence the subtraction.
        return std::array{easy, medium, hard}[quest.level - 1];
    };
    switch (quest.type) {
    case QUEST_HUT_WINS: {
        const auto [silver, gold] = g_QuestsProcState[QUEST_HUT_WINS_PAIR];
        // The easy quest counts wins in any hut, the harder two only their own hut.
        return byDifficulty(std::int64_t{g_QuestMushroomWins} + silver + gold, silver, gold);
    }
    case QUEST_SHOPPING:
        return byDifficulty(g_QuestBuyLives, g_QuestRaiseMaxLives, g_QuestMasterNewAnimal);
    case QUEST_BOOSTS: {
        const std::span uses(&g_QuestBoostsUsed[FIRST_NORMAL_BOOST],
                             &g_QuestBoostsUsed[LAST_NORMAL_BOOST] + 1);
        const std::int64_t total = std::accumulate(uses.begin(), uses.end(), std::int64_t{0});
        // The hard quest asks for every boost, so the least used one decides: uses of 4, 2 and 0
        // count as 0.
        return byDifficulty(total, total, std::ranges::min(uses));
    }
    case QUEST_BOSS_AND_COINS:
        return byDifficulty(g_QuestWinBoss, g_QuestCoinsSpent, g_QuestCoinPurchasedCnt);
    default:
        return g_QuestsProcState[quest.type].a;
    }
}

} // namespace

int questPercent(const tagQuest& quest) {
    if (!isDrawn(quest) || quest.target <= 0)
        return 0;
    const std::int64_t progress = std::clamp<std::int64_t>(progressOf(quest), 0, quest.target);
    const bool isAllOrNothing = quest.type == QUEST_BOOSTS && quest.level == QUEST_LEVEL_COUNT;
    // Division rounds down, so 100 appears only when the target is reached: 45 of 200 gives 22.
    return isAllOrNothing && progress < quest.target ? 0 : static_cast<int>(progress * 100 / quest.target);
}

void LCommon::drawNewQuest(tagQuest& quest) {
    resetCounters(quest.type);

    // Built aside, because drawUnusedType still has to see the old quest in the list.
    tagQuest drawn;
    drawn.type = drawUnusedType();
    drawn.level = getRandRange(1, QUEST_LEVEL_COUNT);
    const tagQuestInfo& info = infoOf(drawn);
    // With a range of 100 to 300 and a step of 10, a draw of 237 becomes 230.
    drawn.target = getRandRange(info.targetMin, info.targetMax) / info.targetStep * info.targetStep;
    if (drawn.type == QUEST_CHARACTER_WINS)
        drawn.param = getRandRange(0, BASIC_CHARA_COUNT - 1);
    drawn.rewardType = info.rewardType;
    if (drawn.rewardType == QUEST_REWARD_BOOST)
        drawn.rewardItem = getRandRange(FIRST_NORMAL_BOOST, LAST_NORMAL_BOOST);
    drawn.rewardAmount = getRandRange(info.rewardMin, info.rewardMax);

    quest = drawn;
    // Starts the new type's count at 0 and stores its character next to it.
    g_QuestsProcState[quest.type] = {0, quest.param};
}

void LCommon::refreshQuests() {
    for (tagQuest& quest : g_QuestsList) {
        if (!quest.isCollectable())
            drawNewQuest(quest);
    }
}

void LCommon::checkQuestsAchieved() {
    for (tagQuest& quest : g_QuestsList) {
        if (isDrawn(quest) && progressOf(quest) >= quest.target)
            quest.achieved = true;
    }
}

int LCommon::collectableQuests() const {
    return static_cast<int>(std::ranges::count_if(g_QuestsList, &tagQuest::isCollectable));
}

std::string LCommon::getQuestDescription(const tagQuest& quest) {
    if (!isDrawn(quest))
        return "";
    // The param is 0 for quests without a character, so the name lookup stays valid for them.
    return engine::format(infoOf(quest).description, getDotDigit(quest.target), CHARA_NAME.at(quest.param));
}
