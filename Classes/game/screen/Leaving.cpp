/*
 * Takes the player from the level to another screen. onHome, onRetry and onNext decide where to
 * go, and the change itself runs through leaveFor. Going home takes a short timer in between, and
 * a next level that is not loaded yet is waited for until moveSelBoostSceneProc goes on or turns
 * back.
 */
#include "game/screen/CBubbleGame.h"

#include "app/AppShell.h"
#include "engine/core/Format.h"
#include "game/screen/MapProgress.h"
#include "state/GameState.h"

using namespace engine;

void CBubbleGame::leaveFor(ScreenId next, float fadeSeconds) {
    // Stops the timers first, so that none of them fires into a screen being left.
    unscheduleAll();
    TextureCache::instance().purgeUnused();
    changeScreen(next, fadeSeconds);
}

void CBubbleGame::onHome() {
    if (isLeaving() || std::exchange(isGoingHome, true))
        return;
    actionBarLayer->removeFromParent();
    // Must come before scheduleOnce, or it would cancel the way home as well.
    unscheduleAll();
    scheduleOnce(&CBubbleGame::gotoHomeAfterDelay, 0.01f);
}

void CBubbleGame::gotoHomeAfterDelay() {
    if (isDecided())
        AppShell::app->sendFuseEventPerLevel(format("Not moved to next level on level %d", levelIndex + 1));
    g_sceneTransitionType = SceneTransition::FromGame;
    leaveFor(ScreenId::Transition, 0);
}

void CBubbleGame::onRetry() {
    LCommon& state = gameState();
    // While the level is undecided a restart has to be confirmed. Afterwards it starts at once,
    // unless a hut asks for more lives than are left.
    if (!isDecided()) {
        showExitLevel(false);
    } else if (isHutLevel() && state.liveCount < state.mushroomInfos.at(state.curMushroomHut).livesCost) {
        onHome();
    } else {
        AppShell::app->sendFuseEventPerLevel("Repeated level");
        ++state.restartedLevelCount;
        leaveFor(ScreenId::PreGame);
    }
}

void CBubbleGame::onNext() {
    if (isLastLevelOfMap(levelIndex)) {
        onHome();
        return;
    }
    if (mapMode == MapMode::Regular && gameState().cntMushroomPlay > 0) {
        leaveFor(ScreenId::Hut);
        return;
    }
    const int next = levelIndex + 1;
    // Selected before it is known to be loaded; moveSelBoostSceneProc selects the old level again
    // if the result is shown once more.
    selectLevel(next);
    if (levelTableOf(mapMode).slots[next].isLoaded()) {
        leaveFor(ScreenId::PreGame);
        return;
    }
    stopScoreCount();
    isAwaitingNextLevel = true;
    // Cleared before the request, so that an earlier download is not taken for this one.
    g_receivedLevelData = false;
    showIndicator();
    AppShell::app->downloadLevelInfo(next);
}

/// Without the next level the player is back at the result; after a golden pass, which has none, at home.
void CBubbleGame::moveSelBoostSceneProc() {
    isAwaitingNextLevel = false;
    hideIndicator();
    if (g_receivedLevelData) {
        leaveFor(ScreenId::PreGame);
    } else if (isEndShown) {
        selectLevel(levelIndex);
        showPopup(winDialog, Popup::Plain, WHITE, 0);
        showCountedScore(getScore());
    } else {
        onHome();
    }
}
