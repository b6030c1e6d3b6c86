#pragma once

#include "maps/MapScreen.h"

/// The regular map. To what every map has it adds the boss battle, the gates, its second image, friends,
/// the tutorial chain and the ways to most other screens.
class CLevelSelect : public MapScreen {
public:
    /// The sale is offered on the map once in a run.
    static inline bool shownSaleAfterBoot = false;

    static engine::Ref<engine::Scene> scene();
    CLevelSelect();

    void onEnter() override;
    void onExit() override;
    void onProcEvent(SceneEvent event, int value, const std::string& text) override;
    bool onProcAfterClose(int buttonTag, int actionTag) override;
    void onTimer() override;
    void purchaseSuccessed(const std::string& productId) override;

private:
    /// Beside those in the map's MapTags.
    enum ButtonTag : int {
        TAG_DAILY_SPIN = 129,
        TAG_GOLD_PASS = 131,
        TAG_VIP_WORLD_LOCKED = 157,
        TAG_VIP_WORLD = 160,
        TAG_HALLOWEEN = 161,
        TAG_XMAS = 162,
        TAG_VALENTINE = 163,
        TAG_HUT = 164,
        TAG_WHEEL = 202,
        TAG_VIDEO = 207,
        TAG_MAILBOX = 208,
        TAG_SALE = 213,
        TAG_PREVIOUS_IMAGE = 214,
        TAG_NEXT_IMAGE = 215,
    };

    // CLevelSelect.cpp

    void preload() override;
    void initUI() override;
    void onBeforeExitGame();
    const MapImage& shownImage() const override;
    int levelToShow() const override;
    bool showsAnimations() const override;
    void initWorldmapButtons();
    void switchImage(int step);
    void onClicked(int buttonTag) override;
    void onLevelTapped(int level) override;
    void startBossBattle();
    void openNextScreen() override;
    void movePreGameSceneProc();

    // RegularHud.cpp

    void initLeftColumn();
    void initRightColumn();
    void initHutButton();
    void initGoldPassButton();
    void initSeasonButtons();
    void placeSeasonButtons();
    void initVipUI();
    void updateVipUI();
    void refreshRoyalBonuses();

    // RegularMailbox.cpp

    void initMailboxButton();
    void openMailbox();
    void refreshMailbox();
    void onMailArrived();
    void runWithDelay();

    // RegularFriends.cpp

    void initLocalFriends();
    void initRankList(int level);
    void refreshFriendInfoDelay();

    // RegularTutorials.cpp

    void handleTutorials();
    void pointAtNextLevel(Tutorial id);

    Widget* vipLockedInfo = nullptr;
    std::vector<tagFriendInfo> localFriends;
    /// Reached through a switch between the images, the map opens at their border.
    bool isAfterImageSwitch;
};
