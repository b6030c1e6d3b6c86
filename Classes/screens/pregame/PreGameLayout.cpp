/*
 * Builds what the player sees: the backdrop, the dialog, the buttons around it and the entrance
 * animation. createDialog and createButtons look widgets up by name in their layouts and store
 * what the other steps use: the dialog, the friends bar, the middle of the Play button and the
 * heart's target. Both must therefore run before the strip, the friends table and the animation
 * are set up. Points on the screen are measured while the dialog still stands at rest.
 */
#include "screens/pregame/CSelBoostScene.h"

#include "app/Device.h"
#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "game/screen/Backdrop.h"
#include "screens/ScreenParts.h"
#include "screens/pregame/LevelNumber.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int DIALOG_Z = 15;
constexpr int LAST_HUT_WORLD = 6;
/// The other worlds' moving backgrounds are kept for the game itself.
constexpr std::array ANIMATED_WORLDS{0, 1, 2, 4, 9};
// Indexed by curMushroomHut.
constexpr std::array HUT_TITLES{"Bronze Hut", "Silver Hut", "Gold Hut"};
constexpr float SHORT_SCREEN_SCALE = 0.9f;
constexpr float BUTTONS_BELOW_BAR = 70;
constexpr Vec2 HEART_FROM_PLAY{50, 3};
/// When the dialog has all but settled.
constexpr float SETTLED_SECONDS = 1.5f;

bool hasLevelNumber(MapMode mode) {
    return mode != MapMode::BossBattle && mode != MapMode::MushroomHut;
}

bool hasWorldsOfRegularMap(MapMode mode) {
    return mode == MapMode::Regular || mode == MapMode::BossBattle || mode == MapMode::MushroomHut;
}

// Home is read before the node moves, so the node must already be in its final place. With home at
// x 300 it starts at 100, overshoots to 400 and returns to 300.
void slideIn(Node& node) {
    const Vec2 home = node.getPosition();
    node.setPositionX(home.x - 200);
    appearAfter(node, 1.3f,
                sequence(spawn(moveTo(0.2f, home + Vec2{100, 0}), fadeTo(0.2f, 180), scaleTo(0.2f, 1.1f, 1)),
                         spawn(moveTo(0.1f, home), fadeIn(0.1f), scaleTo(0.1f, 1))));
}

} // namespace

void CSelBoostScene::loadBackgroundAndAnims() {
    LCommon& state = gameState();
    // A hut gets a random world. It is stored in the game state before getCurWorld reads it, and
    // it stays there after this call.
    if (state.mapMode == MapMode::MushroomHut)
        state.curWorld = getRandRange(0, LAST_HUT_WORLD);

    const int world = state.getCurWorld();
    const bool isAnimated = std::ranges::count(ANIMATED_WORLDS, world) > 0;
    // Moving scenery needs enough memory, a mode that uses the regular worlds and a world from the
    // list. World 3, for one, gets the still picture.
    if (!IS_LOWMEMORY && hasWorldsOfRegularMap(state.mapMode) && isAnimated)
        return addWorldScenery(*rootLayer, world);
    addStillScenery(*rootLayer, "world_bg.png");
    if (!IS_LOWMEMORY && state.mapMode == MapMode::Valentine)
        addStillScenery(*rootLayer, "mask.png");
}

void CSelBoostScene::createDialog() {
    mainDlg = rootLayer->addChild(loadLayout("Image/selectboost1_dlg.json"), DIALOG_Z)->seek("mainDlg");
    // Up to a ratio of 1 the dialog shrinks further: a ratio of 0.8 gives 0.72 of SC_DLG_SCALE.
    mainDlg->setScale(SC_RATIO > 1 ? SC_DLG_SCALE : SC_RATIO * SC_DLG_SCALE * SHORT_SCREEN_SCALE);

    const LCommon& state = gameState();
    const bool isHut = state.mapMode == MapMode::MushroomHut;
    // Hut levels are numbered from a base of their own. Taking it off leaves an index from 0,
    // which the label shows plus one.
    const int level = state.getCurLevel() - (isHut ? MUSHROOM_LEVEL_ID_BASE : 0);
    const bool isBoss = state.mapMode == MapMode::BossBattle;
    setLabelText(*mainDlg, "lbl_levelName",
                 isBoss ? "Boss Battle" : LEVEL_TYPE_LABELS.at(toIndex(state.getLevelType(level))));

    Label* number = setLabelNumber(*mainDlg, "lblLevelNum", level + 1);
    number->setPositionX(mainDlg->getContentSize().width / 2 + levelNumberOffset(level));
    // The number with its word and the mode title exclude each other: boss battles and huts show
    // the title.
    number->setVisible(hasLevelNumber(state.mapMode));
    mainDlg->seek("lbLevelLabel")->setVisible(number->isVisible());
    mainDlg->seek("lblModeTitle")->setVisible(!number->isVisible());
    if (isHut)
        setLabelText(*mainDlg, "lblModeTitle", HUT_TITLES.at(state.curMushroomHut));

    setLabelNumber(*mainDlg, "lbSpendAmount", livesPerPlay());
    Widget* play = mainDlg->seek("btn_play");
    play->onClick([this] { onPlay(); });
    // Comes after the dialog is scaled, since the scale moves the button's middle. The tutorials
    // and the heart aim at this point.
    playButtonPoint = centerOn(*this, *play);
    heartTarget = playButtonPoint + HEART_FROM_PLAY * SC_DLG_SCALE;
}

