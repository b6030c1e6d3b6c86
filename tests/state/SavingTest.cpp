/*
 * Exercises the save file from the single stored text up to the whole game state. Most tests set
 * fields, save, start anew with freshGameState or relaunch, and compare what comes back. Others
 * write the file or the store directly to see how loading copes with odd content. The upload
 * counter shows whether a save was carried through, since a save that fails or is refused must not
 * upload.
 */
#include "engine/io/Files.h"
#include "tests/state/StateTest.h"

#include <climits>
#include <filesystem>

using namespace engine;
using testing::ElementsAre;

namespace {

class Saving : public StateTest {
protected:
    const std::string saveFile = files::writablePath("qelsavedata.plist");
};

} // namespace

TEST_F(Saving, TheStoreReadsTextsAsItsTypes) {
    store().setStringForKey("two", "2");
    store().setStringForKey("empty", "");
    store().setStringForKey("word", "abc");
    // The text "2" is not true, and it does not fall back to the default either.
    EXPECT_FALSE(store().getBoolForKey("two", true));
    // Only an empty text yields the default. A word is read as the number 0.
    EXPECT_EQ(store().getIntegerForKey("empty", 7), 7);
    EXPECT_EQ(store().getIntegerForKey("word", 7), 0);
    EXPECT_EQ(store().getFloatForKey("word", 7), 0);

    // Each byte is stored as the character '0' plus its value, so 12 becomes '<'. 208 wraps round
    // to a zero character, which ends the text, and the last two bytes read back as the default 9.
    store().setByteArray("bytes", std::array<std::uint8_t, 5>{0, 3, 12, 208, 1});
    // The saved data is what the last flush wrote, so it is empty until then.
    EXPECT_EQ(store().getSavedData(), "");
    ASSERT_TRUE(store().flush());
    store().loadData();
    std::array<std::uint8_t, 5> bytes{};
    store().getByteArray("bytes", bytes, 9);
    EXPECT_EQ(store().getStringForKey("bytes"), "03<");
    EXPECT_THAT(bytes, ElementsAre(0, 3, 12, 9, 9));
}

TEST_F(Saving, ANewPlayerStartsWithTheDefaults) {
    const LCommon& player = state();
    EXPECT_THAT((std::array{player.liveCount, player.magicCount, player.spinCount, player.ticketSpinCount,
                            player.cntMushroomTicket}),
                ElementsAre(5, 20, 1, 2, 10));
    EXPECT_TRUE(player.isSoundOn && player.isTapToShoot && player.bBattleFirstPlay);
    EXPECT_FALSE(player.isSpecialSaleActive);
    EXPECT_EQ(player.mushroomChests[0].type, HUT_NONE);
    EXPECT_TRUE(player.friendMap.contains("myfb"));

    EXPECT_TRUE(state().checkFirstRun());
    // The first run must be remembered across a fresh start, or every launch would count as the
    // first.
    EXPECT_FALSE(freshGameState().checkFirstRun());
}

TEST_F(Saving, StoredKeysKeepTheirNamesAndEncodings) {
    state().isNewFeaturesShown = true;
    state().realMoney = 2.5f;
    // Spins are capped at 30 on their way to the file.
    state().spinCount = 45;
    state().boostCount[BOOST_FIREBALL] = 4;
    state().charaStars[2][1] = 3;
    // The puzzle piece cell lies in the star array but goes to pieceCount_2, so it must not show
    // up among the star digits.
    state().charaStars[2][PUZZLE_PIECE_CELL] = 6;
    state().xmasLevelWonCount[1] = 12;
    state().characters[CHARA_JACK].levelsWon = 8;
    state().mushroomChests[0].status = ChestStatus::Ready;
    state().unlockLevelInfos[1].invitedIds = {"ann", "bob"};
    g_QuestsList[2] = {7, 3, 6, 4, 2, 9, 1, true, false};
    g_QuestsProcState[7] = {5, 4};
    g_QuestMushroomWins = 2;
    g_QuestBoostsUsed[1] = 3;
    // Setting both ends of the list fixes the order and the length of the digits in levelgoal: 75
    // goals.
    g_GoalList.front().achieved = g_GoalList.back().achieved = true;
    state().saveState();

    // These names and formats are those of existing save files: renaming a key or changing an
    // encoding would lose the player's value. Stars take one digit a level, 595 in all, and lists
    // are joined with a bar.
    const std::pair<const char*, std::string> expected[] = {
        {"newFeaturesForVersion2.7.1", "1"},
        {"realMoney", "2.500000"},
        {"spinCount", "30"},
        {"boostCount_7", "4"},
        {"stars_ch_2", "03" + std::string(593, '0')},
        {"pieceCount_2", "6"},
        {"localFriendMaxLevels_2_11", "2"},
        {"xmasLevelWonCount", "0|12|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0"},
        {"CharaInfo_Jack_wonLevel", "8"},
        {"CharaInfo_Jack_unlockLevel", "40"},
        {"MushroomChestInfo0_status", "3"},
        {"UnlockLevel_1_invited_1", "bob"},
        {"UnlockLevel_22_secRemain", "86400"},
        {"quests_objective_2", "7|3|6|4|2|9|1|1|0"},
        {"quests_cur_proc_state_7", "5|4"},
        {"quests_cur_proc_state_mushroom_wins", "2|"},
        {"quests_cur_proc_state_boosts_used", "0|3|0|0|0|0|0|0|0|0|0|0|0|0|"},
        {"levelgoal", "1" + std::string(73, '0') + "1"},
        {"achvdata", std::string(90, '0')},
        {"NOTIF_IDLE_30", "0"},
        {"dch_lastlv", "9"},
    };
    const Dictionary file = Dictionary::parse(state().getSavedData()).value();
    // The fallback text tells an absent key from an empty one.
    for (const auto& [key, text] : expected)
        EXPECT_EQ(file.text(key, "(absent)"), text) << key;
    EXPECT_EQ(uploads, 1);
}

