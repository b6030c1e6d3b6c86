/*
 * Gives screens their common frame: stacked layers, a one-second tick, a single way out and a
 * reaction to host events. The constructor builds the layers, and the tick runs only between
 * onEnter and onExit. changeScreen sets `leaving` for good, which blocks further changes and makes
 * delayProcPopup drop pending presses. onProcEvent turns events from the host into refreshed
 * counters, dialogs or a hidden busy indicator.
 */
#include "framework/CBaseLayer.h"

#include "app/AppShell.h"
#include "app/LStoreManager.h"
#include "engine/scene/Director.h"
#include "framework/BusyIndicator.h"
#include "framework/StoreCredit.h"
#include "state/GameState.h"

using namespace engine;

namespace {

constexpr int Z_ACTION_BAR = 20;
constexpr int Z_POPUPS = 30;
constexpr int Z_INDICATOR = 40;

constexpr int SOCIAL_LOGIN_COINS = 35;

/// What a local notification was about. The kinds up to the first are rows with a coin reward.
enum NotificationKind : int {
    // Kinds up to this one double as the row passed to showLocalNotifAlert.
    LAST_REWARD_NOTIFICATION = 10,
    DAILY_SPIN_NOTIFICATION = 15,
    FULL_LIVES_NOTIFICATION = 16,
    SPECIAL_SALE_NOTIFICATION = 18,
    QUESTS_NOTIFICATION = 19,
};

} // namespace

// The bar's height grows with the screen ratio: 80 at an SC_RATIO of 1, and 80 + 0.5 * 90 = 125 at
// 1.5. Members are initialised in the order of their declaration, so rootLayer must stay declared
// before the layers added to it.
CBaseLayer::CBaseLayer()
    : actionBarHeight(static_cast<int>(80 + (SC_RATIO - 1) * 90)), rootLayer(addChild(make<Layer>())),
      actionBarLayer(rootLayer->addChild(make<Layer>(), Z_ACTION_BAR)),
      popupLayer(rootLayer->addChild(make<Layer>(), Z_POPUPS)),
      indicatorLayer(rootLayer->addChild(make<Layer>(), Z_INDICATOR)) {
    LStoreManager::sharedInstance()->setDelegate(this);
    refreshOwnedPowerups();
    indicatorLayer->setVisible(false);
    buildBusyIndicator(*indicatorLayer);
}

void CBaseLayer::onEnter() {
    Scene::onEnter();
    playScreenMusic();
    schedule(&CBaseLayer::onOneSecTimer, 1.0f);
}

void CBaseLayer::onExit() {
    unschedule(&CBaseLayer::onOneSecTimer);
    Scene::onExit();
}

void CBaseLayer::setSceneID(int id) {
    sceneId = id;
    AppShell::app->setSceneType(id);
}

bool CBaseLayer::changeScreen(ScreenId next, float fadeSeconds) {
    if (leaving)
        return false;
    const Ref<Scene> scene = makeScene(next);
    if (!scene)
        return false;
    // Set only once the new scene exists. If makeScene yields nothing, the current screen stays
    // usable and may try again.
    leaving = true;
    Director::instance().replaceScene(scene, fadeSeconds);
    return true;
}

void CBaseLayer::goToSpinWheel() {
    // Without the second test the wheel would record itself as the screen to return to.
    if (leaving || sceneId == SCENE_WHEEL)
        return;
    // Stored before changeScreen, which already builds the wheel's scene.
    DailySpin_PreviousScreen = sceneId;
    changeScreen(ScreenId::Wheel);
}

void CBaseLayer::onOneSecTimer() {
    if (gameState().checkFreeTimer()) {
        refreshInfo();
        if (questDialog)
            showQuest();
    }
    // The dialog fields are weak references: a dialog that has been destroyed tests false and its
    // update is skipped.
    if (livesShopDialog)
        updateLivesShopContent();
    if (ticketsShopDialog)
        updateTicketsShopContent();
    if (unlockLevelDialog)
        updateUnlockLevelTimer();
    onTimer();
}

void CBaseLayer::onProcEvent(SceneEvent event, int value, const std::string& text) {
    switch (event) {
    case SceneEvent::SocialFriendPhoto:
    case SceneEvent::ServerUserPhoto:
        return scheduleOnce(&CBaseLayer::refreshFBFriendPhoto, 0.01f);
    case SceneEvent::LoginChanged:
        return onLoginChanged();
    case SceneEvent::RatingRewarded:
    case SceneEvent::SaveRestored:
    case SceneEvent::LifeCollected:
    case SceneEvent::LifeGiven:
        return refreshInfo();
    case SceneEvent::LevelData:
        // A value of zero means the data did not come, and the wait ends here. Otherwise the
        // indicator is left up.
        g_receivedLevelData = value != 0;
        if (!g_receivedLevelData)
            hideIndicator();
        return;
    case SceneEvent::SpawnParameters:
        gameState().loadBubbleSpawnAlgParamsFromString(text);
        spawn_alg_difficulty = value;
        return;
    case SceneEvent::LocalNotificationOpened:
        return onLocalNotificationOpened(value);
    case SceneEvent::SocialFriends:
        hideIndicator();
        return AppShell::app->inviteFriendsGetSocial();
    case SceneEvent::LivesAskedFor:
    case SceneEvent::LivesSent:
        return hideIndicator();
    case SceneEvent::JackpotScore:
        return scheduleOnce(&CBaseLayer::refreshJackpotScoreUpdate, 0.1f);
    default:
        return;
    }
}

void CBaseLayer::onLoginChanged() {
    LCommon& state = gameState();
    // The event also comes for a logout, which earns neither coins nor a dialog.
    if (!state.isFBLoggedIn)
        return;
    // The coins are paid once per saved game, while the success dialog below follows every login.
    // Coins, history entry and flag go into the same save, so a reload cannot bring back the coins
    // without the flag.
    if (!state.isFBRewarded) {
        state.addMagicCount(SOCIAL_LOGIN_COINS);
        state.addItemsWonToHistory(SOURCE_SOCIAL_LOGIN, WON_COINS, SOCIAL_LOGIN_COINS);
        state.isFBRewarded = true;
        state.saveState();
        refreshInfo();
    }
    showFbSuccessDlg();
}

void CBaseLayer::onLocalNotificationOpened(int kind) {
    // Kind 10 shows row 10 and kind 15 the daily spin reminder; a kind such as 17, which has no
    // branch, does nothing.
    if (kind <= LAST_REWARD_NOTIFICATION)
        showLocalNotifAlert(kind);
    else if (kind == DAILY_SPIN_NOTIFICATION)
        showTutorial(Tutorial::DailySpinReminder);
    else if (kind == FULL_LIVES_NOTIFICATION)
        refreshInfo();
    else if (kind == SPECIAL_SALE_NOTIFICATION)
        showSpecialSaleDialog();
    else if (kind == QUESTS_NOTIFICATION)
        showQuestDlg();
}

void CBaseLayer::sendItemPurchasedEvent(const std::string& item, int count, int coins) {
    LCommon& state = gameState();
    // The host call is given only the event's name, so the details must be in the game state
    // before it is made.
    state.lastItemName = item;
    state.lastItemQuantity = count;
    state.lastItemCoinsSpent = coins;
    AppShell::app->sendMixpanelEventItemPurchased("Item purchased");
}

void CBaseLayer::sendItemsWonEvent(const std::string& source, const std::string& item, int count) {
    LCommon& state = gameState();
    state.lastRewardType = source;
    state.lastWonItemName = item;
    state.lastItemsWonAmount = count;
    AppShell::app->sendMixpanelEventItemsWon("Items won");
}
