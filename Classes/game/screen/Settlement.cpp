/*
 * Turns the report of a finished level into lasting progress: wins, stars, coins, points, boosts,
 * lives, quests and statistics. settleLevel() is the entry and changes the shared game state step
 * by step, while the rewards struct gathers what the result screen will show. The order matters,
 * because later steps read what earlier ones wrote: the win is recorded first, the first-win
 * payment looks at that record, the quests are checked after their counters move, and the state is
 * saved last. Levels count from 0, so the event texts and last-level records add 1.
 */
#include "game/screen/Settlement.h"

#include "app/AppShell.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "game/screen/MapProgress.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

// Counted from 0, so this is the fifteenth level.
constexpr int JACKPOT_OPENING_LEVEL = 14;
constexpr int VIP_LEVEL_REWARD = 2;
constexpr int LOGIN_BONUS_LEVELS = 3;
/// On this level every character needs as many wins for a hut play as Kali does.
constexpr int LENT_CHARACTER_LEVEL = 2;
constexpr int KALI_WINS_PER_HUT_PLAY = 6;

int now() {
    return static_cast<int>(clock::nowSeconds());
}

bool countsTowardsHutPlay(const LCommon& state, int level) {
    if (state.mapMode == MapMode::BossBattle)
        return true;
    if (state.mapMode == MapMode::MushroomHut)
        return false;
    // cntCharaLoginBonus rises at the end of settleLevel(), so it is the first level played under
    // the daily bonus that is left out.
    if (state.mapMode == MapMode::Regular && state.isTriggerDailyBonus && state.cntCharaLoginBonus == 0)
        return false;
    // A level below the highest one has been won before, so playing it again earns nothing.
    return level == highestLevelOfMap();
}

/// Every few new levels won earn a play in the mushroom hut. To be called before the next level opens.
void calcCharacterExp(LCommon& state, int level) {
    // A character with a rate of 0 would otherwise bring a division by zero below.
    const int ownRate = std::max(1, state.characters.at(state.curChara).mushroomPlay);
    const int winsPerPlay = level == LENT_CHARACTER_LEVEL ? KALI_WINS_PER_HUT_PLAY : ownRate;
    // Wins that do not fill a play are carried over. 3 carried wins and this one make one play
    // with 0 left at a rate of 4, but no play and 4 left at a rate of 6. A win that does not count
    // can still turn carried wins into a play, if the rate has become lower.
    const int wins = state.nCharaSuccessLevel + (countsTowardsHutPlay(state, level) ? 1 : 0);
    state.cntMushroomPlay += wins / winsPerPlay;
    state.nCharaSuccessLevel = wins % winsPerPlay;
}

void payCoins(LCommon& state, int coins, LevelRewards& rewards) {
    // Added and not set, because one win can pay twice: for the coins collected and for beating
    // the level.
    rewards.coinsWon += coins;
    state.addMagicCount(coins);
    state.totalCoinsWonLevels += coins;
    state.addItemsWonToHistory(SOURCE_GAME_PLAY, WON_COINS, coins);
}

/// The life spent on the level comes back, if one was taken.
void payCollectedItems(LCommon& state, const LevelReport& report, LevelRewards& rewards) {
    constexpr int LIFE_SPENT_ON_LEVEL = 1;
    const LevelTally& tally = report.tally;
    // Two lives collected and three taken give 2 + 1 = 3. The player receives them in
    // settleLevel(), so they must not be added here too. The history notes just the collected
    // ones.
    rewards.livesWon = tally.livesCollected + std::min(report.livesTaken, LIFE_SPENT_ON_LEVEL);
    state.addItemsWonToHistory(SOURCE_GAME_PLAY, WON_LIVES, tally.livesCollected);
    payCoins(state, tally.coinsCollected, rewards);
    for (int type = FIRST_ANIMAL_BOOST; type <= LAST_NORMAL_BOOST; ++type) {
        // Boost types start at 1 and the tally at 0, so type 3 is found at index 2.
        const int count = tally.boostIconsCollected.at(type - 1);
        addSaturating(state.boostCount[type], count);
        state.addItemsWonToHistory(SOURCE_GAME_PLAY, type, count);
    }
}

