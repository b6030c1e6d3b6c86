/*
 * Builds the hut screen, keeps it current and starts hut levels. onEnter lays out the panels, then
 * initUI wires the buttons, sets up the chest and starts the entry animation. A play passes the
 * checks in onMushroomPlay, and onStartGame then asks for a level and sets isAwaitingLevel. The
 * screen changes when onProcEvent finds the level data and the spawn parameters both present.
 */
#include "screens/hut/MushroomHut.h"

#include "app/AppShell.h"
#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "framework/PrizeList.h"
#include "framework/RefillPanels.h"
#include "screens/hut/ChestRewards.h"
#include "state/GameState.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

/// The height for which the layout was drawn, and that of the action bar on such a screen.
constexpr float LAYOUT_HEIGHT = 1024;
constexpr int LAYOUT_BAR_HEIGHT = 80;
/// By HutTier.
constexpr std::array HUT_BUTTONS{"btnMushroomBronze", "btnMushroomSilver", "btnMushroomGold"};
constexpr float TUTORIAL_DELAY = 2;
constexpr float NEW_CHEST_DELAY = 2.5f;
constexpr int DEFAULT_SPAWN_DIFFICULTY = 1;

// Both parts are needed, and they have separate events: level data with a spawn difficulty still
// at 0 is not enough.
bool isLevelReady() {
    return g_receivedLevelData && spawn_alg_difficulty != 0;
}

void moveUp(Node& node, float points) {
    node.setPositionY(node.getPosition().y + points);
}

} // namespace

Ref<Scene> MushroomHut::scene() {
    return sceneHolding(make<MushroomHut>());
}

MushroomHut::~MushroomHut() {
    unloadChests();
}

void MushroomHut::onEnter() {
    setBGMName("Sounds/bg_mushroom.mp3");
    CBaseLayer::onEnter();
    setSceneID(SCENE_HUT);
    gameState().isHutTutoPending = false;

    layout = addScreenLayout(*rootLayer, "Image/mushroom_hut.json");
    if (!SC_TYPE) {
        // Half of the extra height goes above and half below. On a height of 1136 spare is 56:
        // with a bar of 90 the title rises by 56 - 10 = 46, and Panel2 sinks by 56.
        const float spare = std::floor((SC_HEIGHT - LAYOUT_HEIGHT) / 2);
        for (const char* atTop : {"imgTitle", "btnBack"})
            moveUp(*layout->seek(atTop), spare - static_cast<float>(actionBarHeight - LAYOUT_BAR_HEIGHT));
        moveUp(*layout->seek("Panel2"), -spare);
    }
    createActionBar();
    // Comes last, because it runs onTimer, which uses the layout and the action bar.
    initUI();
}

void MushroomHut::onProcEvent(SceneEvent event, int value, const std::string& text) {
    CBaseLayer::onProcEvent(event, value, text);
    const bool isLevelNews = event == SceneEvent::LevelData || event == SceneEvent::SpawnParameters;
    if (isLevelNews || event == SceneEvent::HutLevelUnavailable)
        hideIndicator();
    if (isLevelNews && isAwaitingLevel && isLevelReady())
        changeScreen(ScreenId::PreGame);
}

/// The player stays in the hut, and a level that comes later waits for the next play.
void MushroomHut::onHostSilent() {
    if (std::exchange(isAwaitingLevel, false))
        showGameDataWarning();
}

void MushroomHut::onTimer() {
    updateChestStatus();
    refreshTicketsPanel(*actionBar);
    refreshInfo();
}

void MushroomHut::initUI() {
    LCommon& state = gameState();
    for (int tier = 0; tier < HUT_COUNT; ++tier) {
        Widget* button = layout->seek(HUT_BUTTONS.at(tier));
        setLabelNumber(*button, "lblLivesCost", state.mushroomInfos.at(tier).livesCost);
        button->onClick([this, tier] {
            gameState().mushroomTutorialLevelFlag = false;
            onMushroomPlay(tier);
        });
    }
    setLabelText(*layout, "lblPlaysLeft", engine::format("Plays left: %d", state.cntMushroomPlay));
    layout->seek("btnBack")->onClick([this] { returnToMap(); });
    layout->seek("btnChestOpen_0")->onClick([this] { onOpenMushroomChest(); });
    layout->seek("btnChestCoinOpen_0")->onClick([this] { onPayForChest(); });

    // The order matters: setActiveChest and onTimer use the armature, and runStartUIAnimation
    // reads the chestMotion that setActiveChest sets.
    createChestArmature();
    setActiveChest();
    onTimer();
    runStartUIAnimation();
    showPrizeDlg();
}

void MushroomHut::runStartUIAnimation() {
    dropInAfterFade(*layout->seek("imgPanel1Bg"));
    dropInAfterFade(*layout->seek("imgPanel2Bg"));
    appearAfter(*layout->seek("imgTitle"), ENTRY_DELAY, fadeIn(0.6f));
    // One of two paths is taken, and both lead to handleTutorials: after a flight it comes 2.5 +
    // 0.4 + 0.3 = 3.2 seconds from here, otherwise after 2.
    if (chestMotion == ChestMotion::Arriving)
        scheduleOnce(&MushroomHut::runActiveChestAnimate, NEW_CHEST_DELAY);
    else
        scheduleOnce(&MushroomHut::handleTutorials, TUTORIAL_DELAY);
}

void MushroomHut::showPrizeDlg() {
    const std::vector<MushroomAnimationInfo> contents = contentsOfChest(gameState(), HUT_BRONZE);
    std::vector<ListedPrize> prizes;
    for (const MushroomAnimationInfo& row : contents)
        prizes.push_back({row.image, LCommon::getRewardItemName(row.item)});
    // Keeps its own copy of the contents, in the order of the list, since it runs after this
    // method has returned.
    const auto onClickPrize = [this, contents](int index) {
        // Whole percent, rounded down: a weight of 15 in a total of 120 gives 1500 / 120 = 12. The
        // max avoids a division by zero.
        const int percent = contents.at(index).weight * 100 / std::max(totalWeight(contents), 1);
        setLabelText(*layout, "lblChanceWin", engine::format("Chance to win : %d%%", percent));
    };
    layout->addChild(loadPrizeList(prizes, onClickPrize));
}

// The plays are checked before the lives, so a player short of both is told about the wins. Lives
// equal to the cost are enough.
void MushroomHut::onMushroomPlay(int tier) {
    const LCommon& state = gameState();
    if (state.cntMushroomPlay <= 0)
        showDialog(DIALOG_HUT_NEEDS_WINS);
    else if (state.liveCount < state.mushroomInfos.at(tier).livesCost)
        showLivesShopDlg();
    else
        onStartGame(tier);
}

void MushroomHut::onStartGame(int tier) {
    LCommon& state = gameState();
    state.mapMode = MapMode::MushroomHut;
    state.curMushroomHut = tier;
    spawn_alg_difficulty = DEFAULT_SPAWN_DIFFICULTY;
    // Cleared before the request, so that the data of an earlier level is not taken for the
    // answer.
    g_receivedLevelData = false;
    isAwaitingLevel = true;
    showIndicator();
    AppShell::app->downloadMushroomLevelInfo(tier);
    if (spawn_alg_difficulty == 0)
        AppShell::app->requestSpawnAlgData();
}

void MushroomHut::returnToMap() {
    changeScreen(ScreenId::RegularMap);
}
