/*
 * Shows the splash picture, runs the loading step and moves on to the regular map. onEnter starts
 * two independent tracks: the picture and its background fade, after which the loading indicator
 * appears, and a timer starts loadGameData. That step measures itself and schedules transitScene.
 * An answer to the version check may run the loading step once more.
 */
#include "screens/CSplashScene.h"

#include "app/AppShell.h"
#include "app/Device.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "game/board/CBubble.h"
#include "state/GameState.h"

using namespace engine;

namespace {

constexpr float PICTURE_SECONDS = 1.5f;
constexpr float PICTURE_FADE_SECONDS = 0.5f;
// Shorter than PICTURE_SECONDS, so loading is due while the picture is still fully visible.
constexpr float LOADING_DELAY = 1;
constexpr float LEAST_LOADING_SECONDS = 2;
constexpr float PAUSE_AFTER_LOADING = 1;

} // namespace

float extraLoadingWait(float elapsedSeconds) {
    // A step of 0.5 seconds gets 1.5 more.
    const bool isQuick = elapsedSeconds > 0 && elapsedSeconds < LEAST_LOADING_SECONDS;
    return isQuick ? LEAST_LOADING_SECONDS - elapsedSeconds : 0;
}

Ref<Scene> CSplashScene::scene() {
    return sceneHolding(make<CSplashScene>());
}

// Members are initialised in the order of their declaration, so the white background is added
// before the picture.
CSplashScene::CSplashScene()
    : background(rootLayer->addChild(make<LayerColor>(WHITE, OPAQUE))),
      splash(rootLayer->addChild(make<Sprite>("Image/home/splash.png"))) {
    splash->setPosition({SC_WIDTH_HALF, SC_HEIGHT_HALF});
}

void CSplashScene::onEnter() {
    instance = this;
    CBaseLayer::onEnter();
    AppShell::app->getLevelInitInfo();
    AppShell::app->getSales(gameState().nMaxLevel + 1, gameState().realMoney);

    splash->runAction(
        sequence(delay(PICTURE_SECONDS), fadeOut(PICTURE_FADE_SECONDS), call([this] { showLoadingProc(); })));
    background->runAction(sequence(delay(PICTURE_SECONDS), fadeOut(PICTURE_FADE_SECONDS)));
    scheduleOnce(&CSplashScene::loadGameData, LOADING_DELAY);
}

void CSplashScene::onExit() {
    hideIndicator();
    CBaseLayer::onExit();
    instance = nullptr;
}

void CSplashScene::onProcEvent(SceneEvent event, int value, const std::string& text) {
    CBaseLayer::onProcEvent(event, value, text);
    // The loading step asks for the version again, so only the first answer may repeat it.
    if (event == SceneEvent::VersionChecked && IS_UPDATEAVAILABLE != 1 && !hasReloaded) {
        hasReloaded = true;
        scheduleOnce(&CSplashScene::loadGameData);
    }
}

void CSplashScene::loadGameData() {
    LCommon& state = gameState();
    const std::int64_t startMillis = clock::nowMillis();
    state.loadGameDataViaNet();
    CBubble::preloadAnimates();
    AppShell::app->checkAppVersion();
    // Covers only the time until the three calls return, not answers that arrive later.
    const float elapsed = static_cast<float>(clock::nowMillis() - startMillis) / 1000;

    state.curWorldmap = getWorldmap(state.nCurLevel);
    // A step of 0.5 seconds leaves after 1.5 + 1 = 2.5 more seconds, one of 3 seconds after the
    // pause of 1 alone.
    scheduleOnce(&CSplashScene::transitScene, extraLoadingWait(elapsed) + PAUSE_AFTER_LOADING);
}

void CSplashScene::transitScene() {
    changeScreen(ScreenId::RegularMap);
}