void recordHutWin(LCommon& state) {
    const int hut = state.curMushroomHut;
    state.hutGameEnded = true;
    state.isMushroomLevelWon = true;
    state.mushroomInfos.at(hut).isCompleteLastLevel = 1;
    ++state.hutLevelsWon.at(hut);

    tagMushroomChestInfo& chest = state.mushroomChests.front();
    // This has to be read before the chest is filled. It becomes -1 when the first place is
    // already taken, and the chest in it is then kept.
    state.newChestSlot = chest.type == HUT_NONE ? 0 : -1;
    // The assignment replaces the whole chest, including the fields not named, so the tutorial
    // mark has to be set after it.
    if (chest.type == HUT_NONE)
        chest = {.type = hut, .status = ChestStatus::Won, .name = state.mushroomInfos.at(hut).name};
    // The hut's tutorial is about to show it.
    if (!state.tutoMushroom5)
        chest.tutorChest = true;
}

void openBossBattleIfDue(LCommon& state, int level) {
    const bool isFirst = level >= BOSSMODE_FIRST_UNLOCK_LEVEL && !state.bBattleModeUnlocked;
    const bool isDueAgain = state.nMaxLevel - state.nLastLevelBMCompleted >= BOSSMODE_UNLOCK_LEVELS_INTERVAL;
    // A battle that is still open is left alone, so further wins do not refill its time.
    if (state.bBattleModeActive || !(isFirst || isDueAgain))
        return;
    state.bBattleModeActive = true;
    state.bBattleModeUnlocked = true;
    state.battleModeSecLeft = BATTLE_MODE_ACTIVE_PERIOD;
    state.lastBattleModeSec = now();
    if (state.nBMTutoState == 0)
        state.nBMTutoState = BOSS_TUTORIAL_DUE;
}

void recordMapWin(LCommon& state, int level, LevelRewards& rewards) {
    const bool isRegular = state.mapMode == MapMode::Regular;
    const bool isLast = isLastLevelOfMap(level);
    if (isRegular || !isLast)
        calcCharacterExp(state, level);
    const int world = getWorldByLevel(level);
    if (!isLast && world >= 1 && getWorldByLevel(level + 1) > world)
        AppShell::app->sendFuseEvent(format("Unlocked world %d", state.curWorld + 1));
    // Only a win on the newest level starts the wait, so replaying an older one does not set it
    // back. The test stands before openLevelAfter(), which may move that newest level.
    if (state.mapMode == MapMode::Xmas && level == state.nXmasMaxLevel) {
        state.xmasUnlockSecLeft = ONEDAY;
        state.lastXmasLevelUnlockSec = now();
    }

    // The question is put before and after the next level opens. A different answer means that
    // this win unlocked the character who was waiting.
    const int pendingCharacter = state.getNextUnlockCharacter().id;
    openLevelAfter(level);
    rewards.unlockNewChara = state.getNextUnlockCharacter().id != pendingCharacter;
    // takeFirstWin() looks for a count of exactly 1 later in the same settlement, so the win has
    // to be added before that, and once.
    ++state.wonCounts()[level];
    ++state.totalLevelWins;
    if (isRegular) {
        state.lastLevelWon = level + 1;
        openBossBattleIfDue(state, level);
    }
}

// Boss and hut wins go to counters of their own and leave totalLevelWins as it is. The collected
// items are paid in each case.
void recordWin(LCommon& state, const LevelReport& report, LevelRewards& rewards) {
    if (state.mapMode == MapMode::BossBattle) {
        ++state.bossWins;
        ++g_QuestWinBoss;
        calcCharacterExp(state, report.level);
    } else if (state.mapMode == MapMode::MushroomHut) {
        recordHutWin(state);
        calcCharacterExp(state, report.level);
    } else {
        recordMapWin(state, report.level, rewards);
    }
    AppShell::app->sendFuseEventPerLevel("Wins level");
    payCollectedItems(state, report, rewards);
}

