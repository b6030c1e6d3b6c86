/*
 * Shows the title menu and hands its buttons on: to the character selection, the social login or
 * the list of other apps. The constructor sets up the layout and its endless animations. The login
 * button's pictures follow the game state, which is read on entry and again on a login change, so
 * the menu keeps no login state of its own.
 */
#include "screens/menu/CMainMenuLayer.h"

#include "app/AppShell.h"
#include "engine/Engine.h"
#include "screens/ScreenParts.h"
#include "state/GameState.h"

using namespace engine;

Ref<Scene> CMainMenuLayer::scene() {
    return sceneHolding(make<CMainMenuLayer>());
}

CMainMenuLayer::CMainMenuLayer() : layout(addScreenLayout(*rootLayer, "Image/mainmenu.json")) {
    setSceneID(SCENE_MAIN_MENU);
    setBGMName("Sounds/bg_maintheme.mp3");
    layout->seek("startBtn")->onClick([this] { onPlay(); });
    layout->seek("fb_connect")->onClick([this] { onFBConnect(); });
    layout->seek("moreGame")->onClick([] { onMore(); });

    layout->seek("imgSunburst")->runAction(forever(rotateBy(60, 360)));
    // The two moves cancel out, so the logo is back in its place every 3.2 seconds and does not
    // drift.
    layout->seek("imgLogo")->runAction(forever(sequence(eased(ease::sineInOut, moveBy(1.6f, {0, 12})),
                                                        eased(ease::sineInOut, moveBy(1.6f, {0, -12})))));
}

void CMainMenuLayer::onEnter() {
    CBaseLayer::onEnter();
    refreshConnectButton();
}

void CMainMenuLayer::onProcEvent(SceneEvent event, int value, const std::string& text) {
    if (event == SceneEvent::LoginChanged)
        refreshConnectButton();
    CBaseLayer::onProcEvent(event, value, text);
}

void CMainMenuLayer::refreshConnectButton() {
    auto* button = layout->seek<Button>("fb_connect");
    if (gameState().isFBLoggedIn)
        button->setPictures("Image/home/fb_logout_n.png", "Image/home/fb_logout_p.png");
    else
        button->setPictures("Image/home/fb_connect_n.png", "Image/home/fb_connect_p.png");
}

void CMainMenuLayer::onMore() {
    AppShell::app->showMoreApps();
}

// Without loaded game data the player gets the warning and stays in the menu.
void CMainMenuLayer::onPlay() {
    if (!gameState().isGameDataLoaded)
        return showGameDataWarning();
    gameState().isShowBubbleAnal = false;
    AppShell::app->setScreenValues();
    changeScreen(ScreenId::CharacterSelection);
}
