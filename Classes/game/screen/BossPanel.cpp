/*
 * Shows how a boss battle stands: the two fighters, their bars and the tables of targets. The game
 * screen is the data source of both the strip in the panel and the table in the popup, and tells
 * them apart by tag. An update lets the board renew battleTargets first, then reloads the strip
 * and works out the bars from the same numbers. Cells are reused, so filling one must set
 * everything that can differ between targets.
 */
#include "game/screen/CBubbleGame.h"

#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "game/board/BoardActions.h"
#include "game/screen/GameTags.h"
#include "state/GameState.h"

using namespace engine;

namespace {

enum TableTag { STRIP_TABLE = 200, POPUP_TABLE = 201 };
// Tags by which tableCellAtIndex finds the parts of a reused cell again.
enum CellPart { FRAME_PART, BUBBLE_PART, NUMBER_FRAME_PART, NUMBER_PART, TICK_PART };

constexpr Size STRIP_SIZE{270, 80};
constexpr Rect POPUP_TABLE_FRAME{310, 450, 330, 100};
constexpr Size STRIP_CELL{90, 70};
constexpr Size POPUP_CELL{110, 90};
constexpr Vec2 BADGE_OFFSET{26, -24};

std::string bossPicture(bool beaten) {
    // A negative id falls back to the first boss; one past the list makes at throw.
    const int boss = std::max(0, gameState().curBossId);
    return format(beaten ? "Image/battle_mode/chara/%s_evil_l.png" : "Image/battle_mode/chara/%s_evil_w.png",
                  g_BMBossList.at(boss).name);
}

std::string playerPicture(bool beaten) {
    return format(beaten ? "Image/battle_mode/chara/%s_player_l.png"
                         : "Image/battle_mode/chara/%s_player_w.png",
                  CHARA_NAME.at(gameState().curChara));
}

/// A table with room to spare has its cells in the middle of `frame`.
void placeTable(TableView& table, Rect frame, float cellsWidth) {
    // In the popup's 330 wide frame, two cells of 110 leave 110 free, so the table moves right by
    // 55. Three fill the frame exactly, and four need 440, which means no shift and a table that
    // scrolls.
    table.setPosition(frame.origin() + Vec2(std::max(0.0f, frame.width - cellsWidth) / 2, 0));
    // Unless it has to scroll, a tap on it is a tap on what lies behind.
    table.setTouchEnabled(cellsWidth > frame.width);
}

// An empty whole gives 0 and avoids a division by zero.
float percentOf(int part, int whole) {
    return whole > 0 ? 100.0f * static_cast<float>(part) / static_cast<float>(whole) : 0;
}

// A surplus counts as 0, so with 5 needed and 7 achieved nothing remains. In the sum for the
// boss's bar, one target's surplus therefore can't hide what another still lacks.
int stillNeeded(const stBattleModeTargetItem& target) {
    return std::max(0, target.needed - target.achieved);
}

Ref<TableView> makeTargetTable(Size size, TableTag tag, TableViewDataSource& source) {
    auto table = make<TableView>(size, Direction::Horizontal);
    // Tag and source must be set before reloadData, since the number and size of the cells depend
    // on the tag.
    table->setTag(tag);
    table->setDataSource(&source);
    table->reloadData();
    return table;
}

/// Its parts hang on one node in its middle, which is drawn to the cell's scale.
Ref<Node> makeTargetCell(Size size) {
    auto cell = make<Node>();
    // tableCellAtIndex takes the cell's first child to be this node, so nothing may be added to
    // the cell before it.
    Node* parts = cell->addChild(make<Node>());
    parts->setPosition(size.center() + Vec2(-3, 4));
    // The parts are laid out for the popup's cell, 90 high. In the strip, 70 high, they shrink to
    // 70 / 90, about 0.78, and the badge offsets shrink with them.
    parts->setScale(size.height / POPUP_CELL.height);
    const auto add = [parts](const Ref<Node>& part, CellPart tag, Vec2 place = {}) {
        part->setTag(tag);
        part->setPosition(place);
        parts->addChild(part);
    };
    add(make<Sprite>("Image/battle_mode/target_item_frame.png"), FRAME_PART);
    add(make<Sprite>(), BUBBLE_PART);
    add(make<Sprite>("Image/battle_mode/achieve_num_frame.png"), NUMBER_FRAME_PART, BADGE_OFFSET);
    add(make<Label>("", "Image/fonts/MYRIADPRO-BOLD.ttf", 26.0f), NUMBER_PART, BADGE_OFFSET);
    add(make<Sprite>("Image/game/notif_mark.png"), TICK_PART, BADGE_OFFSET + Vec2(0, 4));
    return cell;
}

void showTargetBubble(Sprite& picture, const stBattleModeTargetItem& target) {
    // A friend is drawn as a plain bubble of its color. Types whose pictures don't differ by color
    // use number 1.
    const BubbleType drawnAs = isFriend(target.type) ? BubbleType::Plain : target.type;
    const bool hasColors = matchesByColor(drawnAs) || drawnAs == BubbleType::Mow;
    picture.setPicture(
        format("Image/bubbles/bubble_%d_%d.png", toInt(drawnAs), hasColors ? toInt(target.color) : 1));
    picture.setScale(0.85f);
    // A reused cell may still carry the sleeping face of the target it showed before.
    picture.removeAllChildren();
    if (target.type == BubbleType::NumberedFriend) {
        picture.addChild(make<Sprite>("Image/bubbles/w10_sleep_normal.png"))
            ->setPosition(picture.getContentSize().center());
    }
}

} // namespace

