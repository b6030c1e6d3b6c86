/*
 * Helpers for building and animating screens: loading a full-screen layout, bringing panels and
 * nodes in after a wait, converting positions and filling the prize popup. They keep no state of
 * their own and work on the nodes they are given.
 */
#include "screens/ScreenParts.h"

#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "state/ScreenMetrics.h"

#include <algorithm>

using namespace engine;

namespace {

/// The room beside the prize's picture.
constexpr float AMOUNT_ROOM = 190;
constexpr float UNIT_GAP = 4;

/// Sets the unit after the amount, with both centred where the amount stands and shrunk to fit the room.
void placeAmountAndUnit(Label& amount, Label& unit) {
    // With widths of 100 and 40 the pair is 144 wide and keeps its scale of 1. If the amount stood
    // at x, it moves to x - 22 and the unit goes to x + 52.
    const float amountWidth = amount.getContentSize().width;
    const float width = amountWidth + UNIT_GAP + unit.getContentSize().width;
    // Only ever shrinks: a pair 380 wide gets at most 0.5.
    const float scale = std::min(amount.getScale(), AMOUNT_ROOM / width);
    const Vec2 left = amount.getPosition() - Vec2{width * scale / 2, 0};
    amount.setPosition(left + Vec2{amountWidth * scale / 2, 0});
    unit.setPosition(left + Vec2{(width - unit.getContentSize().width / 2) * scale, 0});
    amount.setScale(scale);
    unit.setScale(scale);
}

} // namespace

Widget* addScreenLayout(Node& root, std::string_view layoutFile) {
    Widget* layout = root.addChild(loadLayout(layoutFile));
    layout->seek("imageBG")->setScale(SC_BG_SCALE);
    return layout;
}

void dropInAfterFade(Node& panel, float growth) {
    panel.setVisible(false);
    panel.after(ENTRY_DELAY, [&panel, growth] {
        panel.setVisible(true);
        dropIn(panel);
        panel.setScale(panel.getScale() - growth);
    });
}

// The node becomes visible while its opacity is still 0, so `entrance` has to raise the opacity or
// nothing will be seen.
void appearAfter(Node& node, float wait, const ActionRef& entrance) {
    node.setVisible(false);
    node.setOpacity(0);
    node.runAction(sequence(delay(wait), show(), entrance));
}

Vec2 centerOn(const Node& screen, const Node& node) {
    // Going through world space lets the two nodes have different parents.
    return screen.convertToNodeSpace(node.convertToWorldSpace(node.getContentSize().center()));
}

Ref<Widget> makePrizePopup(const PrizeShown& prize) {
    Ref<Widget> popup = loadLayout("Image/spin/prize_popup.json");
    centerPanel(*popup, "imageBG");
    setImage(*popup, "imgPrize", prize.picture);
    // A whole turn ends where it began, so the repeats join without a jump.
    popup->seek("imgRays")->runAction(forever(rotateBy(12, 360)));
    placeAmountAndUnit(*setLabelNumber(*popup, "lblAmount", prize.amount),
                       *setLabelText(*popup, "lblUnit", prize.unit));
    return popup;
}
