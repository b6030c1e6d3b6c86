/*
 * Takes coins for the other shops and sells new ones. trySpendCoins is the gate for a purchase:
 * when the balance is too low it opens a dialog whose button leads to the coin shop. The shop
 * fills one row of its layout for each paid pack, and each button carries the pack's number in its
 * tag.
 */
#include "engine/core/Format.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "framework/CBaseLayer.h"
#include "framework/DialogParts.h"
#include "state/GameState.h"

using namespace engine;

namespace {

/// The button steps aside for the bonus, which would otherwise stand past the panel's edge and, on a tall
/// screen, past the screen's.
void addSaleBonus(Widget& button, int hours) {
    // The button moves first, and the picture and label are placed from its new position. A button
    // at x 300 goes to 246 and its bonus stands at 361.
    button.setPositionX(button.getPosition().x - 54);
    Node& row = *button.getParent();
    row.addChild(make<ImageView>("Image/special_sale/special_coin_reward.png"))
        ->setPosition(button.getPosition() + Vec2{115, 5});
    Label* label = row.addChild(make<Label>(engine::format("+%dh", hours), "Helvertica", 34.0f));
    label->setName("lblBonusHours");
    label->setColor({255, 255, 180});
    label->setOutline({59, 36, 82}, 3);
    label->setDimensions({62, 36});
    label->setPosition(button.getPosition() + Vec2{115, -20});
}

bool areFreeCoinsOnOffer() {
    const LCommon& state = gameState();
    // Row 0 of the metadata is the free pack, and its index field holds the coins, so 0 there
    // means that nothing is on offer.
    return !state.magicCostList.empty() && state.magicCostList.front().index != 0 && !state.isGotFreeMagic();
}

} // namespace

// A balance equal to the price is enough. On false nothing has been deducted, and the caller must
// not hand over the goods. Saving after a success is up to the caller.
bool CBaseLayer::trySpendCoins(int price) {
    if (gameState().magicCount < price) {
        showNoEnoughMagic();
        return false;
    }
    gameState().spendMagicCount(price);
    return true;
}

void CBaseLayer::showNoEnoughMagic() {
    const WidgetRef dialog = loadLayout("Image/out_magic.json");
    centerPanel(*dialog, "imageBG");
    addButtonEvent(dialog, "btnBuyMagic", Tag::OpenCoinShop);
    showPopup(dialog, dialog->seek("btnClose"), Popup::Plain);
}

void CBaseLayer::showBuyMagic() {
    const WidgetRef dialog = loadLayout("Image/buy_magic.json");
    centerPanel(*dialog, "imageBG");
    // Starts at 1 because row 0, the free coins, has its own panel further down.
    for (int pack = 1; pack < COIN_PACK_COUNT; ++pack) {
        const tagCoinPurchaseInfo& offer = coinPurchaseList.at(pack);
        Widget* button = addButtonEvent(dialog, engine::format("btnBuy1_%d", pack), Tag::CoinPackBase + pack);
        bounce(button);
        setLabelText(*button, engine::format("lblBuy1_%d", pack), "$ " + offer.price);
        setLabelNumber(*dialog, engine::format("lblBuyMagic1_%d", pack), offer.coins);
        // These labels count from 0, the others from 1: pack 1 fills lblBuyMagic1_1 but
        // lb_vip_point_0.
        setLabelNumber(*dialog, engine::format("lb_vip_point_%d", pack - 1), offer.bonus);
        if (gameState().isSpecialSaleActive) {
            addSaleBonus(*button, SPECIAL_SALE_BONUS_HOURS[pack]);
            if (Widget* usualBonus = dialog->find(engine::format("imgBonusHour%d", pack)))
                usualBonus->setVisible(false);
        }
    }
    if (!areFreeCoinsOnOffer())
        withdraw(*dialog->seek("Panel_1_0"));
    addButtonEvent(dialog, "btnRestorePurchase", Tag::RestorePurchases);
    // btnClose and btn_Close are two different widgets: this one opens the invitation dialog, and
    // the one passed to showPopup closes the shop.
    addButtonEvent(dialog, "btnClose", Tag::OpenInviteIncentive);
    showPopup(dialog, dialog->seek("btn_Close"), Popup::CoinShop);
}
