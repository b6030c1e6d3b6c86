/*
 * Takes a map screen from its entry to the opening of the next screen. Entering loads the pictures
 * and builds the map and its buttons; the friends are requested only after the transition. Taps
 * arrive as tags in one dispatcher, and a level's tag leads on to fetchLevel, which opens the next
 * screen at once or shows the busy indicator. In the second case host events finish the job,
 * guided by the global g_receivedLevelData and the members isLevelChosen and isAwaitingLevel.
 */
#include "maps/MapScreen.h"

#include "app/AppShell.h"
#include "engine/Engine.h"
#include "state/GameState.h"

using namespace engine;

namespace {

constexpr float FRIENDS_REQUEST_DELAY = 0.1f;
constexpr float GIFT_EVENT_DELAY = 0.01f;
constexpr int AVATAR_LAYER_Z = 100;

/// These hold the maps' small pictures once more, so that they are drawn together.
constexpr const char* SHEETS[] = {"Image/level/map_pieces.plist", "Image/level/map_hud.plist"};

} // namespace

MapScreen::MapScreen(MapMode mode) : config(mapConfigOf(mode)) {
    setSceneID(config.sceneId);
    setBGMName("Sounds/bg_map.mp3");
    for (auto& [id, record] : gameState().friendMap)
        record.photo = nullptr;
}

void MapScreen::onEnter() {
    CBaseLayer::onEnter();
    gameState().mapMode = config.mode;
    // The config holds pointers to members of the game state, so the same code reads the progress
    // that belongs to this map's mode.
    selectedLevel = gameState().*config.curLevel;
    for (const char* sheet : SHEETS)
        SpriteFrameCache::instance().addSheet(sheet);
    preload();
    initUI();
}

void MapScreen::onEnterTransitionDidFinish() {
    CBaseLayer::onEnterTransitionDidFinish();
    scheduleOnce(&MapScreen::sendFriendsRequest, FRIENDS_REQUEST_DELAY);
}

void MapScreen::preload() {
    addArmatureFiles(shownImage().animations);
}

// The order matters. The first call creates the layout, panes and ground that everything after it
// uses, and the level buttons must be recorded before showWhatIsInView can decide which of them to
// draw.
void MapScreen::initUI() {
    loadBackgroundAndAnims();
    const MapImage& image = shownImage();
    for (int level = image.firstLevel; level < image.firstLevel + image.levelCount; ++level)
        addLevelButton(level);
    showWhatIsInView();

    initSharedButtons();
    createActionBar1();
    initPowerups();
    createRightFriendInfo();
    if (gameState().isSpecialSaleActive)
        showSpecialSaleDialog();
    friendAvatarLayer = dragPane->addChild(make<Node>(), AVATAR_LAYER_Z);
    friendAvatarLayer->setChildrenUnordered(true);
    refreshQuestsNotif();
    // Has to follow the creation of friendAvatarLayer, which it makes visible.
    refreshWorldState();
}

// The tag is captured by value, so the handler does not depend on the widget's later state. Taps
// that come while the screen is being left are dropped.
void MapScreen::registerClick(Widget* widget, int buttonTag) {
    widget->setTag(buttonTag);
    widget->onClick([this, buttonTag] {
        if (!isLeaving())
            onClicked(buttonTag);
    });
}

void MapScreen::onClicked(int buttonTag) {
    const MapTags& tags = config.tags;
    // Everything from firstLevel upwards counts as a level, so the other tags must lie below it.
    // If firstLevel were 1000, tag 1004 would select level 4.
    if (buttonTag >= tags.firstLevel) {
        selectedLevel = buttonTag - tags.firstLevel;
        onLevelTapped(selectedLevel);
    } else if (buttonTag == tags.settings) {
        showSettings();
    } else if (buttonTag == tags.characterSelection) {
        IS_ANIMAL_SELECTED = false;
        changeScreen(ScreenId::CharacterSelection);
    } else if (buttonTag == tags.quests) {
        showQuestDlg();
    } else if (buttonTag == tags.freeCoins) {
        AppShell::app->showRateApp();
    } else if (buttonTag == tags.selectionOverlay) {
        refreshWorldState();
    }
}

void MapScreen::onLevelTapped(int level) {
    (gameState().*config.setCurLevel)(level);
    (gameState().*config.setMaxLevel)(level);
    fetchLevel(level);
}

// Data at hand opens the next screen immediately, even when evenIfLoaded has just asked for a
// fresh download. The difficulty is set to 1 because onLevelDataEvent refuses to go on while it is
// 0.
void MapScreen::fetchLevel(int level, bool evenIfLoaded) {
    isLevelChosen = true;
    chosenLevel = level;
    spawn_alg_difficulty = 1;
    g_receivedLevelData = hasLevelData(level);
    if (!g_receivedLevelData || evenIfLoaded)
        AppShell::app->downloadLevelInfo(level);

    isAwaitingLevel = !g_receivedLevelData;
    if (g_receivedLevelData)
        openNextScreen();
    else
        showIndicator();
}

// The index check must precede the cast: chosenLevel starts at -1, which would turn into a huge
// unsigned subscript.
bool MapScreen::hasLevelData(int level) const {
    const LevelTable table = levelTableOf(config.mode);
    return table.hasIndex(level) && table.slots[static_cast<std::size_t>(level)].isLoaded();
}

// Both the level data and the spawn parameters end up here, so whichever event completes the
// conditions opens the screen.
void MapScreen::onLevelDataEvent() {
    if (g_receivedLevelData && spawn_alg_difficulty != 0 && isLevelChosen)
        openNextScreen();
}

void MapScreen::onHostSilent() {
    // Reads and clears the flag in one step, so a second report of silence gives no second
    // warning, and silence about anything but a level is ignored.
    if (!std::exchange(isAwaitingLevel, false))
        return;
    isLevelChosen = false;
    showGameDataWarning();
}

void MapScreen::onProcEvent(SceneEvent event, int value, const std::string& text) {
    CBaseLayer::onProcEvent(event, value, text);
    switch (event) {
    case SceneEvent::LevelData:
        // Data that is not in the table came for some other request: the map waits on.
        g_receivedLevelData = g_receivedLevelData && hasLevelData(chosenLevel);
        // A value of 0 ends the wait, after which onHostSilent has nothing to report.
        isAwaitingLevel = isAwaitingLevel && value != 0;
        return onLevelDataEvent();
    case SceneEvent::SpawnParameters:
        return onLevelDataEvent();
    case SceneEvent::PushReceived:
        return scheduleOnce(&MapScreen::refreshGiftingPopup, GIFT_EVENT_DELAY);
    case SceneEvent::LifeRequests:
        return scheduleOnce(&MapScreen::receivedLiveReqList, GIFT_EVENT_DELAY);
    case SceneEvent::LivesToCollect:
        return scheduleOnce(&MapScreen::receivedCollectLiveList, GIFT_EVENT_DELAY);
    case SceneEvent::LifeCollected:
        return collectLive();
    case SceneEvent::SmallPowerupPackBought:
        return initPowerups();
    case SceneEvent::RatingRewarded:
        return guiPane->seek("btnFreeMagic")->setVisible(false);
    default:
        return;
    }
}
