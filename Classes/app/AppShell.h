#pragma once

#include "app/Attribution.h"
#include "app/Messages.h"
#include "app/SceneEvent.h"
#include "engine/core/Ref.h"
#include "state/StateListener.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

/// The one application object: it starts the game, follows it into the background and back, and is the
/// only sender and receiver of the host's messages. docs/messages.md gives every payload.
class AppShell final : public StateListener {
public:
    using SceneFactory = std::function<engine::Ref<engine::Scene>()>;

    /// The bits that the host's GL surface should have.
    struct ContextAttributes {
        int red, green, blue, alpha, depth, stencil;
    };

    static inline AppShell* app = nullptr;

    AppShell();
    ~AppShell() override;
    AppShell(const AppShell&) = delete;
    AppShell& operator=(const AppShell&) = delete;

    /// Says how to build the scene that the game starts with.
    static void setFirstScene(SceneFactory factory);
    static constexpr ContextAttributes glContextAttributes() { return {8, 8, 8, 8, 24, 8}; }
    /// `service` is not owned.
    void setAttribution(Attribution& service) { attribution = &service; }

    // The lifecycle, driven by the host.

    /// Asks for the settings. The game starts shortly after the initial settings have arrived.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    /// Computes the screen metrics from the frame size and the banner's height.
    void setScreenValues();
    /// For a surface of any shape, such as a desktop window, rather than a phone's screen: screens are then
    /// laid out no shorter than the shortest screen that the layouts are made for, and a wider surface
    /// shows them centred between bars.
    void setWindowed() { isWindowed = true; }
    /// The game starts with its sound option off, as if the player had switched it off in the settings,
    /// where it may be switched on again.
    void startWithSoundOff() { isSoundOffAtStart = true; }

    // The bridge.

    /// Always true: a request that nobody takes is dropped.
    bool sendMessageToNative(Request id, const std::string& text = {}, int value = 0);
    void receivedFromNative(Answer id, const std::string& text, int value);
    /// Delivers at once; false when no screen is on stage.
    bool sendEventToCurrentScene(SceneEvent event, const std::string& text = {}, int value = 0);

    // Settings, the player's account and the device.

    void getCoinSet();
    void getLevelInitInfo();
    /// `level` counts from 1; `amount` is the money spent so far.
    void getSales(int level, float amount);
    void checkAppVersion();
    void getUserInfo();
    void createUser();
    void uploadGameDataTonet() override;
    void updateUserEconomics() override;
    void askRedeem(const std::string& code);
    void sendNotificationRequest();
    void setSceneType(int sceneId);
    void showMessage(const std::string& text);
    /// Has the host play a sound, unless sound is off.
    void playSound(const std::string& path, float volume);

    // Levels.

    /// Asks for level `level` of the current map; `SceneEvent::LevelData` follows.
    void downloadLevelInfo(int level);
    void downloadLevelData(int levelId, const std::string& fileName, const std::string& levelName) override;
    /// Asks for the hut's level; `SceneEvent::LevelData` follows.
    void downloadMushroomLevelInfo(int hut);
    void downloadMushroomLevelData(int levelId, const std::string& fileName, const std::string& levelName,
                                   int hut) override;
    void requestSpawnAlgData();
    /// Before play, `shots` is -1 and `SceneEvent::LevelShots` follows. After it, `shots` is what was left,
    /// or -2 for a loss.
    void getLevelInfo(int shots, bool isBoostUsed);

    // The store, advertising and the games service.

    void buyProduct(const std::string& productId);
    void restoreProducts();
    void showMoreApps();
    /// A full-screen advertisement.
    void showPlayHaven();
    /// A rewarded video.
    void showRV();
    void showRateApp();
    void submitAchievement(const std::string& firstId, const std::string& secondId) override;
    void submitScore(int score, int board);
    void showLeaderboard();

    // Friends.

    void connectFacebook();
    void logoutFacebook();
    void requestFriendList();
    void getFbFriendList();
    void inviteFriendsGetSocial();
    void checkIncomingRequests();
    void giveLive(const std::string& requestId);
    void collectLive(const std::string& requestId);
    void sendGiftRequest();
    void getGiftRequests();
    /// Sends a life to each ticked user of the mailbox who asked for one, and removes their messages.
    void sendLives();
    void updateJackpotScore(int level, int score);
    void getJackpotTopRank();
    void shareJackpotToFB();
    void shareLevelCompleteToFB(int level);
    void shareLevelCompleteToTW(int level);

    // Analytics. The events read their properties from the game state.

    void sendMixpanelEventRegister(const std::string& name);
    void sendMixpanelEventTutorial(const std::string& name);
    void sendMixpanelEventLevelEnd(const std::string& name);
    void sendMixpanelEventFriends(const std::string& name);
    void sendMixpanelEventIAP(const std::string& name);
    void sendMixpanelEventItemPurchased(const std::string& name);
    void sendMixpanelEventItemsWon(const std::string& name);
    void sendMixpanelEventSessionEnd(const std::string& name);
    void sendMixpanelEventChurn(const std::string& name);
    void sendMixpanelRevenue(const std::string& amount);
    void sendFuseEvent(const std::string& name);
    /// `level` is an index from 0; without it, the current regular level.
    void sendFuseEventPerLevel(const std::string& name, int level);
    void sendFuseEventPerLevel(const std::string& name) override;
    void sendFusePurchase(const std::string& name, int count);
    void completeTutorialEvent();

private:
    // Lifecycle.cpp
    void scheduleStart();
    void startGame();
    void updateTimeSpent(float dt);

    // Answers.cpp
    void levelDataArrived(bool success) override;
    void receivedRateRes();
    void didFBconnected(bool isLoggedIn);
    void didGetMyFBProfile(const std::string& id);
    void receivedUserID(const std::string& id);
    void orientationChangedCallback();
    /// The screen on stage, or null.
    SceneEventHandler* currentScreen() const;
    /// A screen can credit it now: there is one, and the purchase names a product that the game knows.
    static bool canCreditPurchase(const std::string& productId);
    /// Credits the purchases that arrived before there was a screen to credit them, once: a sale's once the
    /// sale that it names has come.
    void deliverHeldPurchases();

    // SocialLists.cpp
    void receivedFriendPicture(Answer id, const std::string& payload, int length);
    void receivedFriendList(const std::string& text);
    void receivedLiveReqList(const std::string& text);
    void receivedCollectLiveList(const std::string& text);

    // Settings.cpp. Each takes a JSON document, and whether the host had one.
    /// Tells the player when a document that the game needs is not there.
    bool requireDocument(bool isAvailable);
    void loadInitialSetting(const std::string& json, bool isAvailable);
    void loadCharacterDetails(const std::string& json, bool isAvailable);
    void loadMagicChestDrop(const std::string& json, bool isAvailable);
    void loadExtraBubbleReward(const std::string& json, bool isAvailable);
    void applyCoinset(const std::string& json, bool isAvailable);
    void applyAllLevelInitInfo(const std::string& json, bool isAvailable);
    void applySales(const std::string& json, bool isAvailable);

    Attribution noAttribution;
    Attribution* attribution = &noAttribution;
    bool isStartScheduled = false;
    /// The product ids of purchases that the store handed over before the first screen.
    std::vector<std::string> heldPurchases;
    bool isWindowed = false;
    bool isSoundOffAtStart = false;
};
