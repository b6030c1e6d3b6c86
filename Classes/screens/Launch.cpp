#include "screens/Launch.h"

#include "app/AppShell.h"
#include "framework/Screens.h"
#include "screens/CSplashScene.h"

void installScreens() {
    registerScreen(ScreenId::Start, &CSplashScene::scene);
    AppShell::setFirstScene(&CSplashScene::scene);
}
