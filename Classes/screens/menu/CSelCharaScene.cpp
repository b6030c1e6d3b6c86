/*
 * Lets the player leaf through the animals, see the power-up, puzzle and stars of the one on show,
 * and take it if it is available. chosenChara is that animal; it starts from the game state's
 * curChara and is written back by onDone, so leaving by Home changes nothing. Pages move by a drag
 * or by the arrow buttons, and both end in refreshState, which redraws what depends on
 * chosenChara. The class also feeds the world table, whose cells read chosenChara too.
 */
#include "screens/menu/CSelCharaScene.h"

#include "engine/Engine.h"
#include "framework/AnimationCache.h"
#include "framework/CCharacter.h"
#include "framework/DialogParts.h"
#include "screens/ScreenParts.h"
#include "state/GameState.h"
#include "state/Puzzles.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int STARS_PER_LEVEL = 3;
constexpr float FRAME_SECONDS = 0.07f;
/// The animals' frames are drawn for the launcher; here they are the main thing.
constexpr float FIGURE_SCALE = 1.35f;
/// Longer than a page takes to turn.
constexpr float PAGE_SETTLE_SECONDS = 0.5f;
constexpr Size INFO_CELL{100, 140};
constexpr Vec2 INFO_STEP{10, 0};
constexpr Vec2 HAND_FROM_DONE{-220, 0};
constexpr float MOMENT = 0.01f;

bool isAvailable(int chara) {
    return chara == CHARA_KALI || isPuzzleComplete(gameState(), chara);
}

// The sheet must be in the cache before the frames are looked up by name. One round is the idle
// sequence three times, half a second of pause and the action twice.
ActionRef showOff(int chara) {
    const std::string& name = CHARA_NAME.at(chara);
    SpriteFrameCache::instance().addSheet(format("Image/chara/anim_select/%s_chara_seq0.plist", name));
    const auto& counts = CHARA_ANIM_COUNTS.at(chara);
    const auto idle = createCharacterAnimate(name + "_idle_", counts[SEQUENCE_IDLE], FRAME_SECONDS);
    const auto action = createCharacterAnimate(name + "_action_", counts[SEQUENCE_COMBO], FRAME_SECONDS);
    return forever(sequence(repeat(animate(idle), 3), delay(0.5f), repeat(animate(action), 2)));
}

// Clears the page first, so that it can be filled again without a second figure on top.
void fillPage(Node& page, int chara) {
    page.removeAllChildren();
    Sprite* figure = page.addChild(make<Sprite>());
    figure->setName("imgview");
    figure->setPosition(page.getContentSize().center());
    figure->setScale(SC_RATIO * FIGURE_SCALE);
    if (isAvailable(chara))
        figure->runAction(showOff(chara));
    else
        figure->setPicture(format("Image/chara/%s_l.png", CHARA_NAME.at(chara)));
}

} // namespace

Ref<Scene> CSelCharaScene::scene() {
    return sceneHolding(make<CSelCharaScene>());
}

// Members are initialised in the order of their declaration, so layout must stay declared before
// pages and infoTable, which are sought in it.
CSelCharaScene::CSelCharaScene()
    : layout(addScreenLayout(*rootLayer, "Image/selchara.json")),
      pages(layout->seek<PageView>("chara_pageview")), infoTable(layout->seek<TableView>("tableInfo")),
      chosenChara(gameState().curChara) {
    setSceneID(SCENE_CHARACTER_SELECTION);
    setBGMName("Sounds/bg_maintheme.mp3");
}

void CSelCharaScene::onEnter() {
    CBaseLayer::onEnter();
    // The pages must be added before refreshSelectChara fills them.
    initUI();
    refreshSelectChara();
}

bool CSelCharaScene::onProcAfterClose(int buttonTag, int actionTag) {
    if (CBaseLayer::onProcAfterClose(buttonTag, actionTag))
        return true;
    const Vec2 done = centerOn(*this, *layout->seek("btnDone"));
    // Each closed step opens the next: welcome, avatar, Kali, the done button. Closing the last
    // one counts as a tap on that button and takes the animal on show.
    switch (buttonTag) {
    case tutorialTag(Tutorial::Welcome):
        showTutorial(Tutorial::ChooseAvatar);
        return true;
    case tutorialTag(Tutorial::ChooseAvatar):
        showTutorial(Tutorial::MeetKali, centerOn(*this, *pages));
        return true;
    case tutorialTag(Tutorial::MeetKali):
        showTutorial(Tutorial::PointAtDone, done, done + HAND_FROM_DONE);
        return true;
    case tutorialTag(Tutorial::PointAtDone):
        onDone();
        return true;
    default:
        return false;
    }
}

void CSelCharaScene::refreshSelectChara() {
    refreshPages();
    refreshState();
}

int CSelCharaScene::numberOfCellsInTableView(TableView&) {
    return WORLD_COUNT;
}

Size CSelCharaScene::tableCellSizeForIndex(TableView&, int) {
    return INFO_CELL;
}