// Two keys that shared a field, or a key that is not read back, would lose the one value that differs.
// The long texts (lists and stamps) are left to the tests around this one.
TEST_F(Saving, EveryNumberSurvivesALoadAndASave) {
    // Drawn quests give the quest keys real values to alter.
    state().refreshQuests();
    state().saveState();
    const Dictionary original = Dictionary::parse(state().getSavedData()).value();
    // Loading rightly replaces these: they follow from the clock, or from other keys.
    const std::array derived{"gameLastActiveTime", "jackpotSec", "curChara", "isTriggerDailyBonus",
                             "vipSilverUpgradedTime"};

    for (const auto& [key, entry] : original.entries()) {
        // At most nine characters also ensures that adding 1 cannot overflow an int.
        if (std::ranges::count(derived, key) || entry.text.empty() || entry.text.size() > 9)
            continue;
        const int stored = textToInt(entry.text);
        // A flag must stay a flag, so 1 turns into 0 and 0 into 1. Other numbers grow by 1, which
        // keeps them close to a valid value.
        const int changed = stored == 1 ? 0 : stored + 1;
        // Each pass starts from the original, so exactly one key differs.
        Dictionary edited = original;
        edited.set(key, toString(changed));
        ASSERT_TRUE(files::write(saveFile, edited.serialize()));

        freshGameState();
        // The store still holds the text it loaded. Without this line a key that saveState forgets
        // to write would show the expected number all the same.
        store().setStringForKey(key, "stale");
        state().saveState();
        EXPECT_EQ(store().getIntegerForKey(key), changed) << key;
    }
}

TEST_F(Saving, ProgressComesBackAfterARelaunch) {
    state().setMaxLevel(120);
    state().setStarCount(15, 2);
    state().highscores[594] = 123456;
    state().userId = "<ünï&code>";
    state().mushroomChests[0].type = HUT_GOLD;
    for (const int hut : {HUT_BRONZE, HUT_SILVER, HUT_GOLD})
        state().mushroomInfos[hut].lastPlayedLevel = 3000 + hut;
    state().refreshQuests();
    // The quests were drawn at random, so a copy is needed to compare with.
    const auto quests = g_QuestsList;
    g_AchieveList.back().achieved = true;

    relaunch();
    EXPECT_EQ(state().stars(15), 2);
    EXPECT_EQ(state().highscores[594], 123456);
    EXPECT_EQ(state().userId, "<ünï&code>");
    EXPECT_EQ(g_QuestsList, quests);
    EXPECT_TRUE(g_AchieveList.back().achieved);
    EXPECT_EQ(state().mushroomInfos[HUT_BRONZE].lastPlayedLevel, 3002) << "the huts share one set of keys";

    // Only the type was set, so loading has to work out the name from it.
    EXPECT_EQ(state().mushroomChests[0].name, "gold");
    EXPECT_EQ(state().getMyVipPoint(), 2);
    EXPECT_EQ(REFILL_LIVE_COST, 33);
    EXPECT_TRUE(state().tutoMushroomUnlocked);
    EXPECT_EQ(g_GoalList.back().level, 24);
}

TEST_F(Saving, NothingIsSavedBeforeTheFirstLoad) {
    state().magicCount = 777;
    state().saveState();
    forgetGameState();
    // After forgetting, the state holds nothing worth keeping. Saving it now would overwrite the
    // 777 coins, so the call must neither write nor upload.
    state().saveState();
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(freshGameState().magicCount, 777);
}

TEST_F(Saving, AFailedWriteKeepsTheOldFileAndUploadsNothing) {
    state().magicCount = 777;
    state().saveState();
    // A save is first written under this name. A folder that occupies it makes the write fail
    // before the real file is touched.
    std::filesystem::create_directory(saveFile + ".new");
    state().magicCount = 1;
    state().saveState();
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(freshGameState().magicCount, 777);
}

