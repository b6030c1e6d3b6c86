/*
 * Checks the text of the analytics events as the host receives it: a name, then "^" before each
 * property and "|" between a property and its value. Each test sets counters in the state, has the
 * application send one event and reads the last recorded request. Short events are compared whole,
 * long ones by the parts that the test has set up.
 */
#include "tests/app/AppTest.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace {

class Analytics : public AppTest {
protected:
    // At least one request must have been recorded, since back() on an empty vector is undefined.
    std::string lastEvent() const { return sent.back().text; }
    // The event's name is the first part and is no property: "Register^a|1^b|2" splits into three
    // parts and counts as 2.
    std::size_t lastPropertyCount() const { return splitString(lastEvent(), "^").size() - 1; }
};

// The number of properties in the Register event below, which carries no others.
constexpr std::size_t COMMON_PROPERTIES = 14;

TEST_F(Analytics, RegisteringCarriesTheCommonPropertiesAlone) {
    state.userId = "u1";
    spawn_alg_difficulty = 77; // The server's number for it is not trusted.
    // The whole text is compared, so an added, dropped or moved property fails here. An empty
    // value keeps its name and its "|", as AB_Variant does.
    app.sendMixpanelEventRegister("Register");
    EXPECT_EQ(lastEvent(), "Register^Balance hard currency|20^Balance number of spins|1^Balance of hearts|5"
                           "^Last unlocked level|1^Number of payments|0^Total amount paid|0.00^Payer status|0"
                           "^Levels played|0^Levels won|0^Total time spent in game|0.000000"
                           "^Total number of sessions|0^Platform|Android^AB_Variant|^User_ID|u1");
}

TEST_F(Analytics, TheLevelsEndReportsTheWinRateAndThePowerups) {
    app.sendMixpanelEventLevelEnd("Level End");
    // With no attempts the rate is a plain zero, not the result of dividing by zero.
    EXPECT_THAT(lastEvent(), HasSubstr("^Total level attempts|0^Level win rate|0.000000^"));
    EXPECT_EQ(lastPropertyCount(), COMMON_PROPERTIES + 17 + 18);

    // One win in four attempts gives the rate 0.250000.
    state.levelPlayedCount[0] = 4;
    state.levelWonCount[0] = 1;
    state.curChara = CHARA_JACK;
    // Only the Foresight bit is set, yet Undo move is expected as Yes too while Jack is the
    // avatar.
    state.selectedBoosts = 1 << BOOST_FORESIGHT;
    state.curBossId = 0;
    state.boostsUsedInGame[BOOST_DIFFUSION] = 2;
    app.sendMixpanelEventLevelEnd("Level End");
    EXPECT_THAT(lastEvent(), HasSubstr("^Level win rate|0.250000^"));
    EXPECT_THAT(lastEvent(),
                HasSubstr("^Avatar used|Jack^Sniper aim|No^Foresight|Yes^Undo move|Yes^Camera screen|No"
                          "^Extra bubble swap|No^Boss_played|Evil " +
                          g_BMBossList[0].name));
    EXPECT_THAT(lastEvent(), EndsWith("^Diffusion_spent|2"));
}

TEST_F(Analytics, APurchaseListsTheStarterPacks) {
    state.lastPurchaseAmount = 4.99f;
    state.lastPurchaseItemName = "Special sale";
    // One purchase of the first sale shows up as 1 under purchase_starter_499, and the other three
    // starter packs stay listed with 0.
    state.addSalePurchaseCount(state.salePurchaseInfos[0].productId, 1);
    app.sendMixpanelEventIAP("Buy_IAP");
    EXPECT_THAT(lastEvent(),
                EndsWith("^Amount paid|$4.990000^Amount of magic received|0^Item name|Special sale"
                         "^purchase_starter_499|1^purchase_starter_999|0^purchase_starter_1999|0"
                         "^purchase_starter_4999|0"));
}

TEST_F(Analytics, TheSessionsEndAddsUpItsCountersAndReportsAJackpotRankOnce) {
    // The two purchase counters are reported apart as 3 and 15 and together as 18 for the sniper
    // aim. The wins add up in the same way: 1 from a quest and 4 from the magic chest make 5.
    state.boostsPurchased[BOOST_SNIPER] = 3;
    state.boostsPurchased2[BOOST_SNIPER] = 15;
    state.boostsPurchased2[BOOST_RENEW] = 6;
    state.hutLevelsPlayed = {2, 0, 1};
    state.addItemsWonToHistory(SOURCE_QUEST, BOOST_SNIPER, 1);
    state.addItemsWonToHistory(SOURCE_MAGIC_CHEST, BOOST_DIFFUSION, 4);
    bridge::setJackpotOwnRank("5|me|Me|700|1|2");
    app.sendMixpanelEventSessionEnd("Session end");
    for (const char* expected :
         {"^Total_pre_game_character_powerups|3^Total_in_game_character_powerups|15^",
          "|15^Total_purchase_sniper_aim|18^", "^Total_power_ups_purchased|6^",
          "^Magic_chest_powerups_won|4^", "^Total_Powerups_Won|5^",
          "^Total_hut_levels_played_after_tutorial|2^", "^Jackpot rank|2^Jackpot coins won|11^VIP points|"})
        EXPECT_THAT(lastEvent(), HasSubstr(expected));

    // The first report used up the rank, so the second leaves the jackpot properties out
    // altogether instead of sending zeros.
    app.sendMixpanelEventSessionEnd("Session end");
    EXPECT_THAT(lastEvent(), Not(HasSubstr("Jackpot")));
}

} // namespace
