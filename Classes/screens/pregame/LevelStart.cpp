/*
 * Takes a press on Play through to the game screen. onPlay checks the lives and the level and asks
 * the host for shots, onLevelShots accepts the answer and schedules the heart's flight, and the
 * last action of that animation calls startGame. The phase goes from Choosing to AwaitingShots to
 * Starting, which lets just one answer through. Lives are checked at the press but taken only in
 * startGame.
 */
#include "screens/pregame/CSelBoostScene.h"

#include "app/AppShell.h"
#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "game/board/CurrentLevel.h"
#include "screens/ScreenParts.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int SHOTS_BEFORE_PLAY = -1;
constexpr int BOOST_TICK_COUNT = 5;
constexpr float HEART_DELAY = 0.1f;
constexpr int GLOW_Z = 19;
constexpr int STARS_Z = 20;
constexpr int HEART_Z = 21;

Sprite* addSprite(Node& parent, std::string_view picture, Vec2 point, float scale, int z) {
    Sprite* sprite = parent.addChild(make<Sprite>(picture), z);
    sprite->setPosition(point);
    sprite->setScale(scale);
    return sprite;
}

} // namespace

int CSelBoostScene::livesPerPlay() {
    const LCommon& state = gameState();
    return state.mapMode == MapMode::MushroomHut ? state.mushroomInfos.at(state.curMushroomHut).livesCost : 1;
}

void CSelBoostScene::onPlay() {
    LCommon& state = gameState();
    // Only Starting blocks the button. A press while the shots are awaited asks the host again.
    if (phase == Phase::Starting)
        return;
    // A hut that costs no lives still requires the player to have one.
    if (state.liveCount < std::max(livesPerPlay(), 1))
        return showLivesShopDlg();
    if (!isCurrentLevelLoaded())
        return;
    state.curChara = selectedChara;
    state.selectedBoosts = 0;
    phase = Phase::AwaitingShots;
    AppShell::app->getLevelInfo(SHOTS_BEFORE_PLAY, false);
}

void CSelBoostScene::onLevelShots(int shots) {
    // The first answer moves the phase on, so a second one cannot start another heart and another
    // payment.
    if (phase != Phase::AwaitingShots)
        return;
    phase = Phase::Starting;
    hideIndicator();
    gameState().setLevelAI(shots);
    gameState().selectedBoosts = getBoostFromList();
    scheduleOnce(&CSelBoostScene::startPlayAnimationProc, HEART_DELAY);
}

// Each visible tick sets the bit of its powerup's type: types 0 and 2 together give 5. Character 0
// has no tick and is left out.
int CSelBoostScene::getBoostFromList() {
    int boosts = 0;
    for (int chara = 1; chara <= BOOST_TICK_COUNT; ++chara) {
        if (mainDlg->seek(engine::format("chara%d_boost_tick_btn", chara))->isVisible())
            boosts |= 1 << animal_powerup_info[chara].type;
    }
    return boosts;
}

void CSelBoostScene::startPlayAnimationProc() {
    popupLayer->addChild(makeScreenLayout())->setTouchEnabled(true);

    const Vec2 start = centerOn(*this, *actionBar->seek("icon_live"));
    Sprite* glow = addSprite(*actionBarLayer, "Image/common/glow.png", start, 1, GLOW_Z);
    glow->setOpacity(0);
    glow->runAction(sequence(fadeIn(2), fadeOut(2)));

    Sprite* heart = addSprite(*actionBarLayer, "Image/common/item_live.png", start, 0.6f, HEART_Z);
    // Both control points lie at half height, one at x 100 and one left of the screen's edge, so
    // the heart swings sideways on its way.
    const float halfway = (start.y + heartTarget.y) / 2;
    heart->runAction(sequence(scaleTo(0.1f, 0.8f),
                              spawn(bezierTo(1, {100, halfway}, {-SC_WIDTH_HALF / 2, halfway}, heartTarget),
                                    scaleTo(1, 1.2f), rotateBy(1, -360)),
                              call([this, heart] { afterMoveHeart(heart); })));
}

void CSelBoostScene::afterMoveHeart(Node* heart) {
    Sprite* stars = addSprite(*actionBarLayer, "Image/common/stars.png", heartTarget, 0.8f, STARS_Z);
    stars->setOpacity(0);
    stars->runAction(
        spawn(scaleTo(0.5f, 1.2f), sequence(fadeIn(0.25f), fadeOut(0.25f)), rotateBy(0.5f, -90)));
    // The flight takes 1.1 seconds and this ending 0.6, so the game starts about 1.7 seconds after
    // the heart appears.
    heart->runAction(
        sequence(spawn(scaleTo(0.5f, 2), fadeOut(0.5f)), delay(0.1f), call([this] { startGame(); })));
}

void CSelBoostScene::startGame() {
    // The screen may have begun to close during the animation. Stopping here keeps the lives and
    // the hut play from being spent.
    if (isLeaving())
        return;
    TextureCache::instance().purgeUnused();
    LCommon& state = gameState();
    if (state.mapMode == MapMode::MushroomHut) {
        state.mushroomInfos.at(state.curMushroomHut).isCompleteLastLevel = 0;
        state.cntMushroomPlay = std::max(state.cntMushroomPlay - 1, 0);
    }
    // Keeps what takeLives returns, while the total below counts the full price.
    state.livesTakenForPlay = state.takeLives(livesPerPlay());
    state.totalLivesSpent += livesPerPlay();
    refreshInfo();
    changeScreen(ScreenId::Game);
}
