/*
 * Sells packs of spins for coins. Opening the shop stores the kind of spin in SPIN_TYPE, and
 * buySpinPack reads it later to choose which counter to raise, so the shop must have been opened
 * for the right kind before a pack is bought. The same pack index serves the buttons, the counts
 * and the prices.
 */
#include "app/AppShell.h"
#include "engine/core/Format.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "framework/CBaseLayer.h"
#include "framework/DialogParts.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

/// What the shop last opened sells: 0 daily spins, otherwise ticket spins.
int SPIN_TYPE = 0;

} // namespace

void CBaseLayer::showBuySpin(int spinType) {
    SPIN_TYPE = spinType;
    const WidgetRef dialog = loadLayout("Image/buy_spin.json");
    centerPanel(*dialog, "imageBG");
    const std::string_view icons = spinType != 0 ? "Image/spin/ico_gre_" : "Image/spin/ico_red_";
    for (int pack = 0; pack < std::ssize(BUY_SPIN_CNT); ++pack) {
        Widget* button = addButtonEvent(dialog, engine::format("buyBtn_%d", pack), Tag::SpinPackBase + pack);
        bounce(button);
        // The icon becomes the button's sibling, so the button's own height can be used to place
        // it. Icon files are numbered from 1, packs from 0.
        button->getParent()
            ->addChild(make<ImageView>(engine::format("%s%d.png", icons, pack + 1)))
            ->setPosition({140, button->getPosition().y + 5});
        setLabelNumber(*dialog, engine::format("lblCount_%d", pack), BUY_SPIN_CNT[pack]);
        setLabelNumber(*dialog, engine::format("lblCost_%d", pack), BUY_SPIN_COST[pack]);
    }
    showPopup(dialog, dialog->seek("btnClose"), Popup::SpinShop);
}

// The pack must be a valid index of both tables. If the coins are not spent, nothing else changes.
void CBaseLayer::buySpinPack(int pack) {
    const int price = BUY_SPIN_COST[pack];
    const int count = BUY_SPIN_CNT[pack];
    if (!trySpendCoins(price))
        return;
    AppShell::app->sendFusePurchase(engine::format("Purchase made %d spins", count), count);

    LCommon& state = gameState();
    if (SPIN_TYPE != 0) {
        // The balance stops at MAX_SPIN_COUNT, while the tally of purchased spins below grows by
        // the whole pack.
        state.ticketSpinCount = std::min(MAX_SPIN_COUNT, state.ticketSpinCount + count);
        state.additionalSpinsPurchasedTicketSpin += count;
        state.secHigherTicketSpin = ONEDAY;
    } else {
        state.spinCount = std::min(MAX_SPIN_COUNT, state.spinCount + count);
        state.secHigherDailySpin = ONEDAY;
    }
    state.totalCoinsBuyNewSpins += price;
    showNoEnoughSpin();
    refreshInfo();
    state.saveState();
}
