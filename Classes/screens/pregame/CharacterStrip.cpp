/*
 * Builds the strip of character cells in the dialog, keeps it up to date and turns its pages.
 * initCharacterUI comes first and needs mainDlg and selectedChara: it stores the scroll view, adds
 * a cell for each character and then fills them in. Adding a cell renames its parts after the
 * character, and later refreshes find the parts by those names. Cells stand in order of character
 * number, three to a page, and both scrolling and the points for tutorials are worked out from
 * that.
 */
#include "screens/pregame/CSelBoostScene.h"

#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "screens/pregame/Characters.h"
#include "state/GameState.h"

using namespace engine;

namespace {

constexpr int SHEET_COUNT = 4;
// Three cells take 483, so pages line up with cells only while the strip is that wide.
constexpr float CELL_PITCH = 161;
constexpr int CELLS_PER_PAGE = 3;
constexpr float PAGE_TURN_SECONDS = 0.3f;
/// The parts of a cell whose names end with the character's.
constexpr std::array NAMED_PARTS{"bg_chara_", "scroll_character_", "locked_panel_", "unlock_panel_",
                                 "selected_"};

// Numbers start at 0, so the sheets are characters0 to characters3.
std::string sheetFile(int number) {
    return engine::format("Image/select_boost/characters/characters%d.plist", number);
}

// Place 0 is centered at x 81, place 1 at 242 and place 2 at 403.
Vec2 cellCenter(int place, const Node& strip) {
    return {81 + CELL_PITCH * static_cast<float>(place), 5 + strip.getContentSize().height / 2};
}

void showUnlockProgress(Node& cell, const tagCharacterInfo& chara) {
    const bool isReached = !gameState().isCharacterLocked(chara.id);
    cell.seek("imgMaxLevel")->setVisible(isReached);
    Widget* track = cell.seek("imgProgressBg");
    track->setVisible(!isReached);

    const float percent = unlockPercentOf(chara);
    cell.seek<LoadingBar>("barProgress")->setPercent(percent);
    // The marker runs over the middle 70 percent of the track: at 0 it stands at 15 percent of the
    // width, at 50 in the middle and at 100 at 85 percent.
    cell.seek("imgMarker")->setPositionX(track->getContentSize().width * (0.15f + 0.7f * percent / 100));
    setLabelText(cell, "lblPercent", percentText(percent));
}

} // namespace

void CSelBoostScene::loadCharacterSheets() {
    for (int number = 0; number < SHEET_COUNT; ++number)
        SpriteFrameCache::instance().addSheet(sheetFile(number));
}

// Has to go through the same numbers as loadCharacterSheets, or a sheet stays behind.
void CSelBoostScene::unloadCharacterSheets() {
    for (int number = 0; number < SHEET_COUNT; ++number)
        SpriteFrameCache::instance().removeSheet(sheetFile(number));
}

void CSelBoostScene::initCharacterUI() {
    strip = mainDlg->seek<ScrollView>("scroll_charas");
    // Measured once, so the dialog must already have its final scale and place and must not be in
    // its entrance animation. restingPointOfCell relies on this rectangle.
    restingStrip = mainDlg->toParent().bounds(strip->getBoundingBox());
    if (gameState().isTier1Locked())
        addButtonEvent(mainDlg, "btn_unlock_tier", Tag::CharacterGuide);
    addButtonEvent(mainDlg, "btn_chara_prev", TAG_STRIP_PREVIOUS);
    addButtonEvent(mainDlg, "btn_chara_next", TAG_STRIP_NEXT);
    for (int chara = 0; chara < CHARA_COUNT; ++chara)
        addCharacterCell(chara);
    // With 0 seconds the strip jumps, so the selected character's page is there from the start.
    scrollStripTo(selectedChara, 0);
    refreshCharacterScrollView();
}

