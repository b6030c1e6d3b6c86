/*
 * Runs the regular map, which shows one of its images at a time. Taps arrive in onClicked() and
 * onLevelTapped() and lead to a screen change, a dialog, an info box or a level; buttons unknown
 * here go on to MapScreen. `curWorldmap` in the game state picks the image. switchImage() changes
 * it by leaving through the transition screen and opening the map anew, and
 * `g_sceneTransitionType` tells the new map why it was opened. Leaving the map removes the
 * animation sheets and saves the state.
 */
#include "maps/CLevelSelect.h"

#include "app/Device.h"
#include "engine/Engine.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float PRE_GAME_DELAY = 0.1f;
constexpr float FRIENDS_EVENT_DELAY = 0.01f;
constexpr float MAIL_REQUEST_DELAY = 3;

constexpr char SHEET_FOLDER[] = "Image/animation/worldmap_gamebackground/sprite_animation/w8/";
constexpr const char* ANIMATION_SHEETS[] = {"comp_white.plist", "comp_pink.plist", "lake_bubbles.plist"};

constexpr int SWITCH_BUTTON_Z = 15;
constexpr float SWITCH_BUTTON_SCALE = 0.8f;

void toggle(Node& node) {
    node.setVisible(!node.isVisible());
}

/// A switch shows the border of the images once; a later visit, by whatever way, opens at the current level.
bool takeImageSwitch() {
    if (g_sceneTransitionType != SceneTransition::SwitchMapImage)
        return false;
    // Other ways back, such as goBack() of the Halloween map, leave the value alone, so without
    // this reset they too would open at the border.
    g_sceneTransitionType = SceneTransition::None;
    return true;
}

} // namespace

CLevelSelect::CLevelSelect() : MapScreen(MapMode::Regular), isAfterImageSwitch(takeImageSwitch()) {}

Ref<Scene> CLevelSelect::scene() {
    return sceneHolding(make<CLevelSelect>());
}

void CLevelSelect::onEnter() {
    MapScreen::onEnter();
    initLocalFriends();
    handleTutorials();
    onTimer();
    refreshFriendInfoDelay();
    refreshFBFriendPhoto();
    refreshJackpotScoreUpdate();
    scheduleOnce(&CLevelSelect::runWithDelay, MAIL_REQUEST_DELAY);

    // The flag is static, so it outlives this screen, and a return to the map does not open the
    // dialog again.
    if (!shownSaleAfterBoot && gameState().isSaleRunning && gameState().curSaleOffer.showGameOpen) {
        shownSaleAfterBoot = true;
        showSalesDialog();
    }
}

void CLevelSelect::onExit() {
    MapScreen::onExit();
    onBeforeExitGame();
    gameState().saveState();
}

void CLevelSelect::preload() {
    // On a device low on memory, the preload of the base class is skipped too.
    if (!showsAnimations())
        return;
    MapScreen::preload();
    for (const char* sheet : ANIMATION_SHEETS)
        SpriteFrameCache::instance().addSheet(std::string(SHEET_FOLDER) + sheet);
}

void CLevelSelect::onBeforeExitGame() {
    for (const char* sheet : ANIMATION_SHEETS)
        SpriteFrameCache::instance().removeSheet(std::string(SHEET_FOLDER) + sheet);
    removeArmatureFiles(armatureAnimInfo);
}

void CLevelSelect::initUI() {
    MapScreen::initUI();
    guiPane->seek("btnPlay")->setVisible(false);
    initWorldmapButtons();
    initLeftColumn();
    initRightColumn();
    initSeasonButtons();
    initVipUI();
}

// A stored index outside the images is clamped: -1 shows the first image, and one past the end
// shows the last.
const MapImage& CLevelSelect::shownImage() const {
    return config.images[static_cast<std::size_t>(std::clamp(gameState().curWorldmap, 0, RGL_MAP_COUNT - 1))];
}

// After a switch from the first image to the second, `curWorldmap` is 1 and the map opens at the
// first level of image 1. On the way back it opens at the last level of image 0.
int CLevelSelect::levelToShow() const {
    if (!isAfterImageSwitch)
        return MapScreen::levelToShow();
    return gameState().curWorldmap == 0 ? getWorldmapEndLevel(0) : getWorldmapStartLevel(1);
}

bool CLevelSelect::showsAnimations() const {
    return !IS_LOWMEMORY;
}

void CLevelSelect::initWorldmapButtons() {
    // Only the first image leads up; from any other the button leads back.
    const bool leadsUp = gameState().curWorldmap == 0;
    auto button = leadsUp ? make<Button>("Image/level/btn_world2_n.png", "Image/level/btn_world2_p.png")
                          : make<Button>("Image/level/btn_world1_n.png", "Image/level/btn_world1_p.png");
    button->setName(leadsUp ? "btnNextMap" : "btnPreviousMap");
    button->setPosition({SC_WIDTH_HALF, leadsUp ? 41950 : 70});
    button->setScale(SWITCH_BUTTON_SCALE);
    registerClick(levelPane->addChild(button, SWITCH_BUTTON_Z),
                  leadsUp ? TAG_NEXT_IMAGE : TAG_PREVIOUS_IMAGE);
}

