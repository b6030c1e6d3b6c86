#include "screens/Launch.h"
#include "maps/CLevelSelect.h"
#include "maps/CPreMapScene.h"
#include "maps/EventMaps.h"

#include "app/AppShell.h"
#include "framework/Screens.h"
#include "screens/CSplashScene.h"
#include "screens/pregame/CSelBoostScene.h"

void installScreens() {
    registerScreen(ScreenId::Start, &CSplashScene::scene);
    registerScreen(ScreenId::Transition, &CPreMapScene::scene);
    registerScreen(ScreenId::RegularMap, &CLevelSelect::scene);
    registerScreen(ScreenId::VipMap, &CVipLevelSelect::scene);
    registerScreen(ScreenId::HalloweenMap, &CHalloweenLevelSelect::scene);
    registerScreen(ScreenId::XmasMap, &CXmasLevelSelect::scene);
    registerScreen(ScreenId::ValentineMap, &ValentineLevelSelect::scene);
    registerScreen(ScreenId::PreGame, &CSelBoostScene::scene);
    AppShell::setFirstScene(&CSplashScene::scene);
}