TEST_F(Saving, ADamagedFileIsSetAside) {
    state().saveState();
    // Cutting the text leaves a file that no longer parses.
    const std::string cutShort = state().getSavedData().substr(0, 5000);
    ASSERT_TRUE(files::write(saveFile, cutShort));
    // Loading must move the damaged file away and start with defaults, so that this save can write
    // a whole file again.
    freshGameState().saveState();
    EXPECT_EQ(files::read(saveFile + ".damaged"), cutShort);
    EXPECT_TRUE(Dictionary::parse(state().getSavedData()));
}

TEST_F(Saving, ARestoredTextReplacesOrWipesTheSaveUnlessItIsInvalid) {
    state().magicCount = 500;
    state().saveState();
    const std::string cloudCopy = state().getSavedData();
    // These later values make it visible which of the two saves is in force.
    state().magicCount = 9;
    state().myFBID = "local";
    state().saveState();

    // Ten characters that are no save are refused, and the file on disk keeps its 9 coins.
    EXPECT_FALSE(state().loadFromString("0123456789"));
    EXPECT_EQ(freshGameState().magicCount, 9);

    EXPECT_TRUE(state().loadFromString(cloudCopy));
    EXPECT_EQ(state().magicCount, 500);
    EXPECT_EQ(state().getSavedData(), cloudCopy);

    // A text one character shorter counts as no save at all: it is accepted and wipes the
    // progress, but the player's own id remains.
    EXPECT_TRUE(state().loadFromString("012345678"));
    EXPECT_EQ(state().magicCount, INIT_COIN_COUNT);
    EXPECT_EQ(state().myFBID, "local");
}

TEST_F(Saving, WildValuesAreBroughtIntoRange) {
    state().saveState();
    const Dictionary original = Dictionary::parse(state().getSavedData()).value();
    // The 600 lies just past the 595 regular levels, while the extremes would expose arithmetic
    // that overflows.
    for (const int wild : {INT_MIN, -1, 600, INT_MAX}) {
        SCOPED_TRACE(wild);
        // The numbers go straight into the store, and loadState takes them from there.
        for (const auto& [key, entry] : original.entries())
            store().setIntegerForKey(key, wild);
        // The type and the target of 5 stay valid, so the description below shows how the wild
        // character number was limited.
        store().setStringForKey("quests_objective_0", format("7|%d|5|%d|2|%d|1|1|0", wild, wild, wild));
        state().loadState();

        const bool isHigh = wild > 0;
        EXPECT_EQ(state().nCurLevel, isHigh ? LAST_REGULAR_LEVEL : 0);
        EXPECT_EQ(state().nVipMaxLevel, isHigh ? VIP_WORLDS_LEVEL - 1 : 0);
        EXPECT_EQ(state().vipLevel, isHigh ? VIP_RANK_COUNT - 1 : 0);
        EXPECT_EQ(state().mushroomChests[0].type, isHigh ? HUT_GOLD : HUT_NONE);
        EXPECT_THAT(state().curChara, testing::AnyOf(CHARA_KALI, CHARA_CUPID));
        // The stored count of invited ids is wild too, and without a limit loading would try to
        // read INT_MAX of them.
        EXPECT_LE(state().unlockLevelInfos[0].invitedIds.size(), 100u);
        EXPECT_GE(MAX_LIVE, 1);
        // Coins and boosts have no upper limit; only negative amounts are raised to 0.
        EXPECT_EQ(state().magicCount, std::max(wild, 0));
        EXPECT_EQ(state().boostCount[FIRST_NORMAL_BOOST], std::max(wild, 0));
        EXPECT_THAT(state().liveRefillSecLeft,
                    testing::AllOf(testing::Ge(0), testing::Le(LIVE_REFILL_PERIOD)));
        EXPECT_EQ(LCommon::getQuestDescription(g_QuestsList[0]),
                  isHigh ? "Win 5 levels with Momo" : "Win 5 levels with Kali");

        // Nothing is asserted from here on: the loaded values only have to get through the timers
        // and both draws without a crash.
        tick(2);
        state().refreshQuests();
        state().createDailyChallengeList();
    }
}

TEST_F(Saving, ALoggedInPlayerGetsOneBoostADay) {
    // Saving first lets the load read back the boosts and the day of the last gift. The four
    // counts are added up because the gift may be any of these boosts.
    const auto boostsAfterLoading = [] {
        state().saveState();
        state().loadState();
        state().isTriggerDailyBonus = false;
        return state().boostCount[BOOST_RAINBOW] + state().boostCount[BOOST_FIREBALL] +
               state().boostCount[BOOST_RENEW] + state().boostCount[BOOST_DIFFUSION];
    };
    EXPECT_EQ(boostsAfterLoading(), 0);
    state().isFBLoggedIn = true;
    EXPECT_EQ(boostsAfterLoading(), 1);
    // A second load on the same day must add nothing.
    EXPECT_EQ(boostsAfterLoading(), 1);
    engine::clock::advance(ONEDAY);
    EXPECT_EQ(boostsAfterLoading(), 2);
}
