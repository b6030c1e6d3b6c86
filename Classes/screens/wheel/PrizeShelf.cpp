/*
 * Fills the scrolling row of prizes under a wheel, one cell for each prize in the list for that
 * wheel. On the daily wheel the first three cells also get an ask and a close button. These work
 * on description panels that belong to the row's parent, so that parent has to outlive the
 * buttons.
 */
#include "screens/wheel/PrizeShelf.h"

#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "state/GameState.h"

using namespace engine;

namespace {

/// Of the daily wheel.
constexpr int SPIN_ALL_ITEM_COUNT = 14;
constexpr int SPIN_DESCRIPTION_COUNT = 3;
constexpr int NO_DESCRIPTION = -1;
constexpr Vec2 FIRST_CELL{80, 86};
constexpr float CELL_PITCH = 150;

std::vector<tagSpinItemDescription> listedPrizes(SpinType type) {
    if (type == SPIN_DAILY)
        return {SPIN_ALL_ITEMS.begin(), SPIN_ALL_ITEMS.begin() + SPIN_ALL_ITEM_COUNT};
    std::vector<tagSpinItemDescription> prizes;
    // Each row goes in at the front, so the shelf shows the ticket prizes in the reverse of their
    // stored order.
    for (const tagMushroomSpinItemInfo& row : gameState().ticketSpinItems)
        prizes.insert(prizes.begin(), {row.name, row.image2, row.image, ""});
    return prizes;
}

void showDescription(Node& shelf, int asked) {
    for (int index = 0; index < SPIN_DESCRIPTION_COUNT; ++index) {
        shelf.seek(format("spin_description%d", index))->setVisible(index == asked);
        shelf.seek(format("btn_close%d", index))->setVisible(index == asked);
        shelf.seek(format("btn_ask%d", index))->setVisible(index != asked);
    }
}

void addDescription(Node& shelf, Node& cell, int index, const std::string& text) {
    setLabelText(*shelf.seek(format("spin_description%d", index)), "lblDescription", text);
    Widget* ask = cell.seek("btn_ask");
    // The cells share one layout and so start with equal names; the index makes the buttons
    // distinct for the lookups in showDescription.
    ask->setName(format("btn_ask%d", index));
    ask->setVisible(true);
    ask->onClick([&shelf, index] { showDescription(shelf, index); });
    Widget* close = cell.seek("btn_close");
    close->setName(format("btn_close%d", index));
    close->onClick([&shelf] { showDescription(shelf, NO_DESCRIPTION); });
}

} // namespace

void setupPrizeList(ScrollView& list, SpinType type) {
    int index = 0;
    for (const tagSpinItemDescription& prize : listedPrizes(type)) {
        Widget* cell = list.addChild(loadLayout("Image/spin_new/prize_cell.json"));
        cell->setPosition(FIRST_CELL + Vec2{CELL_PITCH * static_cast<float>(index), 0});
        setImage(*cell, "imgPrize", prize.image);
        setLabelText(*cell, "lblName", prize.name);
        setLabelText(*cell, "lblAmount", prize.amount);
        if (type == SPIN_DAILY && index < SPIN_DESCRIPTION_COUNT)
            addDescription(*list.getParent(), *cell, index, prize.description);
        ++index;
    }
    // Leaves the same margin at both ends: 14 prizes give 160 + 150 * 13 = 2110, with the last
    // cell at 2030.
    list.setInnerSize({2 * FIRST_CELL.x + CELL_PITCH * static_cast<float>(index - 1), 0});
}
