/*
 * Builds the pictures and labels that stand around the board and keeps the numbers on them
 * current. initUI goes from back to front: background and character, then the HUD's layout, the
 * side walls taken out of that layout, and last the chest dialog and the fireworks' node, both
 * hidden. The update methods write to labels that loadHud and buildLauncher have stored, so those
 * two must have run first. In a boss battle a change of score or of shots left also refreshes the
 * target panel.
 */
#include "game/screen/CBubbleGame.h"

#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "game/board/BoardActions.h"
#include "game/board/ScoreRules.h"
#include "game/screen/Backdrop.h"
#include "game/screen/GameLook.h"
#include "state/GameState.h"

using namespace engine;

namespace {

/// In the root layer: between the background and the play, and above the popups.
constexpr int SIDE_WALL_Z = 15;
constexpr int FREE_CHEST_Z = 100;

Sprite* addPicture(Node& parent, std::string_view picture, Vec2 anchor, Vec2 place, int z = 0) {
    Sprite* sprite = parent.addChild(make<Sprite>(picture), z);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(place);
    return sprite;
}

// There is one layout per mode and screen type, so a widget looked up for both modes must exist in
// all four files.
const char* hudLayout(bool isBossBattle) {
    if (isBossBattle)
        return SC_TYPE ? "Image/battleui_ipad.json" : "Image/battleui.json";
    return SC_TYPE ? "Image/gameui_ipad.json" : "Image/gameui.json";
}

} // namespace

void CBubbleGame::buildLauncher() {
    addPicture(*actionBarLayer, "Image/game/sign_board.png", ANCHOR_CENTER, {120, 112});
    remainLabel = actionBarLayer->addChild(make<Label>("15", SHOTS_FONT));
    remainLabel->setName("lblShots");
    remainLabel->setPosition({137, 135});
    remainLabel->setRotation(-7);
    addPicture(*actionBarLayer, WORLDIMG("hole.png"), {1, 0}, holePos);

    shooterLayer = actionBarLayer->addChild(make<Layer>(), SHOOTER_Z);
    queueLayer = shooterLayer->addChild(make<Layer>(), QUEUE_Z);
    const Sprite* holeCover =
        addPicture(*shooterLayer, WORLDIMG("hole_cover.png"), {1, 0}, {holePos.x - 22, 0}, HOLE_COVER_Z);
    // The leg's rest place follows from the hole: 22 to the left for the cover and 21 more for the
    // leg, so holePos.x - 43, at height 15. It is kept because kickLeg starts again from it.
    legPos = {holeCover->getPosition().x - 21, 15};
    leg = addPicture(*shooterLayer, "Image/game/leg.png", {1, 0.5f}, legPos, LEG_Z);
}

void CBubbleGame::initUI() {
    loadBackgroundAndAnims(*rootLayer);
    character = actionBarLayer->addChild(CCharacter::create(gameState().curChara), AVATAR_Z);
    character->setPosition(startPos + Vec2(0, 4));
    loadHud();
    // Needs hudPanel, which loadHud sets, so the two calls cannot change places.
    addSideWalls();
    addSwitchAreas();

    rootLayer->addChild(looseChestDialog, FREE_CHEST_Z);
    // The offset depends on the panel's own height: a panel 400 high gives 200 - 512 = -312.
    looseChestDialog->setPositionY(looseChestDialog->seek("MainPanel")->getContentSize().height * 0.5f - 512);
    looseChestDialog->setVisible(false);

    // Anchored at its top left corner, so the picture hangs down from this height. showFireworks
    // and showAnimation make it visible and add their armatures to it.
    fireworksBack = addPicture(*actionBarLayer, "Image/game/fireworks_back.png", {0, 1},
                               {0, SC_HEIGHT - static_cast<float>(actionBarHeight) + 20}, EXPLOSION_Z);
    fireworksBack->setVisible(false);
}

