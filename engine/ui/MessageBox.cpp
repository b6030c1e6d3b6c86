/*
 * Shows message boxes one at a time, with the Director's overlay as their queue. showMessageBox
 * fills a box and adds it hidden, revealing it at once only if it is alone there; a click removes
 * it through dismiss, which reveals the next. Whatever comes first in the overlay is taken for
 * such a box, so reveal expects a messagePanel in it.
 */
#include "engine/ui/MessageBox.h"

#include "engine/action/Actions.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutLoader.h"

namespace engine {
namespace {

constexpr std::string_view LAYOUT = "engine/message_box.json";
constexpr int MAX_BUTTONS = 3;
constexpr float POP_IN_SECONDS = 0.18f;
constexpr float POP_IN_SCALE = 0.8f;

void reveal(Node& box) {
    box.setVisible(true);
    Widget* panel = box.seek("messagePanel");
    // The target is read before the panel shrinks: from scale 1 it drops to 0.8 and grows back to
    // 1. With the two lines swapped it would end at 0.8.
    panel->runAction(eased(ease::backOut, scaleTo(POP_IN_SECONDS, panel->getScale())));
    panel->setScale(panel->getScale() * POP_IN_SCALE);
}

void dismiss(Node& box) {
    box.removeFromParent();
    if (const auto& waiting = Director::instance().overlay().getChildren(); !waiting.empty())
        reveal(*waiting.front());
}

} // namespace

void showMessageBox(std::string_view title, std::string_view text, const std::vector<std::string>& buttons,
                    const std::function<void(int)>& onChoice) {
    Director& director = Director::instance();
    director.touchCancel();
    Widget* box = director.overlay().addChild(loadLayout(LAYOUT));
    box->seek<Label>("messageTitle")->setString(title);
    box->seek<Label>("messageText")->setString(text);

    const int count = std::min<int>(MAX_BUTTONS, static_cast<int>(buttons.size()));
    for (int i = 0; i < MAX_BUTTONS; ++i) {
        auto* button = box->seek<Button>(format("messageButton%d", i));
        button->setVisible(i < count);
        if (i >= count)
            continue;
        // The buttons share the width of their row.
        const Node* row = button->getParent();
        // count is at least 1 here. In a row 600 wide, two buttons get 300 each, at 150 and 450,
        // and one that is 400 wide shrinks to 0.75.
        const float share = (row ? row->getContentSize().width : 0) / static_cast<float>(count);
        button->setPositionX(share * (static_cast<float>(i) + 0.5f));
        button->setScale(std::min(1.0f, share / button->getContentSize().width));
        button->seek<Label>("label")->setString(buttons[i]);
        button->onClick([box, i, onChoice] {
            dismiss(*box);
            if (onChoice)
                onChoice(i);
        });
    }

    box->setVisible(false);
    if (director.overlay().getChildren().size() == 1)
        reveal(*box);
}

} // namespace engine
