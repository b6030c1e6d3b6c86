/*
 * Finds, places and animates the widgets that dialogs are made of. The helpers keep nothing
 * between calls; they change the nodes they are given and often return the widget so that the
 * caller can go on with it. The animations take the node's place and scale when they are built,
 * not when they run, so a node must be placed and scaled first.
 */
#include "framework/DialogParts.h"

#include "engine/action/Actions.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "state/ScreenMetrics.h"

using namespace engine;

namespace {

/// Scales to a little more or less than the scale that `node` has now.
Tween swell(const Node& node, float seconds, float extraX, float extraY) {
    // The target is absolute and fixed when the tween is built, so a chain of swells does not add
    // up. From a scale of 1, extras of 0.05 and then 0.08 lead to 1.05 and then 1.08, and an extra
    // of 0 leads back to 1.
    return scaleTo(seconds, node.getScaleX() + extraX, node.getScaleY() + extraY);
}

} // namespace

Ref<Layout> makeScreenLayout() {
    return make<Layout>(Size{SC_WIDTH, SC_HEIGHT});
}

void centerPanel(Node& panel) {
    panel.setAnchorPoint(ANCHOR_CENTER);
    panel.setPosition({SC_WIDTH_HALF, SC_HEIGHT_HALF});
    panel.setScale(SC_DLG_SCALE);
}

Widget* centerPanel(Node& dialog, std::string_view panelName) {
    Widget* panel = dialog.seek(panelName);
    centerPanel(*panel);
    return panel;
}

Label* setLabelText(Node& root, std::string_view labelName, std::string_view text) {
    auto* label = root.seek<Label>(labelName);
    label->setString(text);
    return label;
}

Label* setLabelNumber(Node& root, std::string_view labelName, int number) {
    return setLabelText(root, labelName, std::to_string(number));
}

void setImage(Node& root, std::string_view imageName, std::string_view picture) {
    root.seek<ImageView>(imageName)->setPicture(picture);
}

Label* addPanelText(Node& panel, std::string_view text, int fontSize, Rect area) {
    Label* label = panel.addChild(make<Label>(text, DIALOG_FONT, static_cast<float>(fontSize)));
    label->setName("lblMessage");
    label->setDimensions(area.size());
    label->setPosition(area.center());
    return label;
}

Widget* addPanelButton(Node& panel, std::string_view buttonName, std::string_view pictureStem, Vec2 offset) {
    Button* button = panel.addChild(
        make<Button>(engine::format("%s_n.png", pictureStem), engine::format("%s_p.png", pictureStem)));
    button->setName(buttonName);
    button->setPosition(panel.getContentSize().center() + offset);
    return button;
}

Label* addNumberBadge(Node& button, int number) {
    ImageView* badge = button.addChild(make<ImageView>("Image/friends/friend_num_1.png"));
    // The badge's position is 15 below the top edge: on a button 100 high it sits at 85.
    badge->setPosition({button.getContentSize().width / 2, button.getContentSize().height - 15});
    badge->setScale(1.5f);
    Label* label = badge->addChild(make<Label>(std::to_string(number), "Image/fonts/Hobostd110.fnt"));
    label->setDimensions({64, 72});
    label->setPosition(badge->getContentSize().center());
    label->setScale(0.5f);
    return label;
}

void withdraw(Widget& widget) {
    widget.setBright(false);
    widget.setTouchEnabled(false);
    widget.setVisible(false);
}

// The panel's place on entry is its goal, so it must already be centred. Called again during the
// flight, this would take a point on the way for home. The panel overshoots by 100, falls back to
// 30 and then to 0, and the last swell restores the scale it began with.
void dropIn(Node& panel) {
    const Vec2 home = panel.getPosition();
    panel.setPosition(home - Vec2{0, 1024});
    panel.runAction(sequence(
        moveTo(0.2f, home), spawn(moveTo(0.1f, home + Vec2{0, 100}), swell(panel, 0.1f, 0.05f, 0.05f)),
        spawn(moveTo(0.1f, home + Vec2{0, 30}), swell(panel, 0.1f, 0.08f, 0.07f)),
        spawn(moveTo(0.1f, home), swell(panel, 0.1f, 0.03f, 0.03f)), swell(panel, 0.1f, 0, 0)));
}

// One round lasts 5.35 s, of which the first 4.6 are rest. It ends on the starting scale, so that
// the rounds join without a jump. The node is only read here; the caller has to run the action on
// it.
ActionRef getButtonBounceAnimation(const Node* node) {
    return forever(sequence(delay(4.6f), swell(*node, 0.2f, -0.2f, 0), swell(*node, 0.1f, -0.2f, -0.05f),
                            swell(*node, 0.1f, 0.1f, 0.1f), swell(*node, 0.05f, -0.1f, -0.1f),
                            swell(*node, 0.1f, 0.15f, 0.1f), swell(*node, 0.05f, 0, 0), delay(0.05f),
                            swell(*node, 0.05f, 0.1f, 0.07f), swell(*node, 0.05f, 0, 0)));
}

// To be called once the button has its final scale. A second call in mid-wobble would take the
// scale of that moment as the one to return to.
void bounce(Node* button) {
    button->runAction(getButtonBounceAnimation(button));
}

ActionRef getTextScalingAnimation(const Node* node) {
    return forever(sequence(delay(0.3f), swell(*node, 2, TEXT_SWELL, TEXT_SWELL), swell(*node, 2, 0, 0)));
}