void recordLoss(LCommon& state, int level) {
    state.isMushroomLevelWon = false;
    AppShell::app->sendFuseEventPerLevel(format("Losses level %d", level + 1));
    // A lost boss battle ends here, so it raises neither the total of losses nor the count that
    // showFreeChestAfterFail() sets back.
    if (state.mapMode == MapMode::BossBattle) {
        ++state.bossLosses;
        return;
    }
    ++state.totalLevelFails;
    ++state.nFailedGameLifeTime;
    if (state.mapMode == MapMode::Regular)
        state.lastLevelFailed = level + 1;
}

void onAchievedNewLevel(LCommon& state, int level) {
    AppShell::app->sendFuseEventPerLevel("Played first time", level);
    // Type 0 is passed over. At a level of 10, boosts with an appear level of up to 9 are
    // unlocked. Flags are set here and not cleared, so a repeated win changes nothing.
    for (int type = 1; type < BOOST_SLOT_COUNT; ++type) {
        if (BOOST_APPEAR_LEVEL[type] < level)
            state.boost_unlock[type] = true;
    }
}

void rewardRegularWin(LCommon& state, const LevelReport& report, LevelRewards& rewards) {
    const int level = report.level;
    // The stored points double as the mark that the level has been paid. They have to lie between
    // 1 and 255: a 0, or a 256 that the cast turns into 0, would let the next win be paid again.
    if (state.allLevelVipPoints.at(level) == 0) {
        rewards.vipPointsWon = vipPointByLevel(level);
        state.allLevelVipPoints[level] = static_cast<std::uint8_t>(rewards.vipPointsWon);
        payCoins(state, CNT_COIN_BEAT_LEVEL, rewards);
        if (level == JACKPOT_OPENING_LEVEL) {
            state.isNewFeaturesShown = true;
            state.secJackpotRewarded = now();
            state.isJackpotRewardPending = true;
        }
    }
    state.setStarCount(level, report.stars);
    if (report.score > SMALL_SCORE)
        state.highscores[level] = std::max(state.highscores[level], report.score);
}

/// A map that keeps stars of its own pays until a level's star is earned, so a win below the first star
/// leaves the reward for a later one. The tables of stars, high scores and VIP points by level are
/// otherwise the regular map's, so the other maps tell a first win by records of their own.
bool takeFirstWin(LCommon& state, int level, bool keepsStars) {
    // The exchange marks the hut level as paid while asking, so a second call for the same win
    // would answer no. The other two tests only read.
    if (state.mapMode == MapMode::MushroomHut)
        return std::exchange(state.hutLevelRewarded.at(level), 1) == 0;
    return keepsStars ? state.stars(level) == 0 : state.wonCounts()[level] == 1;
}

void rewardSideMapWin(LCommon& state, const LevelReport& report, LevelRewards& rewards) {
    const bool isVip = state.mapMode == MapMode::Vip;
    const bool keepsStars = isVip || state.mapMode == MapMode::Halloween;
    if (takeFirstWin(state, report.level, keepsStars)) {
        rewards.vipPointsWon = isVip ? VIP_LEVEL_REWARD : vipPointByLevel(report.level);
        state.additionalVipPoint += rewards.vipPointsWon;
        payCoins(state, isVip ? VIP_LEVEL_REWARD : CNT_COIN_BEAT_LEVEL, rewards);
    }
    // The stars are set after the payment, since takeFirstWin() knows an unpaid level by its lack
    // of them.
    if (keepsStars)
        state.setStarCount(report.level, report.stars);
}

void calcGameResult(LCommon& state, const LevelReport& report, LevelRewards& rewards) {
    if (report.won) {
        if (state.mapMode == MapMode::Regular)
            rewardRegularWin(state, report, rewards);
        else
            rewardSideMapWin(state, report, rewards);
        // The level handed on is the one after the level won, and the limit keeps it within the
        // regular map.
        if (state.mapMode != MapMode::Vip && report.level + 1 < REGULAR_LEVEL_COUNT)
            onAchievedNewLevel(state, report.level + 1);
    }
    AppShell::app->sendFuseEventPerLevel("Played level");
}

