/*
 * Checks the life of a quest: it is drawn from the table of quest infos, measured against global
 * counters, marked achieved, and exchanged for another. The counters live outside the quest, so an
 * exchange has to reset them along with the slot.
 */
#include "tests/state/StateTest.h"

#include <set>

using Quests = StateTest;

TEST_F(Quests, DrawsAreDistinctWithinTheirRangesAndDescribed) {
    std::set<int> rowsSeen;
    std::set<int> charactersNamed;
    for (int round = 0; round < 200; ++round) {
        // The copy serves to show that no slot gets the type it had in the previous round.
        const auto before = g_QuestsList;
        state().refreshQuests();
        std::set<int> types;
        for (int slot = 0; slot < QUEST_SLOT_COUNT; ++slot) {
            const tagQuest& quest = g_QuestsList[slot];
            // Type and level count from 1 and the table from 0, so type 1 at level 1 is row 0.
            const int row = (quest.type - 1) * QUEST_LEVEL_COUNT + quest.level - 1;
            const tagQuestInfo& info = g_QuestInfoList.at(row);
            types.insert(quest.type);
            rowsSeen.insert(row);
            ASSERT_NE(quest.type, before[slot].type);
            // A clamp that changes nothing means that the target lies within its range.
            ASSERT_EQ(quest.target, std::clamp(quest.target, info.targetMin, info.targetMax));
            ASSERT_EQ(quest.target % info.targetStep, 0);
            ASSERT_EQ(quest.rewardItem >= FIRST_NORMAL_BOOST, quest.rewardType == QUEST_REWARD_BOOST);
            // The counter record carries a copy of the quest's parameter, and a draw must keep the
            // two equal.
            ASSERT_EQ(g_QuestsProcState[quest.type].b, quest.param);
            if (quest.type == QUEST_CHARACTER_WINS)
                charactersNamed.insert(quest.param);
            else
                ASSERT_EQ(quest.param, 0);
            // A percent sign left in the text would be a placeholder that was never filled.
            ASSERT_THAT(LCommon::getQuestDescription(quest), testing::MatchesRegex("[^%]+"));
        }
        ASSERT_EQ(types.size(), 4u);
    }
    // Over 200 rounds each row of the table must turn up at least once.
    EXPECT_EQ(rowsSeen.size(), g_QuestInfoList.size());
    EXPECT_THAT(charactersNamed, testing::ElementsAre(0, 1, 2, 3, 4)) << "the first five characters";
    EXPECT_EQ(LCommon::getQuestDescription({QUEST_POP_BUBBLES, 3, 1500}), "Pop 1,500 bubbles");
    EXPECT_EQ(LCommon::getQuestDescription({}), "");
}

TEST_F(Quests, ThePercentIsTruncatedCappedAndAllOrNothingForEveryBoost) {
    g_QuestsProcState[QUEST_POP_BUBBLES].a = 3;
    // 3 of 7 is 42.86 percent and shows as 42. A target of 0 gives 0 instead of a division by
    // zero.
    EXPECT_EQ(questPercent({QUEST_POP_BUBBLES, 1, 7}), 42);
    EXPECT_EQ(questPercent({QUEST_POP_BUBBLES, 1, 2}), 100);
    EXPECT_EQ(questPercent({QUEST_POP_BUBBLES, 1, 0}), 0);
    g_QuestBoostsUsed.fill(1);
    // Half of 8 means that the filled counters add up to 4 here. At level 3 each boost needs the
    // full target, so one use out of two earns nothing.
    EXPECT_EQ(questPercent({QUEST_BOOSTS, 2, 8}), 50);
    EXPECT_EQ(questPercent({QUEST_BOOSTS, 3, 2}), 0);
}

TEST_F(Quests, EachIsAchievedByItsOwnCounterWhichAnExchangeResets) {
    // Many steps also raise a counter that must not count. In the second hut case b grows by 5,
    // which would pass the target of 2 at once if it were included, yet two steps are needed.
    const struct {
        tagQuest quest;
        std::function<void()> step;
        int steps;
    } cases[] = {
        {{QUEST_HUT_WINS, 1, 4}, [] { ++g_QuestMushroomWins, ++g_QuestsProcState[0].b; }, 2},
        {{QUEST_HUT_WINS, 2, 2}, [] { ++g_QuestsProcState[0].a, g_QuestsProcState[0].b += 5; }, 2},
        {{QUEST_SHOPPING, 2, 2}, [] { ++g_QuestRaiseMaxLives, g_QuestBuyLives += 5; }, 2},
        {{QUEST_BOOSTS, 2, 3},
         [] { state().countBoostsUsed(BOOST_RENEW), state().countBoostsUsed(BOOST_SNIPER); },
         3},
        {{QUEST_BOOSTS, 3, 1},
         [boost = 0]() mutable { state().countBoostsUsed(BOOST_RAINBOW + boost++); },
         4},
        {{QUEST_DEFEAT_MOWS, 1, 15}, [] { g_QuestsProcState[QUEST_DEFEAT_MOWS].a += 5; }, 3},
        {{QUEST_BOSS_AND_COINS, 2, 10}, [] { state().spendMagicCount(5); }, 2},
        {{QUEST_BOSS_AND_COINS, 3, 2}, [] { state().addMagicCount(15, true), state().addMagicCount(1); }, 2},
    };
    for (const auto& [quest, step, steps] : cases) {
        SCOPED_TRACE(LCommon::getQuestDescription(quest));
        // The other slots become empty quests, so at most one can be collectable.
        g_QuestsList = {quest};
        for (int done = 1; done <= steps; ++done) {
            step();
            state().checkQuestsAchieved();
            EXPECT_EQ(state().collectableQuests(), done == steps);
        }
        state().drawNewQuest(g_QuestsList[0]);
        // Putting the same quest back shows that the exchange cleared its counters: with the old
        // ones it would be achieved again.
        g_QuestsList = {quest};
        state().checkQuestsAchieved();
        EXPECT_EQ(state().collectableQuests(), 0);
    }
}

TEST_F(Quests, ARedrawKeepsOnlyRewardsThatWait) {
    state().refreshQuests();
    // Slot 1 is achieved but not yet collected, so it must stay. Slot 2 has been collected and may
    // go.
    g_QuestsList[1].achieved = g_QuestsList[2].achieved = g_QuestsList[2].collected = true;
    const auto before = g_QuestsList;
    state().refreshQuests();
    for (int slot = 0; slot < QUEST_SLOT_COUNT; ++slot)
        EXPECT_EQ(g_QuestsList[slot] == before[slot], slot == 1);
}
