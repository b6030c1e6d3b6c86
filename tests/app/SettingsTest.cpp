/*
 * Loads JSON settings documents through the bridge and checks the globals, tables and sale state
 * that they change. Numbers arrive as strings, and many ids and levels count from one where the
 * tables count from zero. An entry with a negative price, count or amount is skipped and its
 * neighbours still apply; a list with nothing usable in it leaves the old table, whereas an empty
 * or unreadable one clears it. The sale tests drive offerSale() repeatedly, since each offer
 * counts as a session and acts on the state that the previous one left.
 */
#include "engine/core/Format.h"
#include "tests/app/AppTest.h"

#include <climits>
#include <functional>

using testing::FieldsAre;
using testing::Pair;

namespace {

class Settings : public AppTest {
protected:
    // The closing 1 marks the document as having arrived. With 0 the same text is ignored, as the
    // test of missing documents shows.
    static void load(Answer id, const std::string& json) { bridge::answer(id, json, 1); }

    // Only the theme and the first reward vary. The level 3 and the character 99 are fixed, and
    // the sale tests below depend on both.
    static void offerSale(const std::string& theme, const std::string& firstReward = "6") {
        load(Answer::Sales, engine::format(R"({"theme":"%s", "show_levelwon":"3", "character":"99",
            "reward1":"%s", "cnt_reward1":"1", "reward2":"7", "cnt_reward2":"2", "reward3":"8", "cnt_reward3":"3",
            "reward4":"9", "cnt_reward4":"4", "reward5":"12", "cnt_reward5":"5"})",
                                           theme, firstReward));
    }
};

TEST_F(Settings, InitialSettingsApplyInOrderAndOnlyStringsCount) {
    load(Answer::InitialSettings,
         R"([{"id":"5","info":"10"}, {"id":"10","info":"100"}, {"id":"12","info":"50"},
                                      {"id":"10","info":"30"}, {"id":"3","info":99}, {"id":"99","info":"1"}, 7])");
    // Level 10 is stored as 9, counted from zero. Of the two entries with id 10 the later wins, so
    // the count ends at 30 and not 100. The info 99 is a JSON number, not a string, and reads as
    // 0.
    EXPECT_EQ(MUSHROOM_UNLOCK_LEVEL, 9);
    EXPECT_EQ(UNLOCK_GATE_COIN_AMOUNT, 50);
    EXPECT_EQ(state.unlockLevelInfos.size(), 5u);
    EXPECT_EQ(UNLOCK_GATE_LV_COUNT, 30);
    EXPECT_EQ(INIT_COIN_COUNT, 0);
}

TEST_F(Settings, CharactersAreReplacedRowByRowAndKeepTheirSavedWins) {
    state.characters[0].levelsWon = 4;
    state.saveState();
    load(Answer::CharacterDetails, R"([
        {"character_id":"1", "powerup":"16", "extra_bubble":"3", "drop_reward_item":"16", "unlock_price":"1.50"},
        {"character_id":"13", "extra_bubble":"9"},
        {"character_id":"3", "powerup":"500", "drop_reward_item":"-1", "tier":"70"}])");
    // The 4 is levelsWon, which no column of the document carries; it was set and saved before the
    // load. Character id 1 is index 0.
    EXPECT_THAT(state.characters[0], FieldsAre(0, "Kali", 0, 3, 0, 0, 0, 0, 0, 4, -1, "1.50"));
    EXPECT_EQ(state.characters[1].extraBubbles, 1);
    // Columns that a row leaves out are not kept from before: without an unlock_price, the last
    // field ends up empty.
    EXPECT_THAT(state.characters[2], FieldsAre(2, "Jack", 3, 0, 0, 0, 0, 0, 0, 0, 40, ""));
}