void addStatistics(LCommon& state, const LevelReport& report) {
    state.totalSaved += report.shotsLeft;
    state.totalDropped += report.dropped;
    state.totalPopped += report.popped;
    state.totalSavedFriends += report.tally.friendsSaved;
    state.totalDefeatedMows += report.tally.mowsDefeated;
    state.totalSaveBees += report.tally.beesSaved;
    state.totalconvertIceBubbles += report.tally.iceBroken;
    if (report.onlyBankShots)
        ++state.onlyUseBankShootCount;
}

// Gives a reference, so that the caller's increment reaches the stored counter. Bronze has a
// counter to itself, while silver and the remaining kind share one quest entry as its a and b.
int& questWinsInHut(int hut) {
    if (hut == HUT_BRONZE)
        return g_QuestMushroomWins;
    QuestProgress& pair = g_QuestsProcState[QUEST_HUT_WINS_PAIR];
    return hut == HUT_SILVER ? pair.a : pair.b;
}

void procQuests(const LCommon& state, const LevelReport& report) {
    // The return type has to be written out: a deduced one would be a plain int, and the changes
    // below could not reach the quest state.
    const auto progress = [](QuestType type) -> int& { return g_QuestsProcState[type].a; };
    // The first two keep the best single level, so 5 followed by 3 stays 5. The streak falls to 0
    // with a loss, and the other counters add up over wins and losses alike.
    progress(QUEST_CONTINUES) = std::max(progress(QUEST_CONTINUES), report.extraShotsBought);
    progress(QUEST_SHOTS_LEFT) = std::max(progress(QUEST_SHOTS_LEFT), report.shotsLeft);
    progress(QUEST_WIN_STREAK) = report.won ? progress(QUEST_WIN_STREAK) + 1 : 0;
    progress(QUEST_POP_BUBBLES) += report.popped;
    progress(QUEST_SAVE_ANIMALS) += report.tally.friendsSaved;
    progress(QUEST_DEFEAT_MOWS) += report.tally.mowsDefeated;
    if (!report.won)
        return;
    // In this entry b holds the character asked for, and a counts the wins.
    if (state.curChara == g_QuestsProcState[QUEST_CHARACTER_WINS].b)
        ++progress(QUEST_CHARACTER_WINS);
    if (report.onlyBankShots)
        ++progress(QUEST_BANK_SHOT_WINS);
    if (state.mapMode == MapMode::MushroomHut)
        ++questWinsInHut(state.curMushroomHut);
}

} // namespace

LevelRewards settleLevel(const LevelReport& report) {
    LCommon& state = gameState();
    LevelRewards rewards;
    if (report.won)
        recordWin(state, report, rewards);
    else
        recordLoss(state, report.level);

    // A boss battle sets no stars or high score and pays no first win; recordWin() or recordLoss()
    // has done its counting above.
    if (state.mapMode != MapMode::BossBattle) {
        sendMixpanelEventLevelEnd(report.won ? LEVEL_PLAY_RESULT::Won : LEVEL_PLAY_RESULT::Lost, report);
        calcGameResult(state, report, rewards);
    }
    state.addLiveCount(rewards.livesWon);
    addStatistics(state, report);
    procQuests(state, report);
    state.checkQuestsAchieved();
    if (state.isFBLoggedIn)
        AppShell::app->submitScore(state.nCurLevel, report.score);
    // The count rises only while the bonus runs, with lost levels too: 1, 2, and at 3 the bonus
    // ends. It has to come after recordWin(), which needs the old count to leave out the first
    // level.
    if (state.isTriggerDailyBonus && ++state.cntCharaLoginBonus >= LOGIN_BONUS_LEVELS)
        state.isTriggerDailyBonus = false;
    state.saveState();
    return rewards;
}

// The sender is handed just the name of the event, so the figures of the level are put into the
// state before the call.
void sendMixpanelEventLevelEnd(LEVEL_PLAY_RESULT result, const LevelReport& report) {
    LCommon& state = gameState();
    state.playResult = result;
    state.lastStarsWon = report.stars;
    state.lastPointsWon = report.score;
    state.lastMultiplier = report.multiplier;
    state.lastRemainingShots = report.shotsLeft;
    state.lastBubblesRemaining = report.bubblesLeft;
    AppShell::app->sendMixpanelEventLevelEnd("Level End");
}
