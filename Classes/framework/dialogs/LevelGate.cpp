/*
 * Runs the popup of a locked level gate: it shows what the gate asks for, counts down its
 * remaining time and opens it for coins. showUnlockLevelPopup stores the level and the dialog in
 * the screen, and the timer update and the coin purchase work from those, looking the gate up
 * again in the game state each time.
 */
#include "engine/core/Format.h"
#include "engine/ui/LayoutLoader.h"
#include "framework/CBaseLayer.h"
#include "framework/DialogParts.h"
#include "state/GameState.h"

using namespace engine;

namespace {

/// The layout has three frames; fewer move together.
void arrangeFriendFrames(Widget& dialog, int friendsNeeded) {
    Widget* first = dialog.seek("imgFriendBg0");
    Widget* second = dialog.seek("imgFriendBg1");
    Widget* third = dialog.seek("imgFriendBg2");
    // A single frame takes the middle place. For two, each outer place moves 50 inwards: with
    // frames at x 100, 200 and 300, the two left stand at 150 and 250. Three stay as the layout
    // has them.
    if (friendsNeeded == 1) {
        first->setPosition(second->getPosition());
        second->setVisible(false);
        third->setVisible(false);
        setLabelText(dialog, "lbDescription", "Ask your friend for help:");
    } else if (friendsNeeded == 2) {
        first->setPositionX(first->getPosition().x + 50);
        second->setPositionX(third->getPosition().x - 50);
        third->setVisible(false);
    }
}

} // namespace

void CBaseLayer::showUnlockLevelPopup(int level) {
    tagLevelUnlockInfo* gate = gameState().findGate(level);
    if (!gate)
        return;
    // The save is written only the first time that a gate is met, not each time the popup opens.
    if (!gate->triggered) {
        gate->triggered = true;
        gameState().saveState();
    }
    gateLevel = level;

    const WidgetRef dialog = loadLayout("Image/unlock_level.json");
    unlockLevelDialog = dialog;
    centerPanel(*dialog, "imgBG");
    arrangeFriendFrames(*dialog, gate->friendsNeeded);
    // Needs both gateLevel and unlockLevelDialog, so it comes after they are set; it fills in the
    // time before the popup is shown.
    updateUnlockLevelTimer();
    setLabelText(*dialog, "lbUnlockPrice", engine::format("Unlock for %d", UNLOCK_GATE_COIN_AMOUNT));
    addButtonEvent(dialog, "btnUnlockWithCoin", Tag::GateUnlockWithCoins);
    addButtonEvent(dialog, "btnAskFriend", Tag::GateAskFriends);
    showPopup(dialog, dialog->seek("btn_close"), Popup::LevelGate, BLACK, LIGHT_TINT);
}

void CBaseLayer::updateUnlockLevelTimer() {
    if (!unlockLevelDialog)
        return;
    const tagLevelUnlockInfo unlockInfo = gameState().getUnlockInfo(gateLevel);
    // The time must split into at least three parts, as at() throws on a missing one: "01:02:03"
    // fills hours, minutes and seconds.
    const std::vector<std::string> time = splitString(getTimeStr(unlockInfo.secRemain), ":");
    setLabelText(*unlockLevelDialog, "lbHours", time.at(0));
    setLabelText(*unlockLevelDialog, "lbMinutes", time.at(1));
    setLabelText(*unlockLevelDialog, "lbSeconds", time.at(2));
}

void CBaseLayer::unlockGateWithCoins() {
    LCommon& state = gameState();
    tagLevelUnlockInfo* gate = state.findGate(gateLevel);
    // Its time may have run out while the popup was up.
    if (!gate || gate->unlocked)
        return;
    // With too few coins the gate stays locked and nothing is spent; the coin shop opens instead.
    if (state.magicCount < UNLOCK_GATE_COIN_AMOUNT)
        return showBuyMagic();
    gate->unlocked = true;
    state.spendMagicCount(UNLOCK_GATE_COIN_AMOUNT);
    state.isPaid50CoinsLevels = true;
    // Takes the gate's popup to be the topmost one, as nothing here names the popup to close.
    closeTopPopup();
    refreshInfo();
    state.saveState();
}
