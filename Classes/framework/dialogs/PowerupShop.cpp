/*
 * Sells one powerup in three offers: a small and a big pack for coins, and a permanent one with a
 * price in dollars. showBuyPowerup fills the dialog from a row of animal_powerup_info and gives
 * that row to the three buy buttons. buyPowerupPack handles the two coin packs: it takes the
 * coins, adds the powerups, saves, and tells the current scene.
 */
#include "app/AppShell.h"
#include "engine/core/Format.h"
#include "engine/ui/LayoutLoader.h"
#include "framework/CBaseLayer.h"
#include "framework/DialogParts.h"
#include "state/GameState.h"

using namespace engine;

namespace {

// The labels ending in 1 and 3 describe the coin packs, those ending in 2 the permanent offer.
void fillOffers(Widget& dialog, const tagANIMAL_POWERUP_INFO& powerup) {
    for (const std::string_view image :
         {"ImageView_boost", "ImageView_boost_1", "ImageView_boost_2", "ImageView_boost_3"})
        setImage(dialog, image, engine::format("Image/boosts/boost_%d.png", powerup.type));
    setImage(dialog, "ImageView_BoostName",
             engine::format("Image/boosts/boost_effect_desc_%d.png", powerup.type));
    setLabelText(dialog, "lbl_BoostDesc", powerup.description);

    setLabelText(dialog, "lbl_Boost_Count_1", engine::format("x %d", powerup.count1));
    setLabelText(dialog, "lbl_Boost_Price_1", engine::format("x %d", powerup.coinPrice1));

    setLabelText(dialog, "lbl_Boost_Count_2", "PERMANENT");
    setLabelText(dialog, "lbl_Boost_Price_2", engine::format("$%.2f", powerup.iapPrice));
    setLabelText(dialog, "lb_vip_point", "+" + getDotDigit(powerup.vipPoints));

    // The count's text is set first because the "FREE" label is placed by its width. A count at x
    // 100 that is 60 wide puts the addition at 156.
    const Label* count = setLabelText(dialog, "lbl_Boost_Count_3", engine::format("x %d", powerup.count2));
    setLabelText(dialog, "lbl_Boost_Count_3_Addition", engine::format("+%d FREE", powerup.count3))
        ->setPositionX(count->getPosition().x + count->getContentSize().width - 4);
    setLabelText(dialog, "lbl_Boost_Price_3", engine::format("x %d", powerup.coinPrice2));
}

} // namespace

void CBaseLayer::showBuyPowerup(int row) {
    const WidgetRef dialog = loadLayout("Image/buy_boost.json");
    powerupShopDialog = dialog;
    centerPanel(*dialog, "imageBG");
    fillOffers(*dialog, animal_powerup_info.at(row));
    bounce(addButtonEvent(dialog, "btnBuy1", Tag::BuySmallPowerupPack, row));
    bounce(addButtonEvent(dialog, "btnBuy2", Tag::BuyPermanentPowerup, row));
    bounce(addButtonEvent(dialog, "btnBuy3", Tag::BuyBigPowerupPack, row));
    addButtonEvent(dialog, "btnRestorePurchase", Tag::RestorePurchases);
    showPopup(dialog, dialog->seek("btnClose"), Popup::PowerupShop);
}

// Returns false, with nothing added, when the coins cannot be spent. The big pack includes its
// free part: a count2 of 10 and a count3 of 3 add 13 powerups for coinPrice2.
bool CBaseLayer::buyPowerupPack(int row, bool big) {
    const tagANIMAL_POWERUP_INFO& powerup = animal_powerup_info.at(row);
    const int price = big ? powerup.coinPrice2 : powerup.coinPrice1;
    const int count = big ? powerup.count2 + powerup.count3 : powerup.count1;
    if (!trySpendCoins(price))
        return false;

    LCommon& state = gameState();
    // The counters are indexed by the powerup's type, which need not equal its row in the table.
    addSaturating(state.boostCount[powerup.type], count);
    // Purchases made before a game and during one are tallied in separate pairs of counters. In
    // other scenes the powerups are added without a tally.
    if (sceneId == SCENE_PRE_GAME) {
        state.boostsPurchased[powerup.type] += count;
        state.boostCoinsSpent[powerup.type] += price;
    } else if (sceneId == SCENE_GAME) {
        state.boostsPurchased2[powerup.type] += count;
        state.boostCoinsSpent2[powerup.type] += price;
    }
    refreshInfo();
    state.saveState();
    sendItemPurchasedEvent(powerup.name, count, price);
    AppShell::app->sendEventToCurrentScene(big ? SceneEvent::BigPowerupPackBought
                                               : SceneEvent::SmallPowerupPackBought);
    return true;
}
