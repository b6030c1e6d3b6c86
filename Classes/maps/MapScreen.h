#pragma once

#include "engine/ui/Button.h"
#include "framework/CBaseLayer.h"
#include "maps/MapConfig.h"

class MapGround;
class RankingColumn;

namespace engine {
class ScrollView;
}

/// The screen on which the player picks a level: a scrolling map with a button for each level, the action
/// bar, the buttons that all maps have, and the popups for giving and collecting lives. A `MapConfig` says
/// which map it shows. Each group of operations names the file that implements it.
class MapScreen : public CBaseLayer {
public:
    // MapScreen.cpp

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onProcEvent(SceneEvent event, int value, const std::string& text) override;
    /// Keeps the countdowns of the HUD in step. In MapHud.cpp.
    void onTimer() override;
    void onHostSilent() override;

protected:
    explicit MapScreen(MapMode mode);

    virtual void preload();
    virtual void initUI();
    /// Binds a widget to `onClicked`, which acts as soon as the touch ends.
    void registerClick(Widget* widget, int buttonTag);
    /// An override handles its own tags and passes on the rest.
    virtual void onClicked(int buttonTag);

    /// Makes it the current level and goes on with it.
    virtual void onLevelTapped(int level);
    /// Opens the next screen as soon as the level's data is there.
    void fetchLevel(int level, bool evenIfLoaded = false);
    virtual void openNextScreen() = 0;

    // MapView.cpp

    virtual const MapImage& shownImage() const { return config.images.front(); }
    /// The level that is in the middle of the screen at first.
    virtual int levelToShow() const;
    virtual bool showsAnimations() const { return true; }
    /// The centre of a level's button on the map. A level off the map gives the nearest one's.
    engine::Vec2 positionOf(int level) const;
    /// Adds a decoration to the map, which is drawn only while the view is within `reach` of its height.
    void addToMap(const engine::Ref<engine::Node>& node, int z, float reach);

    // MapHud.cpp

    /// The point at `x` that lies `depth` below the action bar.
    engine::Vec2 belowBar(float x, float depth) const;
    engine::Button* addHudButton(std::string_view buttonName, ButtonPictures pictures, engine::Vec2 point);
    void addVipStatusButton();
    /// Where the button that leads to the VIP map, or back to the regular one, stands.
    engine::Vec2 worldButtonPosition() const;

    // MapGifting.cpp

    /// Shows the photos that have arrived in the open gifting popups.
    void refreshGiftPhotos();

    const MapConfig& config;
    Widget* mapLayout = nullptr;
    Widget* guiPane = nullptr;
    engine::ScrollView* dragPane = nullptr;
    Widget* levelPane = nullptr;
    engine::Node* friendAvatarLayer = nullptr;
    RankingColumn* rankingTable = nullptr;
    int selectedLevel = -1;

private:
    /// Something on the map, and the heights between which it can be seen.
    struct Decoration {
        engine::Node* node;
        float bottom;
        float top;
    };

    void onLevelDataEvent();
    bool hasLevelData(int level) const;

    void loadBackgroundAndAnims();
    void addLevelButton(int level);
    void markNextLevel(Widget& button, bool isHard);
    void showWhatIsInView();
    void refreshWorldState();

    void initSharedButtons();
    void initPowerups();
    void createRightFriendInfo();

    void sendFriendsRequest();
    void refreshGiftingPopup();
    void receivedLiveReqList();
    void receivedCollectLiveList();
    void showReqPopup(bool collect);
    void onSelectedGive(Widget& button);
    void onSelectedCollect(Widget& button);
    /// The host has confirmed a life collected; it has been credited wherever the player was.
    void collectLive();

    MapGround* ground = nullptr;
    std::vector<Decoration> decorations;
    /// Stays set once a level was tapped, so that data which comes late still opens the next screen, unless
    /// the player was told that it did not come.
    bool isLevelChosen = false;
    /// The index in the map's table of the level that fetchLevel was last asked for.
    int chosenLevel = -1;
    /// The busy indicator is up for a level's data.
    bool isAwaitingLevel = false;
    engine::Weak<engine::ScrollView> giveListView;
    engine::Weak<engine::ScrollView> collectListView;
};