TEST_F(Settings, ChestDropsAreNamedAndWeighed) {
    load(Answer::MagicChestDrops, R"([{"item_reward":"11", "quantity":"1", "probability":"0.125"},
                                      {"item_reward":"10", "quantity":"2", "probability":"nan"},
                                      {"item_reward":"17", "quantity":"0", "probability":"3"},
                                      {"item_reward":"1", "quantity":"1", "probability":"1e300"}])");
    // Probabilities become hundredths with the fraction cut off, so 0.125 gives 12. One that is
    // not a number gives 0, and 1e300 is held at INT_MAX instead of overflowing. A quantity of 0
    // is accepted, unlike a negative one.
    EXPECT_THAT(state.chestDropItems, ElementsAre(FieldsAre(11, "Life", 1, 12), FieldsAre(10, "Coins", 2, 0),
                                                  FieldsAre(0, "", 0, 300),
                                                  FieldsAre(1, "Sniper", 1, static_cast<float>(INT_MAX))));
}

TEST_F(Settings, AtMostThreeExtraShotOffersAreTaken) {
    load(Answer::ExtraBubbleOffers, R"([{"cnt_reward1":"7", "reward2":"6", "price":"9", "probability":"33.9"},
                                        {"cnt_reward1":"1", "reward2":"40"}, {"cnt_reward1":"1"},
                                        {"cnt_reward1":"1"}, {"cnt_reward1":"1"}])");
    EXPECT_EQ(EXTRA_BUBBLES_OPTION_COUNT, 3);
    // Here the probability is only truncated, 33.9 to 33, and not multiplied by 100 as it is for
    // chest drops.
    EXPECT_THAT(g_extra_bubbles_info[0], FieldsAre(0, 7, 6, 0, 9, 33));
    EXPECT_EQ(g_extra_bubbles_info[1].reward2, BOOST_NONE);
}

TEST_F(Settings, AnEntryWithANegativePriceCountOrAmountIsRefused) {
    const std::vector<tagCharacterInfo> builtIn = state.characters;
    // A sale must be running on offer first, or the last case would find it disabled without
    // having tested anything.
    offerSale("1");
    ASSERT_TRUE(state.curSaleOffer.enabled);
    struct Case {
        Answer answer;
        const char* json;
        std::function<void()> expectRefused;
    };
    // The cases share one state and run in this order. Most mix refused entries with a valid one,
    // to prove that a refusal skips the entry and not the rest of the document.
    const Case cases[] = {
        {Answer::CoinSet, R"([{"id":"22", "coin_amount":"-5"}, {"id":"11", "coin_amount":"7"}])",
         [] {
             EXPECT_EQ(GOLDEN_PASS_COST, 60);
             EXPECT_EQ(INFINITE_LIVE_COST, 7);
         }},
        {Answer::InitialSettings,
         R"([{"id":"3", "info":"-100"}, {"id":"8", "info":"-1"}, {"id":"4", "info":"6"}])",
         [] {
             EXPECT_EQ(INIT_COIN_COUNT, 20);
             EXPECT_EQ(RAISE_MAX_LIVE_COST_1, 200);
             EXPECT_EQ(CNT_COIN_BEAT_LEVEL, 6);
         }},
        {Answer::CharacterDetails,
         R"([{"character_id":"1", "extra_bubble":"-3"}, {"character_id":"2", "drop_reward_quantity":"-5"},
             {"character_id":"3", "mushroom_play":"-1"}, {"character_id":"4", "drop_percent":"-1"},
             {"character_id":"5", "extra_bubble":"2"}])",
         [&] {
             EXPECT_EQ(state.characters[0].extraBubbles, builtIn[0].extraBubbles);
             EXPECT_EQ(state.characters[1].dropQuantity, builtIn[1].dropQuantity);
             EXPECT_EQ(state.characters[2].mushroomPlay, builtIn[2].mushroomPlay);
             EXPECT_EQ(state.characters[3].dropPercent, builtIn[3].dropPercent);
             EXPECT_EQ(state.characters[4].extraBubbles, 2);
         }},
        {Answer::MagicChestDrops,
         R"([{"item_reward":"10", "quantity":"-50", "probability":"1"},
             {"item_reward":"10", "quantity":"1", "probability":"-0.5"},
             {"item_reward":"11", "quantity":"1", "probability":"1"}])",
         [&] { EXPECT_THAT(state.chestDropItems, ElementsAre(FieldsAre(11, "Life", 1, 100))); }},
        {Answer::ExtraBubbleOffers,
         R"([{"cnt_reward1":"-3", "price":"-500"}, {"cnt_reward1":"3", "price":"-500"},
             {"cnt_reward1":"3", "reward2":"6", "cnt_reward2":"-1"}, {"cnt_reward1":"3", "probability":"-10"},
             {"cnt_reward1":"0", "price":"10"}, {"cnt_reward1":"4", "price":"30"}])",
         [] {
             // Five entries are refused, the one with a count of 0 among them, and the sixth still
             // gets in. The limit of three therefore counts accepted offers, not entries read.
             EXPECT_EQ(EXTRA_BUBBLES_OPTION_COUNT, 1);
             EXPECT_THAT(g_extra_bubbles_info[0], FieldsAre(0, 4, 0, 0, 30, 0));
         }},
        {Answer::ExtraBubbleOffers, "[{}, {}, {}, {}, {}]", [] { EXPECT_EQ(EXTRA_BUBBLES_OPTION_COUNT, 1); }},
        {Answer::Sales, R"({"theme":"1", "cnt_coins":"-100"})",
         [&] { EXPECT_FALSE(state.curSaleOffer.enabled); }},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.json);
        load(refused.answer, refused.json);
        refused.expectRefused();
    }
}

