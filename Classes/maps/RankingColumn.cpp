/*
 * Shows a ranking as a table that is its own data source. A new list replaces the stored one and
 * triggers a reload, during which the table asks back for the number of rows, their size and their
 * cells. Cells are filled from the stored list alone, so the order in which the caller sorted it
 * is the order on the screen.
 */
#include "maps/RankingColumn.h"

#include "engine/Engine.h"
#include "framework/RoundPhoto.h"
#include "state/Text.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int MOST_ROWS = 5;
constexpr Size CELL_SIZE{256, 220};
constexpr Vec2 PHOTO_CENTER{100, 140};

struct RowLook {
    const char* background;
    const char* badge;
    Color text;
};

constexpr RowLook LEADER{"Image/friends/friend_bg_0.png", "Image/friends/friend_num_0.png", {255, 132, 0}};
constexpr RowLook FOLLOWER{"Image/friends/friend_bg_1.png", "Image/friends/friend_num_1.png", {22, 156, 196}};

void addLine(Node& cell, const std::string& text, float y, Color color) {
    Label* line = cell.addChild(make<Label>(text, "Helvetica", 30.0f));
    line->setDimensions({180, 40});
    line->setPosition({PHOTO_CENTER.x, y});
    line->setColor(color);
}

} // namespace

RankingColumn::RankingColumn(Size size) : TableView(size) {
    setDataSource(this);
}

void RankingColumn::setRanking(std::vector<tagFriendInfo> friends) {
    rankingList = std::move(friends);
    reloadData();
}

// Three friends give three rows, eight give five, and an empty list gives none.
int RankingColumn::numberOfCellsInTableView(TableView&) {
    return std::min(static_cast<int>(rankingList.size()), MOST_ROWS);
}

Size RankingColumn::tableCellSizeForIndex(TableView&, int) {
    return CELL_SIZE;
}

Ref<Node> RankingColumn::tableCellAtIndex(TableView&, int index) {
    Ref<Node> cell = dequeueCell();
    if (!cell)
        cell = make<Node>();
    // A recycled cell still holds the children of the row it showed before; without this they
    // would pile up under the new ones.
    cell->removeAllChildren();

    const tagFriendInfo& ranked = rankingList.at(static_cast<std::size_t>(index));
    const RowLook& look = index == 0 ? LEADER : FOLLOWER;
    cell->addChild(make<Sprite>(look.background))->setPosition(PHOTO_CENTER);
    RoundPhoto* photo = cell->addChild(make<RoundPhoto>(ranked.id));
    photo->setPosition(PHOTO_CENTER);
    photo->setScale(0.78f);
    addLine(*cell, ranked.name, 60, look.text);
    addLine(*cell, getDotDigit(ranked.score), 30, look.text);

    cell->addChild(make<Sprite>(look.badge))->setPosition({100, 95});
    // The leader's badge gets an empty label. Indexes count from 0, so index 1 shows "2".
    Label* rank =
        cell->addChild(make<Label>(index == 0 ? "" : toString(index + 1), "Image/fonts/Hobostd110.fnt"));
    rank->setPosition({102, 97});
    rank->setScale(0.5f);
    return cell;
}
