/*
 * Connects each screen's id with the function that builds its scene, so that a screen such as the
 * splash can ask for the next one by id without knowing its class.
 */
#include "screens/Launch.h"

#include "app/AppShell.h"
#include "framework/Screens.h"
#include "game/screen/CBubbleGame.h"
#include "maps/CLevelSelect.h"
#include "maps/CPreMapScene.h"
#include "maps/EventMaps.h"
#include "screens/CSplashScene.h"
#include "screens/hut/MushroomHut.h"
#include "screens/menu/CMainMenuLayer.h"
#include "screens/menu/CSelCharaScene.h"
#include "screens/pregame/CSelBoostScene.h"
#include "screens/wheel/CDailySpin.h"

// Passes on only the functions' addresses; no scene is built here. A new screen needs its own line
// in this list.
void installScreens() {
    registerScreen(ScreenId::Start, &CSplashScene::scene);
    registerScreen(ScreenId::Transition, &CPreMapScene::scene);
    registerScreen(ScreenId::RegularMap, &CLevelSelect::scene);
    registerScreen(ScreenId::VipMap, &CVipLevelSelect::scene);
    registerScreen(ScreenId::HalloweenMap, &CHalloweenLevelSelect::scene);
    registerScreen(ScreenId::XmasMap, &CXmasLevelSelect::scene);
    registerScreen(ScreenId::ValentineMap, &ValentineLevelSelect::scene);
    registerScreen(ScreenId::PreGame, &CSelBoostScene::scene);
    registerScreen(ScreenId::Game, &CBubbleGame::scene);
    registerScreen(ScreenId::Wheel, &CDailySpin::scene);
    registerScreen(ScreenId::Hut, &MushroomHut::scene);
    registerScreen(ScreenId::MainMenu, &CMainMenuLayer::scene);
    registerScreen(ScreenId::CharacterSelection, &CSelCharaScene::scene);
    // The same function as for ScreenId::Start, but given directly, so the first scene does not
    // depend on an id.
    AppShell::setFirstScene(&CSplashScene::scene);
}
