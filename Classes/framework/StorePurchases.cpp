#include "app/AppShell.h"
#include "engine/core/Format.h"
#include "engine/ui/MessageBox.h"
#include "framework/CBaseLayer.h"
#include "framework/StoreCredit.h"
#include "state/CSaveUtil.h"
#include "state/GameState.h"

using namespace engine;

namespace {

/// The value that goes with `SceneEvent::GoldenPassBought`.
constexpr int GOLDEN_PASS_EVENT_VALUE = 8;

void reportPayment() {
    AppShell::app->sendMixpanelEventIAP("Buy_IAP");
    AppShell::app->sendMixpanelRevenue(engine::format("%g", gameState().lastPurchaseAmount));
}

void deliverPermanentPowerup(const std::string& productId) {
    CSaveUtil::sharedInstance()->setBoolForKey(productId, true);
    refreshOwnedPowerups();
    gameState().saveState();
    // The screens redraw their power-ups on this event.
    AppShell::app->sendEventToCurrentScene(SceneEvent::SmallPowerupPackBought);
}

/// The store names the product of a purchase that came to nothing in its message.
void announceNotBought(const std::string& productId, const std::string& message) {
    if (productId == BUY_GOLDEN_PASS || message == BUY_GOLDEN_PASS)
        AppShell::app->sendEventToCurrentScene(SceneEvent::GoldenPassNotBought);
}

} // namespace

void CBaseLayer::purchaseSuccessed(const std::string& productId) {
    LCommon& state = gameState();
    if (const int pack = coinPackOfProduct(productId); pack >= 0) {
        // The host hears of the purchase before the achievements that the coins may bring.
        const int credits = coinPackCredits(pack);
        AppShell::app->sendFusePurchase(engine::format("Purchase made %d credits", credits), 0);
        creditCoinPack(pack);
        if (credits != 0) {
            refreshInfo();
            reportPayment();
            AppShell::app->sendEventToCurrentScene(SceneEvent::CoinPackBought);
            state.saveState();
        }
    }
    // A pass or a character is the player's wherever the answer finds them: the screen that asked may be
    // gone. The game screen spends the pass at once when the player is deciding on it.
    if (productId == BUY_GOLDEN_PASS) {
        addSaturating(state.goldenPassCount, 1);
        state.saveState();
        AppShell::app->sendEventToCurrentScene(SceneEvent::GoldenPassBought, "", GOLDEN_PASS_EVENT_VALUE);
    }
    if (const int chara = characterOfProduct(productId); chara >= 0) {
        creditCharacter(chara);
        state.saveState();
    }
    if (!productId.empty() && productId == state.curSaleOffer.iapId) {
        creditSale();
        refreshInfo();
        reportPayment();
        state.saveState();
    }
    if (isPowerupProduct(productId))
        deliverPermanentPowerup(productId);
}

void CBaseLayer::purchaseFailed(const std::string& productId, const std::string& message) {
    showMessageBox("Error", "Purchase Failed.");
    announceNotBought(productId, message);
}

void CBaseLayer::purchaseCancel(const std::string& productId, const std::string& message) {
    showMessageBox("Cancel", "Purchase Cancelled.");
    announceNotBought(productId, message);
}

void CBaseLayer::restoreSuccessed(const std::vector<std::string>& productIds) {
    // The host's whole list arrives as one entry.
    for (const std::string& entry : productIds) {
        for (const std::string& productId : splitString(entry, FIELD_SEPARATOR)) {
            if (isPowerupProduct(productId))
                deliverPermanentPowerup(productId);
        }
    }
    showMessageBox("Success", "Restore Purchases Success.");
}

void CBaseLayer::restoreFailed(const std::string&) {
    showMessageBox("Error", "Restore Purchases Failed.");
}
