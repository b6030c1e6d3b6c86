/*
 * Shows the settings popup and carries out the choices made in it. The popup is kept in
 * settingsDialog, so that a change of sound, notifications or shooting mode can alter the game
 * state first and then have updateSettingInfo redraw the switches from it. The promo code field is
 * not part of the layout: it is added in code under a fixed name, by which redeemPromoCode finds
 * it again.
 */
#include "app/AppShell.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TextField.h"
#include "framework/CBaseLayer.h"
#include "framework/DialogParts.h"
#include "state/GameState.h"

using namespace engine;

namespace {

constexpr std::string_view PROMO_FIELD_NAME = "textfieldPromocode";
constexpr int PROMO_FIELD_TAG = 100;

std::string_view switchPicture(bool on) {
    return on ? "Image/popup/switch_on.png" : "Image/popup/switch_off.png";
}

Widget* addPromoField(Widget& panel) {
    Widget* field = panel.addChild(make<TextField>("Promo code", Size{480, 70}, "Arial", 30.0f, BLACK));
    field->setName(PROMO_FIELD_NAME);
    field->setTag(PROMO_FIELD_TAG);
    field->setPosition({panel.getContentSize().width / 2, 400});
    return field;
}

} // namespace

void CBaseLayer::showSettings() {
    const WidgetRef dialog = loadLayout("Image/setting_dlg.json");
    // This has to be set before updateSettingInfo is called below, which does nothing without it.
    settingsDialog = dialog;
    Widget* panel = centerPanel(*dialog, "imageBG");
    panel->setPositionY(SC_HEIGHT_HALF + 25);
    panel->setTouchEnabled(true);

    addButtonEvent(panel, "btnLeaderboard", Tag::Leaderboard);
    addButtonEvent(panel, "imgSound", Tag::ToggleSound);
    addButtonEvent(panel, "imgNotif", Tag::ToggleNotifications);
    addButtonEvent(panel, "btnRedeem", Tag::Redeem);
    addButtonEvent(panel, "btnDone", Tag::SettingsDone);
    panel->seek("btnTapShoot")->onClick([this] { onSettingTapShoot(); });
    panel->seek("btnAimShoot")->onClick([this] { onSettingAimShoot(); });

    // The shooting mode and promo codes work, but are not offered.
    withdraw(*addPromoField(*panel));
    for (const std::string_view hidden : {"btnTapShoot", "btnAimShoot", "btnRedeem"})
        withdraw(*panel->seek(hidden));

    updateSettingInfo();
    showPopup(dialog, dialog->seek("btnClose"), Popup::Plain);
}

// Without a popup there is nothing to redraw. No change is lost by that, since showSettings calls
// this again for the next popup.
void CBaseLayer::updateSettingInfo() {
    if (!settingsDialog)
        return;
    setImage(*settingsDialog, "imgSound", switchPicture(gameState().isSoundOn));
    setImage(*settingsDialog, "imgNotif", switchPicture(gameState().isNotification));
}

// The flag takes effect in CBubbleLayer::onTouchEnded, where lifting the finger asks for a shot
// only while it is set.
void CBaseLayer::onSettingTapShoot() {
    gameState().isTapToShoot = true;
    updateSettingInfo();
}

void CBaseLayer::onSettingAimShoot() {
    gameState().isTapToShoot = false;
    updateSettingInfo();
}

// The flag is flipped first, so the branch goes by the new setting: turning sound on starts the
// screen's music, and turning it off stops it.
void CBaseLayer::toggleSound() {
    LCommon& state = gameState();
    state.isSoundOn = !state.isSoundOn;
    if (state.isSoundOn)
        playScreenMusic();
    else
        stopBgm();
    updateSettingInfo();
}

void CBaseLayer::toggleNotifications() {
    gameState().isNotification = !gameState().isNotification;
    updateSettingInfo();
}

// Does nothing without a settings popup. The text is handed on just as typed, even when it is
// empty.
void CBaseLayer::redeemPromoCode() {
    if (settingsDialog)
        AppShell::app->askRedeem(settingsDialog->seek<TextField>(PROMO_FIELD_NAME)->getString());
}
