// Connecting to the social network, and the restart that follows a login.

#include "app/AppShell.h"
#include "engine/ui/LayoutLoader.h"
#include "framework/CBaseLayer.h"
#include "framework/DialogParts.h"
#include "state/LCommon.h"

#include <utility>

using namespace engine;

namespace {

/// Leaves the host a moment to hand over the account's saved game.
constexpr float RESTART_DELAY = 1;

} // namespace

void CBaseLayer::FBConnect() {
    if (gameState().isFBLoggedIn)
        return AppShell::app->logoutFacebook();
    AppShell::app->connectFacebook();
    AppShell::app->sendFuseEvent("Connected to Facebook");
}

void CBaseLayer::showFbSuccessDlg() {
    const WidgetRef dialog = loadLayout("Image/fb_success_dlg.json");
    centerPanel(*dialog, "MainPanel");
    addButtonEvent(dialog, "btn_ok", Tag::RestartAfterLogin);
    showPopup(dialog, dialog->seek("btnClose"), Popup::Plain);
}

void CBaseLayer::beginRestartAfterFbLogin() {
    showIndicator();
    LCommon& state = gameState();
    state.isTriggerDailyBonus = !std::exchange(state.isNewDay, true);
    if (state.isTriggerDailyBonus)
        state.cntCharaLoginBonus = 0;
    scheduleOnce(&CBaseLayer::restartGameAfterFbLogin, RESTART_DELAY);
}

void CBaseLayer::restartGameAfterFbLogin() {
    hideIndicator();
    changeScreen(ScreenId::Start);
}