TEST_F(Settings, AListWhoseEveryEntryIsRefusedLeavesTheTableThatItWouldReplace) {
    const std::vector<tagChestDropItem> builtInDrops = state.chestDropItems;
    // Gives the level list something to lose, so that the later document of non-objects can be
    // seen to leave it alone.
    load(Answer::LevelInitInfo, R"([{"level_num":"9", "hard_level":"1"}])");

    load(Answer::MagicChestDrops, R"([{"item_reward":"10", "quantity":"-3", "probability":"1"},
                                      {"item_reward":"10", "quantity":"3", "probability":"-2"}])");
    load(Answer::ExtraBubbleOffers, R"([{}, {"cnt_reward1":"5", "price":"-50"}])");
    load(Answer::LevelInitInfo, R"([1, "2"])");
    ASSERT_EQ(state.chestDropItems.size(), builtInDrops.size());
    EXPECT_EQ(state.chestDropItems.front().name, builtInDrops.front().name);
    EXPECT_EQ(EXTRA_BUBBLES_OPTION_COUNT, 3);
    EXPECT_EQ(g_extra_bubbles_info[0].price, 10);
    EXPECT_THAT(state.levelInitInfos, ElementsAre(FieldsAre(8, true)));

    // A list that brings nothing says that there is nothing.
    load(Answer::MagicChestDrops, "[]");
    load(Answer::ExtraBubbleOffers, "[]");
    EXPECT_THAT(state.chestDropItems, IsEmpty());
    EXPECT_EQ(EXTRA_BUBBLES_OPTION_COUNT, 0);
}

TEST_F(Settings, EachCoinPriceHasATableEntryOfItsOwnAndSurvivesRescaling) {
    // Each id from 0 to 38 is loaded with itself as the price, so every slot names the id that
    // wrote it. Ids 1 to 37 each appear once. Id 38 writes nothing, and the zeros are slots still
    // holding the fill.
    coin_table.fill(0);
    for (int id = 0; id <= 38; ++id)
        load(Answer::CoinSet, engine::format(R"([{"id":"%d", "coin_amount":"%d"}])", id, id));
    EXPECT_THAT(coin_table,
                testing::ElementsAreArray({30, 11, 5,  12, 26, 17, 13, 14, 4,  7,  3,  1,  2,  18,
                                           10, 8,  6,  19, 20, 25, 9,  34, 31, 32, 24, 33, 28, 29,
                                           21, 22, 36, 16, 23, 27, 0,  0,  0,  0,  35, 0,  15, 37}));
    EXPECT_EQ(GOLDEN_PASS_COST, 22);
    updateCoinInfo();
    EXPECT_EQ(GOLDEN_PASS_COST, 22);
}

