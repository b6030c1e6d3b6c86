#include "screens/ScreenParts.h"

#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "state/ScreenMetrics.h"

using namespace engine;

namespace {

/// How the amount makes room for a unit, and where the unit goes from there.
struct UnitPlacement {
    float amountShift;
    float amountScale;
    Vec2 unitOffset;
    float unitScale;
};

constexpr UnitPlacement LETTER_UNIT{-25, 1.5f, {60, 7}, 2};
constexpr UnitPlacement LONG_UNIT{-65, 1, {75, 7}, 1.3f};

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

void appearAfter(Node& node, float wait, const ActionRef& entrance) {
    node.setVisible(false);
    node.setOpacity(0);
    node.runAction(sequence(delay(wait), show(), entrance));
}

Vec2 centerOn(const Node& screen, const Node& node) {
    return screen.convertToNodeSpace(node.convertToWorldSpace(node.getContentSize().center()));
}

Ref<Widget> makePrizePopup(const PrizeShown& prize) {
    Ref<Widget> popup = loadLayout("Image/spin/prize_popup.json");
    centerPanel(*popup, "imageBG");
    setImage(*popup, "imgPrize", prize.picture);
    popup->seek("imgRays")->runAction(forever(rotateBy(12, 360)));
    Label* amount = setLabelNumber(*popup, "lblAmount", prize.amount);
    if (prize.unit.empty())
        return popup;

    const UnitPlacement& placement = prize.unit.size() == 1 ? LETTER_UNIT : LONG_UNIT;
    const Vec2 middle = amount->getPosition();
    amount->setPositionX(middle.x + placement.amountShift);
    amount->setScale(placement.amountScale);
    Label* unit = setLabelText(*popup, "lblUnit", prize.unit);
    unit->setPosition(middle + placement.unitOffset);
    unit->setScale(placement.unitScale);
    return popup;
}
