/*
 * Feeds two tables from one ranking: the friends bar on the screen and the list in the challenge
 * popup. The screen is the data source of both, so the table callbacks tell them apart by the
 * table's tag. The bar is bound once, while the popup is built anew for each press and held only
 * weakly. Being logged in decides which panels show, how large the challenge list is and what
 * fills it, and refreshChampions applies that again to the bar and, while it exists, to the popup.
 */
#include "screens/pregame/CSelBoostScene.h"

#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "framework/RoundPhoto.h"
#include "screens/pregame/LevelNumber.h"
#include "screens/pregame/Ranking.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

// Nothing here sets this tag on a table, so the challenge layout has to carry it and the bar's
// table must not.
constexpr int CHALLENGE_TABLE_TAG = 11;
constexpr int MOST_ROWS = 5;
constexpr Size CHALLENGE_CELL{540, 140};
constexpr Size BAR_CELL{120, 160};
/// From the middle of the challenge popup.
constexpr Rect FULL_TABLE{-270, -250, 550, 480};
// High enough for a single 140-high row. The full area shows about three and a half rows, so four
// or five rows need scrolling.
constexpr Rect OWN_ROW_TABLE{-270, 60, 550, 150};
constexpr float LEVEL_WORD_DISTANCE = 100;
constexpr Color LEADER_COLOR{255, 132, 0};

bool isChallengeTable(const TableView& table) {
    return table.getTag() == CHALLENGE_TABLE_TAG;
}

Ref<Widget> makeFriendCell(std::string_view layoutFile, const tagFriendInfo& entry) {
    Ref<Widget> cell = loadLayout(layoutFile);
    // A local photo is loaded under its id first, because RoundPhoto is then made from the same
    // id.
    if (entry.isLocal)
        TextureCache::instance().load(entry.id);
    cell->seek("photo")->addChild(make<RoundPhoto>(entry.id));
    setLabelText(*cell, "lblName", entry.name);
    setLabelText(*cell, "lblScore", getDotDigit(entry.score));
    return cell;
}

Ref<Widget> makeBarCell(const tagFriendInfo& entry, int row) {
    Ref<Widget> cell = makeFriendCell("Image/select_boost/friend_cell.json", entry);
    // Row 0 is the leader and gets its own pictures and colour instead of a number. Row 1 is the
    // first to show one, a 2.
    if (row > 0) {
        setLabelNumber(*cell, "lblRank", row + 1);
        return cell;
    }
    setImage(*cell, "imgBack", "Image/friends/friend_bg_0.png");
    setImage(*cell, "imgRank", "Image/friends/friend_num_0.png");
    for (const char* label : {"lblName", "lblScore"})
        cell->seek(label)->setColor(LEADER_COLOR);
    return cell;
}

} // namespace

int CSelBoostScene::numberOfCellsInTableView(TableView& table) {
    // Without a login the popup still has one row, the player's own. The bar needs no such case,
    // since its table is hidden then.
    if (isChallengeTable(table) && !gameState().isFBLoggedIn)
        return 1;
    return std::min(static_cast<int>(ranking.size()), MOST_ROWS);
}

Size CSelBoostScene::tableCellSizeForIndex(TableView& table, int) {
    return isChallengeTable(table) ? CHALLENGE_CELL : BAR_CELL;
}

Ref<Node> CSelBoostScene::tableCellAtIndex(TableView& table, int index) {
    table.dequeueCell(); // Photos differ from row to row, so a spare cell is only let go.
    if (!isChallengeTable(table))
        return makeBarCell(ranking.at(index), index);
    const LCommon& state = gameState();
    // The bound matters as well as the login: with too short a ranking the row falls back on the
    // player's own entry for this level instead of reading past the end.
    const bool isRanked = state.isFBLoggedIn && index < std::ssize(ranking);
    return makeFriendCell("Image/select_boost/challenge_cell.json",
                          isRanked ? ranking[index] : ownRankingEntry(state, state.nCurLevel));
}

void CSelBoostScene::createFriendTableView() {
    // Needs friendsBar, which createButtons sets.
    friendsBar->seek("btnLogin")->onClick([this] { onFBConnect(); });
    friendsBar->seek<TableView>("tableFriends")->setDataSource(this);
    refreshFriendsBar();
}

void CSelBoostScene::onChallenge() {
    const WidgetRef dialog = loadLayout("Image/select_boost/challenge_dlg.json");
    // Set before refreshChallenge, which reaches the popup only through this member. The local
    // reference keeps the dialog alive until it is shown.
    challengeDialog = dialog;
    const Widget* panel = centerPanel(*dialog, "imageBG");

    const LCommon& state = gameState();
    const bool isHut = state.mapMode == MapMode::MushroomHut;
    // For nCurLevel 11 the number is 12: two digits put it 66 right of the middle, and the word,
    // 100 further left, at 34 left of it.
    const float numberX = panel->getContentSize().width / 2 + levelNumberOffset(state.nCurLevel);
    setLabelNumber(*dialog, "lblChallengeLevel", state.nCurLevel + 1)->setPositionX(numberX);
    dialog->seek("imgLevelWord")->setPositionX(numberX - LEVEL_WORD_DISTANCE);
    dialog->seek("levelTitle")->setVisible(!isHut);
    dialog->seek("lblHutTitle")->setVisible(isHut);

    dialog->seek("btnConnect")->onClick([this] { onFBConnect(); });
    dialog->seek<TableView>("tableRanking")->setDataSource(this);
    refreshChallenge();
    showPopup(dialog, dialog->seek("btnClose"), Popup::Plain);
}

void CSelBoostScene::refreshChampions() {
    refreshFriendsBar();
    if (challengeDialog)
        refreshChallenge();
}

void CSelBoostScene::refreshFriendsBar() {
    const bool isLoggedIn = gameState().isFBLoggedIn;
    // Hidden only for a logged-in player with an empty ranking. Without a login the bar stays, as
    // it holds the login button.
    friendsBar->setVisible(!isLoggedIn || !ranking.empty());
    friendsBar->seek("panelLogin")->setVisible(!isLoggedIn);
    auto* table = friendsBar->seek<TableView>("tableFriends");
    table->setVisible(isLoggedIn);
    table->reloadData();
}

void CSelBoostScene::refreshChallenge() {
    const bool isLoggedIn = gameState().isFBLoggedIn;
    challengeDialog->seek("panelConnect")->setVisible(!isLoggedIn);
    const Rect& area = isLoggedIn ? FULL_TABLE : OWN_ROW_TABLE;
    auto* table = challengeDialog->seek<TableView>("tableRanking");
    table->setContentSize(area.size());
    // The areas are measured from the parent's middle, so their negative corner is added to its
    // center.
    table->setPosition(table->getParent()->getContentSize().center() + Vec2{area.x, area.y});
    table->reloadData();
}

void CSelBoostScene::showFBFreeGiftDlg() {
    const WidgetRef dialog = loadLayout("Image/fb_free_gift_dlg.json");
    centerPanel(*dialog, "imageBG");
    // The button gets a tag and no handler of its own, so a press is dealt with wherever
    // SocialConnect is handled.
    addButtonEvent(dialog, "btnFBLogin", Tag::SocialConnect);
    showPopup(dialog, dialog->seek("btnClose"), Popup::Plain);
}
