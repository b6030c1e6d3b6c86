/*
 * Keeps the power-up and boost buttons in step with the game state and sells boosts that have run
 * out. The refresh methods find widgets by name, write stock, pictures and colours into them, and
 * bind the clicks that lead to using or buying. The widgets don't follow the state by themselves,
 * so a refresh must come after a change of boostActive, boostCount or recallCountdown.
 */
#include "game/screen/CBubbleGame.h"

#include "app/AppShell.h"
#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "game/screen/GameLook.h"
#include "game/screen/GameTags.h"
#include "state/GameState.h"

using namespace engine;

namespace {

// The order is that of the buttons: index 0 belongs to btnBoost1, index 3 to btnBoost4.
constexpr std::array<BOOST_TYPE, 4> INGAME_BOOSTS = {BOOST_RAINBOW, BOOST_FIREBALL, BOOST_RENEW,
                                                     BOOST_DIFFUSION};
constexpr Color SWITCHED_OFF{140, 140, 140};
constexpr Color RECHARGING{100, 100, 100};
constexpr Color DESCRIPTION_COLOR{130, 50, 10};

// An empty stock shows as a plus, and a tap on such a button opens the purchase dialog.
std::string stockText(int type) {
    const int stock = gameState().boostCount.at(type);
    return stock > 0 ? toString(stock) : "+";
}

Widget* boostButton(Node& hud, int index) {
    return hud.seek(format("btnBoost%d", index + 1));
}

} // namespace

void CBubbleGame::refreshAnimalPowerups() {
    if (isBossBattle())
        return;
    // These two get a frame to tap while they are switched on. Its click goes straight to
    // useBoost, since the stock was dealt with at switching on.
    for (const BOOST_TYPE type : {BOOST_RECALL, BOOST_DIRECTOR}) {
        Widget* frame = hudPanel->seek(type == BOOST_RECALL ? "recallFrame" : "directorFrame");
        frame->setTag(type);
        frame->onClick([this, type] { useBoost(type); });
        frame->setVisible(boostActive[type]);
    }
    procGameEvent(GameEvent::RecallCountdownChanged);
    for (int button = 0; button < std::ssize(animal_powerup_index); ++button)
        refreshAnimalPowerup(button);
}

void CBubbleGame::refreshAnimalPowerup(int button) {
    // The button number is a place on the panel, the row an index into animal_powerup_info. Tag
    // and click carry the row, which is what onSelectAnimalPowerup expects.
    const int row = animal_powerup_index[button];
    const BOOST_TYPE type = animal_powerup_info[row].type;
    const bool isActive = boostActive[type];

    Widget* widget = hudPanel->seek(format("btn_Powerup_%d", button));
    widget->setTag(row);
    widget->onClick([this, row] { onSelectAnimalPowerup(row); });
    widget->setColor(isActive ? WHITE : SWITCHED_OFF);
    auto* icon = widget->seek<ImageView>(format("img_Powerup_%d", button));
    icon->setPicture(boostPicture(type));
    icon->setColor(widget->getColor());
    // The tick and the count share a button: one in force shows the tick, another its stock.
    widget->seek(format("img_powerup_%d_tickmark", button))->setVisible(isActive);
    widget->seek(format("img_powerup_%d_count_frame", button))->setVisible(!isActive);
    setLabelText(*widget, format("lbl_powerup_%d_count", button), stockText(type));
}

void CBubbleGame::refreshNormalPowerups() {
    for (int index = 0; index < std::ssize(INGAME_BOOSTS); ++index) {
        const BOOST_TYPE type = INGAME_BOOSTS[index];
        Widget* button = boostButton(*hudPanel, index);
        setImage(*button, "boostimg", boostPicture(type));
        button->setTag(type);
        button->onClick([this, type] { onBoost(type); });
    }
    refreshBoostButtons();
}

// Writes the counts alone, as pictures and clicks stay the same after a use or a purchase.
void CBubbleGame::refreshBoostButtons() {
    for (int index = 0; index < std::ssize(INGAME_BOOSTS); ++index)
        setLabelText(*boostButton(*hudPanel, index), "lblBoostCount", stockText(INGAME_BOOSTS[index]));
}

// The number shows while shots are still to be waited for; at 0 it disappears and the picture is
// white again, which matches the test in canUseBoost.
void CBubbleGame::refreshRecallCountdown() {
    hudPanel->seek("recallPowerup")->setColor(recallCountdown > 0 ? RECHARGING : WHITE);
    setLabelNumber(*hudPanel, "lblRecallCountDown", recallCountdown)->setVisible(recallCountdown > 0);
}

void CBubbleGame::showBuyBoost(int type) {
    const tagNORMAL_POWERUP_INFO offer = getNormalPowerupInfo(type);
    const WidgetRef dialog = loadLayout("Image/buyBoost.json");
    centerPanel(*dialog, "imageBG");
    setLabelText(*dialog, "title", offer.name);
    setImage(*dialog, "boostImage", boostPicture(type));
    setLabelText(*dialog, "labelAmount", format("x%d", offer.count));
    setLabelText(*dialog, "labelDesc", offer.description)->setColor(DESCRIPTION_COLOR);
    setLabelText(*dialog, "magicCount", getDotDigit(gameState().magicCount));
    setLabelText(*dialog, "labelMagicCount", getDotDigit(offer.price));
    addButtonEvent(dialog, "btnPlus", GameTag::GetCoins);
    addButtonEvent(dialog, "btnBuy", GameTag::BuyBoost, type);
    showPopup(dialog, dialog->seek("btnClose"), GamePopup::BuyBoost);
    shopDialog = dialog;
}

void CBubbleGame::buyBoost(int type) {
    const tagNORMAL_POWERUP_INFO offer = getNormalPowerupInfo(type);
    // Without enough coins this returns before stock or statistics are touched.
    if (!trySpendCoins(offer.price))
        return;
    LCommon& state = gameState();
    addSaturating(state.boostCount.at(type), offer.count);
    state.boostsPurchased2[type] += offer.count;
    state.boostCoinsSpent2[type] += offer.price;
    // The stock must be filled first, because a use takes one out and stops at 0. With none in
    // stock and an offer of 3, it goes to 3 and then 2; used before filling, it would end at 3. If
    // the boost can't be used now, all 3 stay.
    useBoost(type);
    refreshBoostButtons();
    // Saved after the use, so that the stored stock already lacks the one just spent.
    state.saveState();
    AppShell::app->sendFuseEventPerLevel(format("Purchase made %s", BOOST_NAME.at(type)));
    closeTopPopup();
    sendItemPurchasedEvent(offer.name, offer.count, offer.price);
}
