/*
 * Interrupts the level for the pause menu and the question before giving up, and carries out
 * leaving or restarting. The dialogs do nothing themselves: their buttons send a GameTag, and the
 * screen stays inactive while they are open.
 */
#include "game/screen/CBubbleGame.h"

#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "game/screen/GameTags.h"
#include "state/GameState.h"

using namespace engine;

void CBubbleGame::onPauseGame() {
    // Once the level is decided or the way home has begun, there is nothing left to pause.
    if (isDecided() || isGoingHome)
        return;
    const WidgetRef dialog = loadLayout("Image/pause_dlg.json");
    centerPanel(*dialog, "imageBG")->setScale(1.3f);
    // A boss battle restarts or exits at once; elsewhere the tag asks first, as giving up costs
    // lives.
    addButtonEvent(dialog, "btnRetry", isBossBattle() ? GameTag::Restart : GameTag::AskToRestart);
    addButtonEvent(dialog, "btnExit", isBossBattle() ? GameTag::Exit : GameTag::AskToExit);
    addButtonEvent(dialog, "btnSetting", GameTag::Settings);
    addButtonEvent(dialog, "btnContinue", GameTag::Resume);
    addButtonEvent(dialog, "btnMoregame", GameTag::MoreGames);
    showPopup(dialog, dialog->seek("btnClose"), GamePopup::Pause);
    isScreenActive = false;
}

void CBubbleGame::showExitLevel(bool exit) {
    const LCommon& state = gameState();
    const WidgetRef dialog = loadLayout("Image/exit_dlg.json");
    centerPanel(*dialog, "imageBG");
    Widget* button = addButtonEvent(dialog, "btnExit", exit ? GameTag::Exit : GameTag::Restart);
    setLabelText(*button, "label", exit ? "EXIT" : "RESTART");
    // A hut sets its own price in lives; on other levels it is one.
    setLabelNumber(*dialog, "lbSpend",
                   isHutLevel() ? state.mushroomInfos.at(state.curMushroomHut).livesCost : 1);
    setImage(*dialog, "imgContent", "Image/common/item_live.png");
    addButtonEvent(dialog, "btnClose", GameTag::KeepPlaying);
    showPopup(dialog, GamePopup::ConfirmExit);
    isScreenActive = false;
}

void CBubbleGame::exitLevel() {
    gameState().randomizeColor();
    ++gameState().exitedLevelCount;
    // The report reads the board and the score, so it is made before onHome begins to take the
    // screen apart.
    sendMixpanelEventLevelEnd(LEVEL_PLAY_RESULT::Exit, makeReport());
    onHome();
}

void CBubbleGame::restartLevel() {
    gameState().randomizeColor();
    ++gameState().restartedLevelCount;
    leaveFor(ScreenId::PreGame);
}
