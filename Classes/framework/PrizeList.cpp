/*
 * Fills the scroll view of a loaded layout with one cell per prize, side by side from the left.
 * The index in the vector gives a cell its place, name and tag, and is what a tap reports.
 */
#include "framework/PrizeList.h"

#include "engine/Engine.h"
#include "framework/DialogParts.h"

using namespace engine;

namespace {

constexpr float CELL_WIDTH = 150;

Ref<Layout> makeCell(const ListedPrize& prize, float height) {
    auto cell = make<Layout>(Size{CELL_WIDTH, height});
    Sprite* picture = cell->addChild(make<Sprite>(prize.picture));
    // In a strip 200 high the picture is placed at 80 and the caption above it at 170.
    picture->setPosition({CELL_WIDTH / 2, height * 0.4f});
    picture->setScale(0.5f);

    Label* caption = cell->addChild(make<Label>(prize.caption, "Image/fonts/MyriadPro-Regular.ttf", 25.0f));
    caption->setDimensions({CELL_WIDTH - 12, 36});
    caption->setPosition({CELL_WIDTH / 2, height * 0.85f});
    return cell;
}

} // namespace

Ref<Widget> loadPrizeList(const std::vector<ListedPrize>& prizes, const std::function<void(int)>& onTap) {
    Ref<Widget> list = loadLayout("Image/prize_list_dlg.json");
    auto* strip = list->seek<ScrollView>("mainscrollview");
    const float height = strip->getContentSize().height;
    // The inner width follows the number of prizes: five of them make 750.
    strip->setInnerSize({static_cast<float>(prizes.size()) * CELL_WIDTH, height});

    for (int index = 0; index < std::ssize(prizes); ++index) {
        const float left = static_cast<float>(index) * CELL_WIDTH;
        Layout* cell = strip->addChild(makeCell(prizes[index], height));
        cell->setName(engine::format("prize_%d", index));
        cell->setTag(index);
        cell->setPositionX(left);
        // The callback is copied into each cell, since the taps come long after this function has
        // returned.
        cell->onClick([onTap, index] { onTap(index); });

        Sprite* shadow = strip->addChild(make<Sprite>("Image/spin_new/prize_cell_shadow.png"));
        // Placed 17 past the cell's right edge, so the first shadow is at 167.
        shadow->setPosition({left + CELL_WIDTH + 17, shadow->getContentSize().height / 2 - 5});
    }
    setLabelText(*list, "lblChanceWin", "");
    return list;
}