void CLevelSelect::switchImage(int step) {
    // Adding the count keeps the remainder from going negative: with 2 images, stepping back from
    // 0 gives (2 + 0 - 1) % 2 = 1.
    gameState().curWorldmap = (RGL_MAP_COUNT + gameState().curWorldmap + step) % RGL_MAP_COUNT;
    g_sceneTransitionType = SceneTransition::SwitchMapImage;
    changeScreen(ScreenId::Transition);
}

void CLevelSelect::onClicked(int buttonTag) {
    // Once openNextScreen() has scheduled the change, taps in the remaining 0.1 seconds must not
    // start another one.
    if (isScheduled(&CLevelSelect::movePreGameSceneProc))
        return;
    switch (buttonTag) {
    case TAG_DAILY_SPIN:
    case TAG_WHEEL:
        goToSpinWheel();
        break;
    case TAG_GOLD_PASS:
        // The two info boxes exclude each other, so a tap hides the other box before it toggles
        // its own.
        vipLockedInfo->setVisible(false);
        toggle(*guiPane->seek("dlg_gold_pass_description"));
        break;
    case TAG_VIP_WORLD_LOCKED:
        guiPane->seek("dlg_gold_pass_description")->setVisible(false);
        toggle(*vipLockedInfo);
        break;
    case TAG_VIP_WORLD:
        changeScreen(ScreenId::VipMap);
        break;
    case TAG_HALLOWEEN:
        changeScreen(ScreenId::HalloweenMap);
        break;
    case TAG_XMAS:
        changeScreen(ScreenId::XmasMap);
        break;
    case TAG_VALENTINE:
        g_sceneTransitionType = SceneTransition::ToValentineMap;
        changeScreen(ScreenId::Transition, 0);
        break;
    case TAG_HUT:
        changeScreen(ScreenId::Hut);
        break;
    case TAG_VIDEO:
        showTVDialog(false);
        break;
    case TAG_MAILBOX:
        openMailbox();
        break;
    case TAG_SALE:
        showSalesDialog();
        break;
    case TAG_PREVIOUS_IMAGE:
    case TAG_NEXT_IMAGE:
        switchImage(buttonTag == TAG_NEXT_IMAGE ? 1 : -1);
        break;
    default:
        MapScreen::onClicked(buttonTag);
    }
}

void CLevelSelect::onLevelTapped(int level) {
    // startBossBattle() sets the mode to BossBattle, so a tap first sets it back, before the level
    // is looked at.
    gameState().mapMode = MapMode::Regular;
    // The boss slot is tested first, so checkLevelUnlocked() has no say in it.
    if (level == BOSS_LEVEL_SLOT) {
        startBossBattle();
    } else if (!gameState().checkLevelUnlocked(level)) {
        showUnlockLevelPopup(level);
    } else {
        initRankList(level);
        MapScreen::onLevelTapped(level);
    }
}

void CLevelSelect::startBossBattle() {
    LCommon& state = gameState();
    state.mapMode = MapMode::BossBattle;
    // The draw yields an index into the list; only the id of the boss found there is kept.
    state.curBossId = g_BMBossList.at(drawByWeight(g_BMBossList, &tagBMBossInfo::weight)).id;
    state.setCurLevel(state.nCurLevel);
    state.setMaxLevel(state.nCurLevel);
    // The slot may still hold another boss's level.
    fetchLevel(BOSS_LEVEL_SLOT, true);
}

void CLevelSelect::openNextScreen() {
    scheduleOnce(&CLevelSelect::movePreGameSceneProc, PRE_GAME_DELAY);
}

void CLevelSelect::movePreGameSceneProc() {
    hideIndicatorProc();
    changeScreen(ScreenId::PreGame);
}

void CLevelSelect::onProcEvent(SceneEvent event, int value, const std::string& text) {
    MapScreen::onProcEvent(event, value, text);
    switch (event) {
    case SceneEvent::FriendsChanged:
        // Refreshes shortly after the event instead of inside its handler.
        return scheduleOnce(&CLevelSelect::refreshFriendInfoDelay, FRIENDS_EVENT_DELAY);
    case SceneEvent::VideoUnavailable:
        return guiPane->seek("btn_tv")->setVisible(false);
    case SceneEvent::Mailbox:
        return onMailArrived();
    case SceneEvent::LivesAskedFor:
    case SceneEvent::LivesSent:
        return hideIndicator();
    default:
        return;
    }
}

void CLevelSelect::purchaseSuccessed(const std::string& productId) {
    MapScreen::purchaseSuccessed(productId);
    // The store may answer while this screen is still fading in, before it is laid out.
    if (guiPane)
        updateVipUI();
}