TEST_F(Settings, AnAnimalPriceStaysOnItsRowThroughReloads) {
    // Copied before the load, so that a price written to the wrong row shows up as a change in row
    // 6.
    const tagANIMAL_POWERUP_INFO untouched = animal_powerup_info[6];
    load(Answer::CoinSet, R"([{"id":"12", "coin_amount":"777"}, {"id":"26", "coin_amount":"555"},
                              {"id":"4", "coin_amount":"888"}])");
    const auto expectPrices = [&untouched](const char* when) {
        EXPECT_EQ(animal_powerup_info[1].coinPrice1, 777) << when;
        EXPECT_EQ(animal_powerup_info[1].coinPrice2, 888) << when;
        EXPECT_EQ(animal_powerup_info[2].coinPrice1, 555) << when;
        EXPECT_EQ(animal_powerup_info[6].coinPrice1, untouched.coinPrice1) << when;
        EXPECT_EQ(animal_powerup_info[6].coinPrice2, untouched.coinPrice2) << when;
    };
    expectPrices("at once");
    // Loading a save and returning to the foreground must both leave the prices from the document
    // in place, hence the same check after each step.
    state.loadState();
    expectPrices("after a load");
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    expectPrices("after a foreground");
}

TEST_F(Settings, HardLevelsAreReplacedWhole) {
    load(Answer::LevelInitInfo, R"([{"level_num":"9", "hard_level":"1"}])");
    load(Answer::LevelInitInfo,
         R"([{"level_num":"5", "hard_level":"1"}, 3, {"level_num":"6", "hard_level":"2"},
             {"level_num":"-2147483648"}])");
    // The earlier level 9 is gone and the bare 3 is skipped. Only a hard_level of 1 means hard, so
    // 2 gives false. Taking one from INT_MIN would overflow, so that level stays at INT_MIN.
    EXPECT_THAT(state.levelInitInfos,
                ElementsAre(FieldsAre(4, true), FieldsAre(5, false), FieldsAre(INT_MIN, false)));
}

TEST_F(Settings, ASaleShowsAsManyRewardsAsItsThemeHasRoomFor) {
    offerSale("1");
    // All five rewards are stored, but theme 1 shows only three of them.
    EXPECT_EQ(state.curSaleOffer.rewardCount, 3);
    EXPECT_EQ(state.curSaleOffer.rewards.size(), 5u);
    // The unknown character 99 falls back to this one.
    EXPECT_EQ(state.curSaleOffer.character, CHARA_KALI);
    offerSale("2", "16");
    // Four rewards remain after the 16 is dropped, yet three are shown: the 16 has used up one of
    // the four places of theme 2.
    EXPECT_EQ(state.curSaleOffer.rewardCount, 3);
    EXPECT_THAT(state.curSaleOffer.rewards, ElementsAre(Pair(7, 2), Pair(8, 3), Pair(9, 4), Pair(12, 5)));
    // Only 16 means none: a reward 0 keeps its place in the dialog.
    offerSale("2", "0");
    EXPECT_EQ(state.curSaleOffer.rewardCount, 4);
    EXPECT_THAT(state.curSaleOffer.rewards,
                ElementsAre(Pair(0, 1), Pair(7, 2), Pair(8, 3), Pair(9, 4), Pair(12, 5)));
}