void CSelBoostScene::addCharacterCell(int chara) {
    const tagCharacterInfo& info = gameState().characters.at(chara);
    Widget* cell = strip->addChild(loadLayout("Image/select_boost/chara_cell.json"));
    cell->setPosition(cellCenter(chara, *strip));
    // After this a name such as "bg_chara_" plus the character's is unique in the strip. Without
    // it, seeking from the strip could not tell one cell from another.
    for (const char* part : NAMED_PARTS)
        cell->seek(part)->setName(part + info.name);

    for (const char* buttonName : {"btnChara", "btnLock"}) {
        Widget* button = cell->seek(buttonName);
        button->setName(buttonName + std::to_string(chara));
        button->onClick([this, chara] { onCharacterTap(chara); });
    }
    setLabelText(*cell, "lblTier", tierTextOf(info));
    setLabelText(*cell, "lblBubbles", engine::format("+%d", info.extraBubbles));
    setLabelText(*cell, "lblHutWins", engine::format("X%d", info.mushroomPlay));
    setLabelText(*cell, "lblDrop", engine::format("%d%%", info.dropPercent));
    setImage(*cell, "imgPowerup", powerupPictureOf(info));

    // Kali has no powerup to show, so the picture's background is hidden and the name moves to the
    // middle of its parent.
    const bool hasPowerup = chara != CHARA_KALI;
    cell->seek("imgPowerupBg")->setVisible(hasPowerup);
    Label* nameLabel = setLabelText(*cell, "lblName", info.name);
    if (!hasPowerup)
        nameLabel->setPositionX(nameLabel->getParent()->getContentSize().width / 2);
}

void CSelBoostScene::refreshCharacterScrollView() {
    const LCommon& state = gameState();
    // The portraits set below are frames of these sheets, so the sheets have to be in the cache
    // first.
    loadCharacterSheets();
    mainDlg->seek("img_banner_tier")->setVisible(state.isTier1Locked());
    mainDlg->seek("img_chara_progress_bg")->setVisible(!state.isTier1Locked());
    for (const tagCharacterInfo& chara : state.characters) {
        // During the lending tutorial Piggles is drawn as unlocked although the game state still
        // has it locked. The progress bar ignores this and shows the real state.
        const bool isLent = chara.id == CHARA_PIGGLES && isLendingCharacter();
        const bool isLocked = state.isCharacterLocked(chara.id) && !isLent;
        Widget* cell = strip->seek("bg_chara_" + chara.name);
        setImage(*cell, "scroll_character_" + chara.name, portraitOf(chara, isLocked));
        cell->seek("locked_panel_" + chara.name)->setVisible(isLocked);
        cell->seek("unlock_panel_" + chara.name)->setVisible(!isLocked);
        showUnlockProgress(*cell, chara);
    }
    refreshNextCharacter();
}

void CSelBoostScene::refreshNextCharacter() {
    const LCommon& state = gameState();
    const tagCharacterInfo next = state.getNextUnlockCharacter();
    // A negative id means that nobody is left to unlock. The panel then shows the current
    // character with "Max" in place of a level.
    const bool areAllUnlocked = next.id < 0;
    const tagCharacterInfo& shown = areAllUnlocked ? state.characters.at(state.curChara) : next;

    setImage(*mainDlg, "spMainChara", portraitOf(shown, false));
    mainDlg->seek("spMainChara")->setVisible(!state.isTier1Locked());
    mainDlg->seek("lb_chara_hint")->setVisible(!areAllUnlocked);
    const float percent = unlockPercentOf(shown);
    mainDlg->seek<LoadingBar>("progress_chara")->setPercent(percent);
    setLabelText(*mainDlg, "lb_chara_progress", percentText(percent));
    setLabelText(*mainDlg, "lb_chara_name", shown.name);
    setLabelText(*mainDlg, "lb_chara_tier", tierTextOf(shown));
    setLabelText(*mainDlg, "lb_max", areAllUnlocked ? "Max" : engine::format("Lvl %d", shown.unlockLevel));
}

void CSelBoostScene::scrollStripBy(int pages) {
    // Offsets grow negative to the right: on a strip 483 wide, one page forward from 0 leads to
    // -483.
    const float distance = static_cast<float>(pages) * strip->getContentSize().width;
    strip->scrollTo(strip->getOffset() - Vec2{distance, 0}, PAGE_TURN_SECONDS);
}

void CSelBoostScene::scrollStripTo(int chara, float seconds) {
    // The division drops the remainder: characters 3, 4 and 5 are all on page 1, whose offset is
    // minus one strip width.
    const int page = chara / CELLS_PER_PAGE;
    const Vec2 offset{-static_cast<float>(page) * strip->getContentSize().width, 0};
    if (seconds > 0)
        strip->scrollTo(offset, seconds);
    else
        strip->setOffset(offset);
}

Vec2 CSelBoostScene::restingPointOfCell(int chara) const {
    // Turns strip units into screen units. Character 4 has place 1 on its page, 242 from the left
    // edge, which at a zoom of 0.8 is 193.6 on the screen. The current scroll offset plays no
    // part.
    const float zoom = restingStrip.width / strip->getContentSize().width;
    return Vec2{restingStrip.x, restingStrip.y} + cellCenter(chara % CELLS_PER_PAGE, *strip) * zoom;
}