void CBubbleGame::initBMTargetPanel() {
    hudPanel->seek("battlemodeFrame")->addChild(makeTargetTable(STRIP_SIZE, STRIP_TABLE, *this));
    showFighters(false, false);
}

void CBubbleGame::updateBMTargetPanel() {
    // Must come first, as the cells and both sums below read battleTargets.
    bubbleLayer->updateBMTargetInfo();
    const Widget* frame = hudPanel->seek("battlemodeFrame");
    auto* strip = frame->getChildByTag<TableView>(STRIP_TABLE);
    strip->reloadData();
    // Centres the strip's area in the frame, 5 above its bottom; placeTable then centres the cells
    // within that area.
    placeTable(*strip, {{(frame->getContentSize().width - STRIP_SIZE.width) / 2, 5}, STRIP_SIZE},
               STRIP_CELL.width * numberOfCellsInTableView(*strip));

    int needed = 0;
    int remaining = 0;
    // With 2 of 5 achieved on one target and 4 of 3 on another, needed is 8 and remaining 3, so
    // the boss's bar stands at 37.5 percent. The player's bar shows the share of shots left.
    for (const stBattleModeTargetItem& target : bubbleLayer->battleTargets) {
        needed += target.needed;
        remaining += stillNeeded(target);
    }
    hudPanel->seek<LoadingBar>("playerProgBar")
        ->setPercent(percentOf(bubbleLayer->remainShots, bubbleLayer->initialShots));
    hudPanel->seek<LoadingBar>("evilProgBar")->setPercent(percentOf(remaining, needed));
}

void CBubbleGame::showFighters(bool playerBeaten, bool bossBeaten) {
    setImage(*hudPanel, "playerChara", playerPicture(playerBeaten));
    setImage(*hudPanel, "evilChara", bossPicture(bossBeaten));
}

void CBubbleGame::runBattleModeCharaAnimation() {
    // Only the loser changes to the beaten picture, and the same one shakes.
    showFighters(!isGameWon, isGameWon);
    hudPanel->seek(isGameWon ? "evilChara" : "playerChara")->runAction(ShakeAction::actionWithDuration(2, 5));
}

void CBubbleGame::showBMTargetPopup() {
    const Ref<Layout> page = makeScreenLayout();
    page->setName("targetPopup");
    page->setBackground(BLACK, 140);
    ImageView* panel = page->addChild(make<ImageView>("Image/battle_mode/target_popup_bg.png"));
    centerPanel(*panel);
    Sprite* boss = panel->addChild(make<Sprite>(bossPicture(false)));
    boss->setPosition({204, 530});
    boss->setScale(1.2f);
    TableView* table = panel->addChild(makeTargetTable(POPUP_TABLE_FRAME.size(), POPUP_TABLE, *this));
    placeTable(*table, POPUP_TABLE_FRAME, POPUP_CELL.width * numberOfCellsInTableView(*table));
    showPopupForTutorial(page, true, GamePopup::BossTargets);
}

// A table with another tag gets no cells.
int CBubbleGame::numberOfCellsInTableView(TableView& table) {
    const bool showsTargets = table.getTag() == STRIP_TABLE || table.getTag() == POPUP_TABLE;
    return showsTargets ? static_cast<int>(bubbleLayer->battleTargets.size()) : 0;
}

Size CBubbleGame::tableCellSizeForIndex(TableView& table, int) {
    return table.getTag() == STRIP_TABLE ? STRIP_CELL : POPUP_CELL;
}

Ref<Node> CBubbleGame::tableCellAtIndex(TableView& table, int index) {
    // A cell that has scrolled out of view is used again; a new one is built only when there is
    // none to take.
    Ref<Node> cell = table.dequeueCell();
    if (!cell)
        cell = makeTargetCell(tableCellSizeForIndex(table, index));
    const Node& parts = *cell->getChildren().front();
    const stBattleModeTargetItem& target = bubbleLayer->battleTargets.at(index);
    const int remaining = stillNeeded(target);

    showTargetBubble(*parts.getChildByTag<Sprite>(BUBBLE_PART), target);
    auto* number = parts.getChildByTag<Label>(NUMBER_PART);
    // The name follows the index, so it has to be set anew each time a cell is reused.
    number->setName(format("lblTarget%d", index));
    number->setString(toString(remaining));
    // Number and tick exclude each other: the number with its frame shows above 0, the tick at
    // exactly 0.
    number->setVisible(remaining > 0);
    parts.getChildByTag(NUMBER_FRAME_PART)->setVisible(remaining > 0);
    parts.getChildByTag(TICK_PART)->setVisible(remaining == 0);
    return cell;
}
