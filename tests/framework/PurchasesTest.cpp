/*
 * Plays out purchases, sales and popups that cost coins, and checks what is granted, charged and
 * saved. A purchase enters either through purchaseSuccessed on the screen or as an answer through
 * the bridge, and its effects are read from the game state. The fixture sets the coins to zero, so
 * a later count is what the test itself set or was granted.
 */
#include "framework/StoreCredit.h"
#include "tests/framework/ScreenTest.h"

#include <climits>

using namespace engine;

namespace {

class Purchases : public ScreenTest<> {
protected:
    Purchases() { state.magicCount = 0; }

    // Replaces the whole offer, so nothing that an earlier call's user changed carries over. The
    // reference lets a test alter the running offer in place.
    tagSalesRewardItem& startSale() {
        state.isSaleRunning = true;
        state.curSaleOffer = {.theme = "1",
                              .title = "",
                              .content = "",
                              .description = "",
                              .iapId = "sale",
                              .originalPrice = "9.99",
                              .realPrice = "4.99",
                              .rewards = {},
                              .enabled = 1};
        return state.curSaleOffer;
    }
};

TEST_F(Purchases, ACoinPackWithoutUsableMetadataIsCreditedFromTheShopsRow) {
    struct Case {
        const char* metadataPrice;
        int coins;
        float paid;
    };
    // "$1.50\rUSD" holds a number, so 1.5 is paid and the metadata's 100 coins are credited. A
    // price without a number, an empty one and a missing list all fall back to 15 coins for 0.99.
    for (const Case& expected :
         {Case{"$1.50\rUSD", 100, 1.5f}, {"$free", 15, 0.99f}, {"", 15, 0.99f}, {nullptr, 15, 0.99f}}) {
        state.magicCount = 0;
        // Two rows, because the product is number 1 in its list; a null price leaves the list
        // empty.
        state.magicCostList.assign(expected.metadataPrice ? 2 : 0, {});
        if (expected.metadataPrice) {
            state.magicCostList[1].index = 100;
            state.magicCostList[1].value = expected.metadataPrice;
        }
        layer->purchaseSuccessed(BUY_MAGIC_IAPS[1]);
        EXPECT_EQ(state.magicCount, expected.coins);
        EXPECT_FLOAT_EQ(state.lastPurchaseAmount, expected.paid);
    }
}

TEST_F(Purchases, ACoinPackBringsTheVipBonusAndDuringASpecialSaleUnlimitedLives) {
    state.magicCostList.clear();
    state.vipDetails.at(state.vipLevel).bonusPercent = 20;
    layer->purchaseSuccessed(BUY_MAGIC_IAPS[7]);
    // With the 20 percent bonus, 2600 coins become 3120.
    EXPECT_EQ(state.magicCount, 3120);
    EXPECT_EQ(state.specialBonusSec, 0);

    state.isSpecialSaleActive = true;
    layer->purchaseSuccessed(BUY_MAGIC_IAPS[7]);
    EXPECT_EQ(state.specialBonusSec, 24 * ONEHOUR);
}

TEST_F(Purchases, TheHostHearsOfACoinPurchaseBeforeTheAchievementsItBrings) {
    state.magicCostList.clear();
    layer->purchaseSuccessed(BUY_MAGIC_IAPS[1]);
    const std::vector<int> ids = takeSentIds();
    const auto purchase = std::ranges::find(ids, static_cast<int>(Request::PurchaseCounter));
    const auto achievement = std::ranges::find(ids, static_cast<int>(Request::SubmitAchievement));
    ASSERT_NE(achievement, ids.end());
    // If the purchase were missing, its iterator would be the end, past the achievement, and this
    // would fail too.
    EXPECT_LT(purchase, achievement);
}

TEST_F(Purchases, APassOrACharacterBoughtOnAnyScreenIsGrantedAndSaved) {
    const int passes = state.goldenPassCount;
    const int rented = state.secTier1Active;
    bridge::answer(Answer::Purchase, BUY_GOLDEN_PASS, 1);
    bridge::answer(Answer::Purchase, BUY_CHARA_IAPS[3], 1);
    // Reading the save back replaces what is in memory, so the checks below hold only if the
    // purchases saved themselves.
    state.loadState();
    EXPECT_EQ(state.goldenPassCount, passes + 1);
    EXPECT_EQ(state.characters[3].unlockLevel, -1);
    EXPECT_FALSE(state.isCharacterLocked(3));
    // The week of rent, 7 times 24 hours, is added to the time already running.
    EXPECT_EQ(state.secTier1Active, rented + 168 * ONEHOUR);
}

TEST_F(Purchases, WhatAPurchaseAddsStopsAtTheMostThatACountHolds) {
    // A sale's counts come from the server, and a restored save may hold a count at its limit.
    const struct {
        int reward;
        // Refers to the count in the state itself, so the loop can set it and read it back
        // whichever reward it is.
        int& held;
        int limit;
    } rewards[] = {
        {REWARD_SNIPER, state.boostCount[REWARD_SNIPER], INT_MAX},
        {REWARD_GOLD_PASS, state.goldenPassCount, INT_MAX},
        {REWARD_UNLIMITED_LIVES, state.specialBonusSec, INT_MAX},
        {REWARD_DAILY_SPIN, state.spinCount, MAX_SPIN_COUNT},
    };
    for (const auto& reward : rewards) {
        SCOPED_TRACE(reward.reward);
        // With 1 already held, INT_MAX more would overflow an int. The sum must stop at the limit,
        // which for spins is MAX_SPIN_COUNT.
        reward.held = 1;
        startSale().rewards = {{reward.reward, INT_MAX}};
        layer->purchaseSuccessed("sale");
        EXPECT_EQ(reward.held, reward.limit);
    }
    state.goldenPassCount = INT_MAX;
    layer->purchaseSuccessed(BUY_GOLDEN_PASS);
    EXPECT_EQ(state.goldenPassCount, INT_MAX);
    // The hours of infinite lives that a coin pack of the special sale brings, and a character's week of
    // rent.
    state.isSpecialSaleActive = true;
    // One second below the limit, so that adding any number of hours would overflow.
    state.specialBonusSec = INT_MAX - 1;
    layer->purchaseSuccessed(BUY_MAGIC_IAPS.back());
    EXPECT_EQ(state.specialBonusSec, INT_MAX);
    state.secTier1Active = INT_MAX - 1;
    layer->purchaseSuccessed(BUY_CHARA_IAPS[1]);
    EXPECT_EQ(state.secTier1Active, INT_MAX);
}

TEST_F(Purchases, AnUnknownOrEmptyProductPaysNothing) {
    layer->purchaseSuccessed("");
    layer->purchaseSuccessed("other");
    EXPECT_EQ(state.magicCount, 0);
    EXPECT_EQ(state.numberOfPayments, 0);
}

TEST_F(Purchases, RestoringBringsBackPowerupsButNoCoins) {
    // One string carries several products, each ended by a bar. The coin pack comes first and must
    // neither pay nor keep the powerup after it from being restored.
    layer->restoreSuccessed({BUY_MAGIC_IAPS[1] + "|" + powerupProduct(BOOST_SNIPER) + "|"});
    EXPECT_EQ(state.magicCount, 0);
    for (const tagANIMAL_POWERUP_INFO& powerup : animal_powerup_info)
        EXPECT_EQ(powerup.owned, powerup.type == BOOST_SNIPER) << powerup.name;
}

TEST_F(Purchases, ASaleNamesItsUnlimitedLivesInHours) {
    // The reward counts half hours: 5 gives 2.5 hours, 2 gives a singular hour and 4 a plain 2
    // without decimals.
    for (const auto& [halfHours, text] : {std::pair{5, "2.5 hours of infinite Lives!"},
                                          {2, "1 hour of infinite Lives!"},
                                          {4, "2 hours of infinite Lives!"}}) {
        startSale().rewards = {{REWARD_UNLIMITED_LIVES, halfHours}};
        layer->showSalesDialog();
        EXPECT_EQ(textOf("lbReward4"), text);
        // Otherwise the dialogs would pile up, and the next label lookup could find an earlier
        // one's text.
        layer->closeTopPopup();
    }
}

TEST_F(Purchases, ADisabledSaleIsNotOffered) {
    startSale().enabled = 0;
    layer->showSalesDialog();
    EXPECT_THAT(layer->popupIds(), IsEmpty());
}

TEST_F(Purchases, ASaleFollowsTheMagicChestUntilItIsBought) {
    startSale().showMagicChest = true;
    // Calls the hook directly, as if a chest popup had just closed. That there is then a popup to
    // close shows that the sale has opened.
    layer->onPopupClosed(Popup::MagicChest);
    EXPECT_TRUE(layer->closeTopPopup());

    layer->purchaseSuccessed("sale");
    layer->onPopupClosed(Popup::MagicChest);
    EXPECT_FALSE(layer->closeTopPopup());
}

TEST_F(Purchases, ARefillIsFiveLivesAtMost) {
    // Raises the cap to 15 so that it leaves room for more; the 5 lives below are then the
    // refill's own limit.
    MAX_LIVE = 15;
    state.liveCount = 0;
    state.magicCount = REFILL_LIVE_COST;
    layer->showLivesShopDlg();
    press("btn_refill_lives");
    EXPECT_EQ(state.liveCount, 5);
}

TEST_F(Purchases, AGateThatOpenedWhileItsPopupWasUpCostsNothing) {
    state.magicCount = UNLOCK_GATE_COIN_AMOUNT;
    tagLevelUnlockInfo& gate = state.unlockLevelInfos.at(0);
    // The gate opens by itself after 2 seconds, while the popup stays up for 3. The coins are
    // exactly the price, so a charge would leave none.
    gate.secRemain = 2;
    layer->showUnlockLevelPopup(gate.level);
    runFor(3);
    press("btnUnlockWithCoin");
    EXPECT_TRUE(gate.unlocked);
    EXPECT_EQ(state.magicCount, UNLOCK_GATE_COIN_AMOUNT);
}

TEST_F(Purchases, AChestThatBecameFreeWhileItsQuestionWasUpCostsNothing) {
    state.magicCount = MAGIC_CHEST_OPEN_COST;
    state.magicChestSecLeft = 0;
    // Gives the answer "yes" straight to the hook, with the chest's waiting time already at zero.
    EXPECT_TRUE(layer->onProcAfterClose(DIALOG_TAG_OPEN_CHEST_YES, 0));
    EXPECT_EQ(state.magicCount, MAGIC_CHEST_OPEN_COST);
}

} // namespace