void CSelBoostScene::createButtons() {
    Widget* buttons = actionBarLayer->addChild(loadLayout("Image/select_boost/buttons.json"));
    const float belowBar = SC_HEIGHT - static_cast<float>(actionBarHeight) - BUTTONS_BELOW_BAR;
    Widget* back = buttons->seek("btnBack");
    // The back button only ever moves down: it keeps its place in the layout unless that is higher
    // than 70 below the action bar.
    back->setPositionY(std::min(back->getPosition().y, belowBar));
    back->onClick([this] { onBack(); });
    buttons->seek("button_quest")->onClick([this] { onQuest(); });
    refreshQuestsNotif();
    createHutButton(*buttons->seek("btnMushroomMap"));

    Widget* challenge = buttons->seek("btnChallenge");
    challenge->setPositionY(belowBar);
    challenge->onClick([this] { onChallenge(); });
    friendsBar = buttons->seek("bottom_side_bar_bg");
    friendsBar->setScale(SC_RATIO > 1 ? 1 : SC_RATIO * SHORT_SCREEN_SCALE);
}

void CSelBoostScene::createHutButton(Widget& button) {
    const LCommon& state = gameState();
    // With no plays left the button is dimmed and cannot be pressed, and it shows the progress
    // towards the next play instead.
    const bool isOpen = SUPPORT_MUSHROOM_HUT && state.cntMushroomPlay > 0;
    button.setBright(isOpen);
    button.setTouchEnabled(isOpen);
    button.seek("hutPlays")->setVisible(isOpen);
    button.seek("hutLock")->setVisible(!isOpen);
    if (isOpen) {
        setLabelNumber(button, "lblHutPlays", state.cntMushroomPlay);
        button.onClick([this] { onMushroomHut(); });
        bounce(&button);
        return;
    }
    // At least 1, so that a character with mushroomPlay 0 causes no division by zero. 3 wins out
    // of 8 read "37.5%".
    const int winsPerPlay = std::max(state.characters.at(state.curChara).mushroomPlay, 1);
    setLabelText(button, "lblHutProgress",
                 engine::format("%.1f%%", 100.0 * state.nCharaSuccessLevel / winsPerPlay));
}

void CSelBoostScene::runGameStartUIAnimation() {
    dropInAfterFade(*mainDlg, 0.1f);
    appearAfter(*mainDlg->seek("btn_play"), SETTLED_SECONDS,
                sequence(spawn(fadeIn(0.2f), scaleTo(0.2f, 1.1f)), scaleTo(0.1f, 1)));
    // Other modes hide these two labels, so there is nothing to slide in.
    if (hasLevelNumber(gameState().mapMode)) {
        slideIn(*mainDlg->seek("lblLevelNum"));
        slideIn(*mainDlg->seek("lbLevelLabel"));
    }
    // Waits for the dialog to come to rest, because the tutorials point at places measured there.
    scheduleOnce(&CSelBoostScene::showTutorialWithDelay, SETTLED_SECONDS);
    scheduleOnce(&CSelBoostScene::showHardLevelAnim, SETTLED_SECONDS);
}

void CSelBoostScene::showHardLevelAnim() {
    const LCommon& state = gameState();
    if (!state.getLevelInitInfo(static_cast<int>(state.currentLevelId())).isHard)
        return;
    Widget* mark = mainDlg->seek("hardMark");
    const float fireHeight = mainDlg->seek("lblLevelNum")->getPosition().y - 20;
    for (const float x : {55.0f, 560.0f}) {
        // A z of -1 draws the fire behind the mark's own picture.
        Node* fire = mark->addChild(make<ParticleSystem>("Image/animation/hard_level/Fire sides.plist"), -1);
        fire->setPosition({x, fireHeight});
        fire->setScale(0.8f);
    }
    appearAfter(*mark, 0, fadeIn(0.3f));
}