TEST_F(Settings, ASaleStartsEveryThirdSessionOnceItsLevelIsReached) {
    state.nMaxLevel = 2;
    state.isSaleRunning = false;
    state.secSaleActive = 0;
    // The first two offers only count. The third starts the sale and the fourth leaves it running.
    for (const bool isRunning : {false, false, true, true}) {
        offerSale("1");
        EXPECT_EQ(state.isSaleRunning, isRunning);
    }
    EXPECT_EQ(state.secSaleActive, 1200);
    // nMaxLevel counts from zero, so 2 reaches the document's level 3 and 1 does not. Falling
    // short stops even a sale that is already running.
    state.nMaxLevel = 1;
    offerSale("1");
    EXPECT_FALSE(state.isSaleRunning);
}

TEST_F(Settings, ASaleThatWasWithheldDoesNotComeBackWithTheNextLoad) {
    state.loadState();
    ASSERT_TRUE(state.isSaleRunning) << "a new player's save starts with a sale's full time";
    offerSale("1");
    // The trip through the save shows that withholding the sale also changes what is stored, not
    // just the flag in memory.
    state.saveState();
    state.loadState();
    EXPECT_FALSE(state.isSaleRunning);
}

TEST_F(Settings, AThemeThatWeDoNotShipSwitchesTheSaleOff) {
    state.nMaxLevel = 2;
    // The theme has to match as a whole: the last one begins with a valid 1 and is refused all the
    // same.
    for (const char* theme : {"3", "", "1/../../secret"}) {
        state.isSaleRunning = true;
        offerSale(theme);
        EXPECT_EQ(state.curSaleOffer.theme, "");
        EXPECT_FALSE(state.curSaleOffer.enabled || state.isSaleRunning);
    }
}

TEST_F(Settings, ASaleDocumentThatCannotBeReadEndsTheRunningSale) {
    state.nMaxLevel = 2;
    for (const char* json : {"[]", "[{", "7"}) {
        SCOPED_TRACE(json);
        offerSale("1");
        // Set after offerSale(), which decides the flag itself. The document must then end a sale
        // that still has time left.
        state.isSaleRunning = true;
        state.secSaleActive = 600;
        load(Answer::Sales, json);
        EXPECT_FALSE(state.curSaleOffer.enabled || state.isSaleRunning);
        EXPECT_EQ(state.secSaleActive, 0);
    }
}

TEST_F(Settings, AnOfferThatCannotBeShownStillTakesItsTurn) {
    state.nMaxLevel = 2;
    state.isSaleRunning = false;
    state.cntSessionWithSale = 0;
    offerSale("3");
    offerSale("");
    // Themes that cannot be shown still advance the session count, so the next valid offer is the
    // third and starts at once.
    EXPECT_EQ(state.cntSessionWithSale, 2);
    offerSale("1");
    EXPECT_TRUE(state.isSaleRunning);
}

TEST_F(Settings, AMissingDocumentChangesNothingAndOnlyTheNeededOnesTellThePlayer) {
    for (const int id : {304, 307, 308})
        bridge::answer(Answer{id}, R"([{"id":"22", "coin_amount":"1"}])", 0);
    // These three fail silently, while each of the next three sends request 306. The price of 1 in
    // the text is not applied either, as GOLDEN_PASS_COST stays 60.
    EXPECT_THAT(sent, IsEmpty());
    for (const int id : {310, 311, 312})
        bridge::answer(Answer{id}, "[]", 0);
    EXPECT_THAT(takeSentIds(), ElementsAre(306, 306, 306));
    EXPECT_EQ(GOLDEN_PASS_COST, 60);
    EXPECT_EQ(state.chestDropItems.size(), 10u);
}

TEST_F(Settings, ADocumentOfTheWrongShapeHasNoEntries) {
    // A million open brackets would exhaust the stack of a parser that recurses without a depth
    // limit.
    for (const std::string& json : {std::string("{}"), std::string("[{"), std::string(1'000'000, '[')}) {
        // Puts one entry back each time, so that the empty list must come from this load and not
        // from the previous one.
        state.chestDropItems.resize(1);
        load(Answer::MagicChestDrops, json);
        EXPECT_THAT(state.chestDropItems, IsEmpty());
    }
}

} // namespace
