/*
 * Checks what settleLevel pays and records when a level ends, and which offer follows a loss. The
 * fixture's play sets the current map in the shared state and settles one level; tests then read
 * the returned rewards and the state's counters. The map is not part of what settleLevel is given,
 * so mapMode must be right before each settling and before lookups such as stars or playedCounts.
 * Counters carry over from one play to the next within a test.
 */
#include "game/screen/Settlement.h"

#include "game/screen/MapProgress.h"
#include "tests/support/BareApp.h"

#include <gtest/gtest.h>

namespace {

class Settlement : public testing::Test {
protected:
    // A win comes with 2 stars and a loss with 0. livesTaken is what starting the level cost, of
    // which a win may give some back.
    LevelRewards play(MapMode map, int level, bool won, int livesTaken = 1) {
        state.mapMode = map;
        return settleLevel({.level = level,
                            .won = won,
                            .score = 9000,
                            .stars = won ? 2 : 0,
                            .livesTaken = livesTaken,
                            .tally = tally});
    }

    BareApp app;
    LCommon& state = freshGameState();
    LevelTally tally;
};

TEST_F(Settlement, OnlyTheFirstWinOfALevelIsRewarded) {
    state.nHalloweenValidMaxLevel = 5;
    for (const MapMode map :
         {MapMode::Regular, MapMode::Vip, MapMode::Halloween, MapMode::Xmas, MapMode::Valentine}) {
        SCOPED_TRACE(toIndex(map));
        const int coins = state.magicCount;
        EXPECT_EQ(play(map, 0, true).coinsWon, 2);
        play(map, 0, false);
        const LevelRewards again = play(map, 0, true);
        EXPECT_EQ(again.coinsWon + again.vipPointsWon, 0);
        EXPECT_EQ(state.magicCount, coins + 2);
        EXPECT_EQ(highestLevelOfMap(), 1);
    }
}

TEST_F(Settlement, AMapWithStarsOfItsOwnPaysUntilTheLevelsStarIsEarned) {
    state.nHalloweenValidMaxLevel = 5;
    const struct {
        MapMode map;
        int vipPoints;
    } cases[] = {{MapMode::Vip, 2}, {MapMode::Halloween, vipPointByLevel(0)}};
    for (const auto& each : cases) {
        SCOPED_TRACE(toIndex(each.map));
        state.mapMode = each.map;
        // The same level is won three times. With 0 stars it pays and leaves no star, so the win
        // with 1 star pays again; from then on the level has a star, and the win with 3 brings
        // nothing.
        for (const auto& [stars, coins] : {std::pair{0, 2}, {1, 2}, {3, 0}}) {
            const int vipPoints = state.getMyVipPoint();
            const LevelRewards rewards = settleLevel({.won = true, .score = 50, .stars = stars});
            EXPECT_EQ(rewards.coinsWon, coins);
            EXPECT_EQ(rewards.vipPointsWon, coins > 0 ? each.vipPoints : 0);
            EXPECT_EQ(state.getMyVipPoint(), vipPoints + rewards.vipPointsWon);
        }
    }
}

TEST_F(Settlement, AHutLevelPaysForItsFirstWinOnlyEvenAfterARestart) {
    EXPECT_EQ(play(MapMode::MushroomHut, 299, true).coinsWon, CNT_COIN_BEAT_LEVEL);
    // Empties the record in memory and reloads. The test makes no saving call, so the refusal of a
    // second payment shows that settling the win also stored it. Level 7 still pays, so the record
    // is kept per level.
    state.hutLevelRewarded = {};
    state.loadState();
    EXPECT_EQ(play(MapMode::MushroomHut, 299, true).coinsWon, 0);
    EXPECT_EQ(play(MapMode::MushroomHut, 7, true).coinsWon, CNT_COIN_BEAT_LEVEL);
}

TEST_F(Settlement, OtherMapsLeaveTheRegularLevelOfThatIndexAlone) {
    // An index at which a regular win also sets isJackpotRewardPending, so the flag can betray a
    // win counted on the wrong map.
    constexpr int LEVEL = 14;
    for (const MapMode map : {MapMode::Vip, MapMode::MushroomHut, MapMode::Halloween, MapMode::Xmas,
                              MapMode::Valentine, MapMode::BossBattle})
        play(map, LEVEL, true);
    state.mapMode = MapMode::Regular;
    EXPECT_EQ(state.stars(LEVEL), 0);
    EXPECT_EQ(state.highscores[LEVEL], 0);
    EXPECT_EQ(state.allLevelVipPoints[LEVEL], 0);
    EXPECT_EQ(state.levelWonCount[LEVEL], 0);
    EXPECT_EQ(state.nMaxLevel, 0);
    EXPECT_FALSE(state.isJackpotRewardPending);

    play(MapMode::Regular, LEVEL, true);
    EXPECT_EQ(state.stars(LEVEL), 2);
    EXPECT_EQ(state.highscores[LEVEL], 9000);
    EXPECT_TRUE(state.isJackpotRewardPending);
}

// The loss is settled with 0 stars and must not overwrite the 2 stored by the win.
TEST_F(Settlement, ALossErasesNoStars) {
    for (const MapMode map : {MapMode::Vip, MapMode::Halloween}) {
        play(map, 0, true);
        play(map, 0, false);
        EXPECT_EQ(state.stars(0), 2);
    }
}

TEST_F(Settlement, CollectedItemsArePaidOnlyForAWin) {
    tally = {.coinsCollected = 3, .livesCollected = 2, .boostIconsCollected = {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    state.liveCount = state.magicCount = 0;
    play(MapMode::MushroomHut, 0, false);
    EXPECT_EQ(state.liveCount + state.magicCount + state.boostCount[BOOST_SNIPER], 0);

    play(MapMode::MushroomHut, 0, true);
    // Two lives collected, plus the one that play passes as taken.
    EXPECT_EQ(state.liveCount, 3);
    EXPECT_EQ(state.magicCount, 3 + CNT_COIN_BEAT_LEVEL);
    // The icon counts fill the slots from 1 on: the first goes to slot 1 and the ninth to slot 9,
    // and slot 0 stays empty.
    EXPECT_EQ(state.boostCount, (std::array<int, BOOST_SLOT_COUNT>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// A hut costs two lives but a win gives back one: 4 - 2 + 1 = 3. While lives are unlimited,
// takeLives takes none, and the win must then give none, or the count would grow with each level
// won.
TEST_F(Settlement, AWinGivesBackTheLifeThatItsStartTook) {
    const struct {
        MapMode map;
        int livesCost;
        bool isUnlimited;
        int livesAtStart;
        int livesAfterWin;
    } cases[] = {
        {MapMode::Regular, 1, false, 3, 3},
        {MapMode::Regular, 1, true, MAX_LIVE, MAX_LIVE},
        {MapMode::MushroomHut, 2, false, 4, 3},
        {MapMode::MushroomHut, 2, true, 4, 4},
    };
    for (const auto& [map, livesCost, isUnlimited, livesAtStart, livesAfterWin] : cases) {
        SCOPED_TRACE(testing::Message() << toIndex(map) << (isUnlimited ? " unlimited" : ""));
        state.specialBonusSec = isUnlimited ? ONEHOUR : 0;
        state.liveCount = livesAtStart;
        const int taken = state.takeLives(livesCost);
        EXPECT_EQ(taken, isUnlimited ? 0 : livesCost);
        EXPECT_EQ(play(map, 0, true, taken).livesWon, isUnlimited ? 0 : 1);
        EXPECT_EQ(state.liveCount, livesAfterWin);
    }
}

TEST_F(Settlement, AHutWinNeverReplacesAChest) {
    state.curMushroomHut = HUT_SILVER;
    play(MapMode::MushroomHut, 100, true);
    EXPECT_EQ(state.newChestSlot, 0);
    state.curMushroomHut = HUT_GOLD;
    play(MapMode::MushroomHut, 200, true);
    // The second win finds the first chest in place: newChestSlot is -1 because no chest was
    // given, and the silver one is still in front.
    EXPECT_EQ(state.newChestSlot, -1);
    EXPECT_EQ(state.mushroomChests.front().type, HUT_SILVER);
}

TEST_F(Settlement, AHutWinCountsForTheQuestsOfItsOwnHut) {
    // The second number selects the hut, with 1 for any, 2 for silver and 3 for gold; the third is
    // how many wins are wanted. One win of 3 gives 33 percent, one of 2 gives 50.
    const tagQuest anyHut{QUEST_HUT_WINS, 1, 3};
    const tagQuest silverHut{QUEST_HUT_WINS, 2, 2};
    const tagQuest goldHut{QUEST_HUT_WINS, 3, 2};
    const struct {
        HutTier hut;
        int silverPercent;
        int goldPercent;
    } cases[] = {{HUT_BRONZE, 0, 0}, {HUT_SILVER, 50, 0}, {HUT_GOLD, 0, 50}};
    for (const auto& [hut, silverPercent, goldPercent] : cases) {
        SCOPED_TRACE(hut);
        // Both records outlive a pass, so they are cleared to let each hut start from no wins.
        g_QuestMushroomWins = 0;
        g_QuestsProcState[QUEST_HUT_WINS_PAIR] = {};
        state.curMushroomHut = hut;
        play(MapMode::MushroomHut, 0, true);
        EXPECT_EQ(questPercent(anyHut), 33);
        EXPECT_EQ(questPercent(silverHut), silverPercent);
        EXPECT_EQ(questPercent(goldHut), goldPercent);
    }
    play(MapMode::MushroomHut, 0, false);
    EXPECT_EQ(questPercent(goldHut), 50);
}

// Level 2 lies below the newest, 3, so the 5 seconds stay as they are; winning 3 sets a full day.
TEST_F(Settlement, WinningTheNewestChristmasLevelRestartsTheDailyUnlock) {
    state.nXmasMaxLevel = 3;
    state.xmasUnlockSecLeft = 5;
    play(MapMode::Xmas, 2, true);
    EXPECT_EQ(state.xmasUnlockSecLeft, 5);
    play(MapMode::Xmas, 3, true);
    EXPECT_EQ(state.xmasUnlockSecLeft, ONEDAY);
}

TEST_F(Settlement, NewLevelsEarnHutPlaysAndBossBattles) {
    state.isTriggerDailyBonus = false;
    state.cntMushroomPlay = 0;
    // Seven wins but five different levels: the repeats of 4 and 0 must not count toward the hut
    // play that level 5 then brings.
    for (const int level : {0, 1, 2, 3, 4, 4, 0})
        play(MapMode::Regular, level, true);
    EXPECT_EQ(state.cntMushroomPlay, 0);
    play(MapMode::Regular, 5, true);
    EXPECT_EQ(state.cntMushroomPlay, 1);

    play(MapMode::Regular, 6, true);
    EXPECT_FALSE(state.bBattleModeActive);
    play(MapMode::Regular, 7, true);
    EXPECT_TRUE(state.bBattleModeActive);

    state.bBattleModeActive = false;
    // With 8 noted here, 17 is one short, and 18, ten further on, turns the battle on.
    state.nLastLevelBMCompleted = 8;
    play(MapMode::Regular, 17, true);
    EXPECT_FALSE(state.bBattleModeActive);
    play(MapMode::Regular, 18, true);
    EXPECT_TRUE(state.bBattleModeActive);
}

TEST_F(Settlement, TheOfferAfterALossFollowsTheFailures) {
    const struct {
        MapMode map;
        int onLevel;
        int inAll;
        LossOffer offer;
    } cases[] = {
        {MapMode::Regular, 3, 4, LossOffer::ExtraShots},
        {MapMode::Regular, 4, 0, LossOffer::ExtraShots},
        {MapMode::Regular, 6, 5, LossOffer::GoldenPass},
        {MapMode::Vip, 9, 0, LossOffer::GoldenPass},
        {MapMode::Regular, 7, 5, LossOffer::GoodEffortChest},
        {MapMode::BossBattle, 6, 5, LossOffer::ExtraShots},
    };
    for (const auto& [map, onLevel, inAll, offer] : cases) {
        state.mapMode = map;
        // The failures on a level are its plays less its wins, so one win is added to both counts
        // to show that it is left out.
        state.playedCounts()[0] = onLevel + 1;
        state.wonCounts()[0] = 1;
        state.nFailedGameLifeTime = inAll;
        EXPECT_EQ(offerAfterLoss(0, false), offer) << onLevel << " of " << inAll;
    }
}

TEST_F(Settlement, TheGoldenPassIsOfferedOnlyWhereItOpensALevel) {
    constexpr int LAST_HALLOWEEN_LEVEL = 30;
    // The pass needs a next level that exists and is still closed: 593 can open 594, but nothing
    // follows 594, and a loss on 5 with 9 already reached has nothing to open. Halloween is also
    // bounded by the levels on offer: with 5 on offer, 4 qualifies and 5 does not.
    const struct {
        MapMode map;
        int level;
        int highest;
        int halloweenOnOffer;
        bool isOffered;
    } cases[] = {
        {MapMode::Regular, 593, 593, 0, true},
        {MapMode::Regular, 594, 594, 0, false},
        {MapMode::Regular, 5, 9, 0, false},
        {MapMode::Vip, 178, 178, 0, true},
        {MapMode::Vip, 179, 179, 0, false},
        {MapMode::Halloween, 4, 4, 5, true},
        {MapMode::Halloween, 5, 5, 5, false},
        {MapMode::Halloween, LAST_HALLOWEEN_LEVEL, LAST_HALLOWEEN_LEVEL, LAST_HALLOWEEN_LEVEL, false},
        {MapMode::Xmas, 28, 28, 0, true},
        {MapMode::Xmas, 29, 29, 0, false},
        {MapMode::Valentine, 28, 28, 0, true},
        {MapMode::Valentine, 29, 29, 0, false},
    };
    for (const auto& [map, level, highest, halloweenOnOffer, isOffered] : cases) {
        SCOPED_TRACE(testing::Message() << toIndex(map) << " level " << level);
        state.mapMode = map;
        state.nMaxLevel = state.nVipMaxLevel = state.nHalloweenMaxLevel = highest;
        state.nXmasMaxLevel = state.nValentineMaxLevel = highest;
        state.nHalloweenValidMaxLevel = halloweenOnOffer;
        // Six failures suffice for the pass, so the level and its map alone decide the outcome.
        state.playedCounts()[level] = 6;
        state.nFailedGameLifeTime = 0;
        EXPECT_EQ(offerAfterLoss(level, false), isOffered ? LossOffer::GoldenPass : LossOffer::ExtraShots);
    }
}

} // namespace
