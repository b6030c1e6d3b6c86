/*
 * Builds the seasonal maps and the VIP map on one shared base. EventMap handles the back and play
 * buttons and passes other clicks to MapScreen, while the maps differ by overriding nextScreen(),
 * goBack(), initUI() or onTimer(). The overrides of initUI() and onTimer() call the base version
 * first, as they add to what it has set up.
 */
#include "maps/EventMaps.h"

#include "framework/DialogParts.h"
#include "maps/HudParts.h"
#include "state/GameState.h"

using namespace engine;

namespace {

constexpr int TAG_BACK = 156;

constexpr Vec2 SIGN_ABOVE_LEVEL{0, 60};
constexpr Color COUNTDOWN_COLOR{249, 255, 98};
constexpr char COUNTDOWN_LABEL[] = "lbl_level_unlock_time";

/// The last VIP level lies so near the top that it cannot be scrolled out from under centred power-ups.
constexpr Vec2 CLEAR_OF_LAST_VIP_LEVEL{-135, 0};

} // namespace

void EventMap::onEnter() {
    MapScreen::onEnter();
    // Ticks at once, so that the Halloween sign does not start with its initial 23:59:59. That
    // override uses `unlockFrame`, so initUI() must have run by then.
    onTimer();
}

void EventMap::initUI() {
    MapScreen::initUI();
    for (const char* unused : {"btnSetting", "btnMagicChest", "btnBattleMode"})
        withdraw(*guiPane->seek(unused));
    registerClick(addHudButton("btnVipWorldLocked", config.backButton, worldButtonPosition()), TAG_BACK);
}

// The play button counts as a tap on the selected level.
void EventMap::onClicked(int buttonTag) {
    if (buttonTag == TAG_BACK)
        goBack();
    else if (buttonTag == config.tags.play)
        onLevelTapped(selectedLevel);
    else
        MapScreen::onClicked(buttonTag);
}

void EventMap::openNextScreen() {
    hideIndicator();
    changeScreen(nextScreen());
}

void EventMap::goBack() {
    changeScreen(ScreenId::RegularMap);
}

Ref<Scene> CHalloweenLevelSelect::scene() {
    return sceneHolding(make<CHalloweenLevelSelect>());
}

void CHalloweenLevelSelect::initUI() {
    EventMap::initUI();
    initLevelUnlockTimeFrame();
}

void CHalloweenLevelSelect::initLevelUnlockTimeFrame() {
    unlockFrame = addPicture(*levelPane, "Image/halloween/timer_frame.png", {});
    unlockFrame->setName("frame_level_unlock_time");
    // Below the buttons, so that it never hides one that the player may tap.
    unlockFrame->setZOrder(config.buttonZ - 1);
    const Vec2 center = unlockFrame->getContentSize().center();
    addText(*unlockFrame, "Unlocks in", HUD_FONT, 26, center + Vec2{0, 13});
    Label* countdown = addText(*unlockFrame, "23:59:59", HUD_FONT, 26, center + Vec2{0, -23});
    countdown->setName(COUNTDOWN_LABEL);
    countdown->setColor(COUNTDOWN_COLOR);
}

void CHalloweenLevelSelect::onTimer() {
    EventMap::onTimer();
    LCommon& state = gameState();
    state.isHalloweenUnlockedToday = false;
    // With levels up to 4 open, the sign stands over level 5. Once the next level would reach
    // HALLOWEEN_WORLDS_LEVEL, none is left to open and the sign hides.
    const int nextToOpen = state.nHalloweenValidMaxLevel + 1;
    unlockFrame->setVisible(nextToOpen < HALLOWEEN_WORLDS_LEVEL);
    unlockFrame->setPosition(positionOf(nextToOpen) + SIGN_ABOVE_LEVEL);
    setLabelText(*unlockFrame, COUNTDOWN_LABEL, getTimeStr(state.halloweenUnlockSecLeft));
}

Ref<Scene> CXmasLevelSelect::scene() {
    return sceneHolding(make<CXmasLevelSelect>());
}

Ref<Scene> ValentineLevelSelect::scene() {
    return sceneHolding(make<ValentineLevelSelect>());
}

void ValentineLevelSelect::goBack() {
    // screenAfterTransition() turns this value into the regular map, whatever the map mode is.
    g_sceneTransitionType = SceneTransition::FromValentineMap;
    changeScreen(ScreenId::Transition);
}

Ref<Scene> CVipLevelSelect::scene() {
    return sceneHolding(make<CVipLevelSelect>());
}

void CVipLevelSelect::initUI() {
    EventMap::initUI();
    addVipStatusButton();
    Widget* powerups = actionBar->seek("panPowerups");
    // The shift is added to the present position, so a second run on the same layout would move
    // the power-ups another 135 to the left.
    powerups->setPosition(powerups->getPosition() + CLEAR_OF_LAST_VIP_LEVEL);
}

// While the boss tutorial is due, the level starts without the pre-game screen.
ScreenId CVipLevelSelect::nextScreen() const {
    return gameState().nBMTutoState == BOSS_TUTORIAL_DUE ? ScreenId::Game : ScreenId::PreGame;
}