void CBubbleGame::loadHud() {
    Widget* hud = popupLayer->addChild(loadLayout(hudLayout(isBossBattle())), HUD_Z);
    hud->setName("uimainpane");
    hudPanel = hud->seek("MainPanel");
    scoreLabel = hudPanel->seek<Label>("lblScore");
    multiplierLabel = hudPanel->seek<Label>("lblMultiplier");
    hudPanel->seek("btnPause")->onClick([this] { onPauseGame(); });

    Widget* bar = hudPanel->seek("ActionBar_BG");
    constexpr int BAR_SHADOW = 8;
    // The 8 extra points are for the shadow. As the bar is anchored at its top edge and placed at
    // the top of the screen, they lengthen it downwards.
    bar->setContentSize({SC_WIDTH, actionBarHeight + BAR_SHADOW});
    bar->setAnchorPoint({0.5f, 1});
    bar->setPosition({SC_WIDTH_HALF, SC_HEIGHT});
    if (isBossBattle()) {
        hudPanel->seek("ActionBar_BattleMode")->setPosition({0, SC_HEIGHT - 200});
        initBMTargetPanel();
    } else {
        // Half the bar's height less 5: for a bar 100 high the middle of its contents lies 45
        // below the top of the screen.
        const int belowTop = actionBarHeight / 2 - 5;
        hudPanel->seek("ActionBar")->setPosition({SC_WIDTH_HALF, SC_HEIGHT - static_cast<float>(belowTop)});
        hudPanel->seek("timerBG")->setVisible(timeLimit > 0);
    }
}

/// They come with the HUD's layout, but belong behind the launcher.
void CBubbleGame::addSideWalls() {
    Widget* walls = rootLayer->addChild(hudPanel->seek("masks"), SIDE_WALL_Z);
    for (const char* side : {"leftMask", "rightMask"}) {
        auto* wall = walls->seek<ImageView>(side);
        wall->setPicture(WORLDIMG("mask.png"));
        // Stretches the wall to the full height of the screen: a wall 512 high on a screen of 1024
        // gets a scale of 2. The picture is set before this, so that the height is read with the
        // new picture in place.
        wall->setScaleY(SC_HEIGHT / wall->getContentSize().height);
    }
}

// The stars follow the score here, so whoever needs current stars calls this first, as
// settleOutcome does.
void CBubbleGame::updateScore() {
    scoreLabel->setString(getDotDigit(getScore()));
    updateStars();
    if (isBossBattle())
        updateBMTargetPanel();
}

void CBubbleGame::updateStars() {
    stars = starsForScore(getScore());
}

// Takes the points as an argument, so it can also answer for a score other than the present one.
int CBubbleGame::starsForScore(int points) const {
    return starsReached(bubbleLayer->starScores, points);
}

void CBubbleGame::updateMultiplier() {
    multiplierLabel->setString(format("%.2f", multiplier));
}

void CBubbleGame::animateMultiplier() {
    updateMultiplier();
    // A change during the last pulse starts a new one instead of running beside it. As scaleTo
    // aims at fixed sizes, the label still ends at 1.
    multiplierLabel->stopAllActions();
    multiplierLabel->runAction(sequence(scaleTo(0.1f, 1.25f), scaleTo(0.2f, 1)));
}

void CBubbleGame::setRemainBubbles(int count) {
    remainLabel->setString(toString(count));
    // Chosen anew from the count, so the character also returns to state 0 when shots are added
    // and the count rises above FEW_SHOTS.
    character->setCharaState(count <= FEW_SHOTS ? 1 : 0);
    if (isBossBattle())
        updateBMTargetPanel();
}

void CBubbleGame::beginZombiePenalty(float shakeSeconds) {
    // The shaking ends by itself after shakeSeconds, but the red font stays until endZombiePenalty
    // puts the usual one back.
    remainLabel->setBitmapFont("Image/fonts/Myriadpro76_red.fnt");
    remainLabel->runAction(ShakeAction::actionWithDuration(shakeSeconds, 5));
}

void CBubbleGame::endZombiePenalty() {
    remainLabel->setBitmapFont(SHOTS_FONT);
}

/// The leg kicks the next bubble out of the hole. With Foresight it comes down the chute instead.
void CBubbleGame::kickLeg() {
    if (boostActive[BOOST_FORESIGHT])
        return;
    // The kick is made of relative turns and moves, so it must start from rest, or a quick second
    // kick would begin where the first was cut off. In all it turns by 110 - 20 = 90 degrees and
    // moves by 8 - 95 = -87, from height 15 down to -72.
    leg->stopAllActions();
    leg->setPosition(legPos);
    leg->setRotation(0);
    leg->runAction(
        sequence(rotateBy(0.1f, 110), rotateBy(0.1f, -20), moveBy(0.1f, {0, 8}), moveBy(0.1f, {0, -95})));
}
