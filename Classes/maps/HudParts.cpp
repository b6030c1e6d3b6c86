/*
 * Adds pictures, texts and count badges as children of a node; a badge has to be added before its
 * count is set under the same label name.
 */
#include "maps/HudParts.h"

#include "framework/DialogParts.h"
#include "state/Text.h"

using namespace engine;

ImageView* addPicture(Node& parent, std::string_view picture, Vec2 point, float scale) {
    ImageView* image = parent.addChild(make<ImageView>(picture));
    image->setPosition(point);
    image->setScale(scale);
    return image;
}

Label* addText(Node& parent, std::string_view text, std::string_view font, float fontSize, Vec2 point) {
    Label* label = parent.addChild(make<Label>(text, font, fontSize));
    label->setPosition(point);
    return label;
}

Vec2 aboveFoot(const Node& node, float height) {
    return {node.getContentSize().width / 2, height};
}

void addCountBadge(Node& button, const std::string& labelName) {
    ImageView* dot = addPicture(button, "Image/mailbox/img_dot.png", {90, 38});
    dot->setName(labelName + "_back");
    addText(*dot, "", HUD_FONT, 25, {32, 26})->setName(labelName);
}

void setCountBadge(Node& button, const std::string& labelName, int count) {
    button.seek(labelName + "_back")->setVisible(count > 0);
    setLabelText(button, labelName, count > 0 ? toString(count) : "");
    if (count <= 0) {
        // The bounce may stop halfway, so the scale is put back by hand.
        button.stopAllActions();
        button.setScale(1);
    } else if (!button.hasActions()) {
        // Reached only when the button has no action running, so repeated updates don't pile up
        // bounces.
        bounce(&button);
    }
}