Ref<Node> CSelCharaScene::tableCellAtIndex(TableView& table, int world) {
    Ref<Node> cell = table.dequeueCell();
    if (!cell)
        cell = loadLayout("Image/chara/info_cell.json");

    const LCommon& state = gameState();
    const bool isLocked = state.nMaxLevel < getStartLevelOfWorld(world);
    // Multiplied by 100 before the division, or integers would give 0 for anything short of full
    // stars: 37 stars in a world of 20 levels are 3700 / 60 = 61 percent.
    const int percent =
        state.getStarsForWorld(chosenChara, world) * 100 / (STARS_PER_LEVEL * getLevelsPerWorld(world));
    // The cell may be a reused one that showed another world, so picture, bar and text are set in
    // every case.
    setImage(
        *cell, "imgFriend",
        engine::format(isLocked ? "Image/chara/friend_lock_%d.png" : "Image/chara/friend_%d.png", world));
    cell->seek<LoadingBar>("barStars")->setPercent(static_cast<float>(percent));
    setLabelText(*cell, "lblStars", isLocked ? "LOCKED" : engine::format("%d%%", percent));
    return cell;
}

void CSelCharaScene::initUI() {
    for (int chara = 0; chara < CHARA_COUNT; ++chara)
        pages->addItem(make<Layout>(pages->getContentSize()));
    // Pages further right need a negative offset: animal 3 at a page width of 640 starts at -1920.
    // This comes before the listener is set, so it does not reach pageViewEvent.
    pages->setOffset({-static_cast<float>(chosenChara) * pages->getContentSize().width, 0});
    // A pending pageViewEvent means that an arrow button is moving the pages; until it has run,
    // scrolling is ignored. In a plain drag none is pending, and the choice follows the page at
    // once.
    pages->setScrollListener([this] {
        if (!isScheduled(&CSelCharaScene::pageViewEvent))
            pageViewEvent();
    });
    layout->seek("imgPodium")->setScale(SC_RATIO);
    infoTable->setDataSource(this);
    createActionBar();

    layout->seek("btnHome")->onClick([this] { onHome(); });
    layout->seek("btnDone")->onClick([this] { onDone(); });
    layout->seek("btnPuzzle")->onClick([this] { onUnlocknow(); });
    layout->seek("btnUnlock")->onClick([this] { onUnlocknow(); });
    addButtonEvent(layout, "btnBuy", Tag::BuyPuzzlePieces);
    layout->seek("btnFacebook")->onClick([this] { FBConnect(); });
    layout->seek("scbtn_left")->onClick([this] { onInfoLeft(); });
    layout->seek("scbtn_right")->onClick([this] { onInfoRight(); });
    layout->seek("btnChaSelectLeft")->onClick([this] { onSelCharaLeft(); });
    layout->seek("btnChaSelectRight")->onClick([this] { onSelCharaRight(); });
}

void CSelCharaScene::refreshPages() {
    for (int chara = 0; chara < CHARA_COUNT; ++chara)
        fillPage(*pages->getItem(chara), chara);
}

void CSelCharaScene::refreshState() {
    const std::string& charaName = CHARA_NAME.at(chosenChara);
    const tagANIMAL_POWERUP_INFO& powerup = animal_powerup_info.at(chosenChara);
    setLabelText(*layout, "lbl_charaName", charaName);
    setImage(*layout, "animal_Powerup", engine::format("Image/boosts/%s_Boost.png", charaName));
    setLabelText(*layout, "powerup_title", powerup.name);
    setLabelText(*layout, "powerup_explan", powerup.description);

    const bool canTake = isAvailable(chosenChara);
    layout->seek("btnDone")->setVisible(canTake);
    for (const char* button : {"btnPuzzle", "btnUnlock", "btnBuy"})
        layout->seek(button)->setVisible(!canTake);
    setLabelText(*layout, "labelPuzzle",
                 engine::format("%d/%d", puzzlePiecesOf(gameState(), chosenChara), PUZZLE_PIECE_COUNT));
    setLabelNumber(*layout, "labelBuy", PUZZLE_PIECE_PRICE.at(chosenChara));
    // The buy button is wired with a tag and passes no animal, so this has to follow the page on
    // show.
    puzzleChara = chosenChara;
    infoTable->reloadData();
}

// Stops at both ends: a step left from animal 0 stays at 0. A new press restarts the settling
// time, so after two quick presses the page is checked once, 0.5 seconds after the second.
void CSelCharaScene::stepCharacter(int step) {
    chosenChara = std::clamp(chosenChara + step, 0, CHARA_COUNT - 1);
    // The pages that pass by on the way are not chosen.
    unschedule(&CSelCharaScene::pageViewEvent);
    scheduleOnce(&CSelCharaScene::pageViewEvent, PAGE_SETTLE_SECONDS);
    pages->scrollToPage(chosenChara);
    refreshState();
}

void CSelCharaScene::pageViewEvent() {
    // The clamp keeps the page within the tables indexed by animal. The exchange stores the new
    // page and returns the old one, so the details are redrawn when the animal changes and not at
    // every scroll step.
    const int page = std::clamp(pages->currentPage(), 0, CHARA_COUNT - 1);
    if (std::exchange(chosenChara, page) != page)
        refreshState();
}

void CSelCharaScene::onInfoLeft() {
    infoTable->setOffset(infoTable->getOffset() + INFO_STEP);
}

void CSelCharaScene::onInfoRight() {
    infoTable->setOffset(infoTable->getOffset() - INFO_STEP);
}

void CSelCharaScene::onHome() {
    changeScreen(ScreenId::MainMenu);
}

void CSelCharaScene::onUnlocknow() {
    showPuzzleInfo(chosenChara, puzzlePiecesOf(gameState(), chosenChara));
}

void CSelCharaScene::onDone() {
    gameState().curChara = chosenChara;
    scheduleOnce(&CSelCharaScene::moveToMap, MOMENT);
}

void CSelCharaScene::moveToMap() {
    changeScreen(IS_ANIMAL_SELECTED ? ScreenId::PreGame : ScreenId::RegularMap);
}
