/*
 * Sets up the pre-game screen, where the player picks an animal, and routes its events. onEnter
 * ranks the friends, loads the character sheets and builds the parts; onExit drops the sheets and
 * saves the state. Closed buttons go first to the base, then to the tags handled here and last to
 * the tutorials. The timer refreshes the countdowns.
 */
#include "screens/pregame/CSelBoostScene.h"

#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "framework/RefillPanels.h"
#include "screens/pregame/Ranking.h"
#include "state/GameState.h"

using namespace engine;

namespace {

constexpr float MOMENT = 0.01f;
constexpr float LOGIN_REFRESH_DELAY = 0.5f;

} // namespace

Ref<Scene> CSelBoostScene::scene() {
    return sceneHolding(make<CSelBoostScene>());
}

CSelBoostScene::CSelBoostScene() : selectedChara(gameState().curChara) {
    setSceneID(SCENE_PRE_GAME);
    setBGMName("Sounds/bg_map.mp3");
    gameState().createDailyChallengeList();
}

void CSelBoostScene::onEnter() {
    CBaseLayer::onEnter();
    LCommon& state = gameState();
    // The player's own entry takes the latest level before the ranking is made from the map. If
    // the map has no such entry, none is added.
    if (const auto own = state.friendMap.find(state.myFBID); own != state.friendMap.end())
        own->second.level = state.nMaxLevel;
    ranking = rankFriends(state, state.nCurLevel);

    loadCharacterSheets();
    loadBackgroundAndAnims();
    createDialog();
    initCharacterUI();
    createActionBar();
    createButtons();
    createFriendTableView();
    // From here on the parts are used: refreshBoostInfo needs the friends bar and the strip, and
    // onTimer the action bar.
    refreshBoostInfo();
    runGameStartUIAnimation();
    onTimer();
    showLostLifeTutorial();
}

void CSelBoostScene::onExit() {
    CBaseLayer::onExit();
    unloadCharacterSheets();
    gameState().saveState();
}

bool CSelBoostScene::onProcAfterClose(int buttonTag, int actionTag) {
    if (CBaseLayer::onProcAfterClose(buttonTag, actionTag))
        return true;
    switch (buttonTag) {
    case TAG_STRIP_PREVIOUS:
        scrollStripBy(-1);
        return true;
    case TAG_STRIP_NEXT:
        scrollStripBy(1);
        return true;
    case Tag::CharacterGuidePurchase:
        rentTier1();
        return true;
    case TAG_CHOOSE_CHARACTER:
        chooseShownCharacter();
        return true;
    default:
        return onTutorialClosed(buttonTag);
    }
}

void CSelBoostScene::onPopupClosed(int popupId) {
    CBaseLayer::onPopupClosed(popupId);
    // The popup is closed, so the pointer to its dialog must not be kept.
    if (popupId == POPUP_TIERS)
        tierDialog = nullptr;
}

void CSelBoostScene::onProcEvent(SceneEvent event, int value, const std::string& text) {
    CBaseLayer::onProcEvent(event, value, text);
    switch (event) {
    case SceneEvent::SmallPowerupPackBought:
    case SceneEvent::BigPowerupPackBought:
    case SceneEvent::UsePowerup:
        scheduleOnce(&CSelBoostScene::refreshBoostInfo, MOMENT);
        break;
    case SceneEvent::LoginChanged:
        scheduleOnce(&CSelBoostScene::refreshChampions, LOGIN_REFRESH_DELAY);
        break;
    case SceneEvent::LevelShots:
        onLevelShots(value);
        break;
    default:
        break;
    }
}

void CSelBoostScene::onTimer() {
    refreshLivesRefillPanel(*actionBar);
    refreshTicketsPanel(*actionBar);
    // The quest dialog may be absent; the action bar must exist before the first tick.
    if (questDialog)
        setLabelText(*questDialog, "lbl_new_in_time", getTimeStrForQuestNewIn(gameState().questsDrawSecLeft));
    refreshRentTimes();
}

void CSelBoostScene::onBack() {
    scheduleOnce(&CSelBoostScene::gotoHomeAfterDelay, MOMENT);
}

void CSelBoostScene::gotoHomeAfterDelay() {
    // Another screen change may have begun in the moment since onBack.
    if (isLeaving())
        return;
    TextureCache::instance().purgeUnused();
    // Set before the change, so that it is in place when the transition screen starts.
    g_sceneTransitionType = SceneTransition::FromPreGame;
    changeScreen(ScreenId::Transition, 0);
}

void CSelBoostScene::onMushroomHut() {
    changeScreen(ScreenId::Hut);
}

void CSelBoostScene::refreshBoostInfo() {
    setImage(*friendsBar, "FBPanelAnimal", engine::format("Image/friends/friends_%d_0.png", selectedChara));
    // Goes over all characters, so that the mark of the former choice is hidden when the new one
    // appears.
    for (const tagCharacterInfo& chara : gameState().characters)
        strip->seek("selected_" + chara.name)->setVisible(chara.id == selectedChara);
}
