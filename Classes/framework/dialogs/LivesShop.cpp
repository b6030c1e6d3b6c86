/*
 * Sells lives for coins. The dialog's buttons carry an offer's tag, and buyLivesOffer takes the
 * same tag, charges the price, applies the offer, then saves and refreshes the display. Prices
 * come from priceOf both for the labels and for the charge, so the two agree.
 */
#include "app/AppShell.h"
#include "engine/ui/LayoutLoader.h"
#include "framework/CBaseLayer.h"
#include "framework/DialogParts.h"
#include "framework/dialogs/RefillPanel.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int MOST_LIVES_IN_A_REFILL = 5;

const RefillPanel LIVES_PANEL{
    "lblLivesCount", "lives_bar", "lives_gloweffect_bar", {"btn_refill_lives", "btn_ask_friend"}};

int priceOf(int offer) {
    switch (offer) {
    case Tag::RefillLives:
        return REFILL_LIVE_COST;
    case Tag::BuyInfiniteLives:
        return INFINITE_LIVE_COST;
    case Tag::RaiseAndRefillLives:
        return INCREASE_REFILL_MAX_LIVE_COST;
    // Stands for RaiseMaxLives. Any other tag would get this price too, and the last branch of
    // buyLivesOffer, so callers should pass only the four offers.
    default:
        return RAISE_MAX_LIVE_COST_1;
    }
}

int missingLives() {
    // Lives can exceed the maximum; the floor of 0 keeps such a surplus from being taken away by a
    // refill.
    return std::max(0, MAX_LIVE - gameState().liveCount);
}

} // namespace

void CBaseLayer::showLivesShopDlg() {
    const WidgetRef dialog = loadLayout("Image/lives_shop_dlg.json");
    livesShopDialog = dialog;
    centerPanel(*dialog, "imageBG");
    const auto addOffer = [&](std::string_view button, std::string_view priceLabel, int offer) {
        bounce(addButtonEvent(dialog, button, offer));
        setLabelNumber(*dialog, priceLabel, priceOf(offer));
    };
    addOffer("btn_refill_lives", "lbl_refill_lives_price", Tag::RefillLives);
    addOffer("btn_infinite_lives", "lbl_infinite_lives_price", Tag::BuyInfiniteLives);
    addOffer("btn_increase_refill_lives", "lbl_increase_refill_lives_price", Tag::RaiseAndRefillLives);
    addOffer("btn_raise_max_life_1", "lbl_raise_max_life_price_1", Tag::RaiseMaxLives);
    bounce(addButtonEvent(dialog, "btn_ask_friend", Tag::AskFriendsForLives));
    // Comes after livesShopDialog is set, because the update does nothing without it.
    updateLivesShopContent();
    showPopup(dialog, dialog->seek("btnClose"), Popup::LivesShop, BLACK, LIGHT_TINT);
}

void CBaseLayer::updateLivesShopContent() {
    if (livesShopDialog)
        LIVES_PANEL.update(*livesShopDialog, gameState().liveCount, MAX_LIVE, gameState().liveRefillSecLeft);
}

bool CBaseLayer::buyLivesOffer(int offer) {
    const int price = priceOf(offer);
    // The coins are taken before anything is given; on false, no lives, limits or totals have
    // changed.
    if (!trySpendCoins(price))
        return false;

    LCommon& state = gameState();
    // Adds the lives and books them with the full price. An offer that finds no lives missing is
    // still booked, with 0 lives.
    const auto addLives = [&](const std::string& item, int lives) {
        state.addLiveCount(lives);
        state.totalLivesPurchased += lives;
        state.totalLivesCoinsSpentShop += price;
        sendItemPurchasedEvent(item, lives, price);
    };
    if (offer == Tag::RefillLives) {
        state.totalLivesRefilled += 1;
        g_QuestBuyLives += 1;
        // With a maximum of 8 and 1 life left, 7 are missing but only 5 are added.
        addLives("Refill Lives", std::min(MOST_LIVES_IN_A_REFILL, missingLives()));
    } else if (offer == Tag::BuyInfiniteLives) {
        // Added to any unlimited time still running, so purchases in a row extend it.
        addSaturating(state.specialBonusSec, INFINITE_LIVE_TIME);
        state.total2HourUnlimitedPurchased += 1;
        addLives("Infinite Lives", missingLives());
    } else if (offer == Tag::RaiseAndRefillLives) {
        // The maximum is raised before the missing lives are counted, so the new places are filled
        // too: from 3 of 5, a raise of 2 adds 4 lives.
        MAX_LIVE += INCREASE_MAX_LIVE_COUNT;
        state.totalPlus2LivesPurchased += 1;
        addLives("Increase Lives Max +2", missingLives());
    } else {
        // Raises the maximum alone and leaves the current lives as they are.
        MAX_LIVE += RAISE_MAX_LIVE_COUNT_1;
        state.totalPlus2LivesPurchased += 1;
        g_QuestRaiseMaxLives += 1;
    }
    state.saveState();
    refreshInfo();
    AppShell::app->sendFuseEvent("Refill lives on level");
    return true;
}
