/*
 * Holds the typed text and shows it in a label, or the fainter placeholder while the text is
 * empty. A tap makes a field the focused one; type and eraseLast both go through setString, which
 * keeps text and label in step.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Text.h"

namespace engine {
namespace {

constexpr int PLACEHOLDER_OPACITY = 110;

// Weak, so that the last tap does not keep a field alive.
Weak<TextField> lastTapped;

} // namespace

TextField::TextField() : label(make<Label>()) {}

TextField::TextField(std::string_view placeholderText, Size size, std::string_view font, float fontSize,
                     Color textColor)
    : placeholder(placeholderText), label(make<Label>("", font, fontSize)) {
    Widget::setContentSize(size);
    setTouchEnabled(true);
    label->setDimensions(size);
    label->setPosition(size.center());
    label->setColor(textColor);
    addChild(label);
    setString("");
}

void TextField::setString(std::string_view value) {
    text = value;
    label->setString(text.empty() ? placeholder : text);
    label->setOpacity(text.empty() ? PLACEHOLDER_OPACITY : OPAQUE);
}

TextField* TextField::focused() {
    return lastTapped && lastTapped->isOnStage() ? lastTapped.get() : nullptr;
}

void TextField::type(std::string_view letters) {
    setString(text + std::string(letters));
}

void TextField::eraseLast() {
    // Walks over whole code points, so a multi-byte letter goes in one piece: in "aé", 3 bytes of
    // UTF-8, the last start is 1 and "a" remains.
    std::size_t lastStart = 0;
    for (std::string_view rest = text; !rest.empty(); takeCodePoint(rest))
        lastStart = text.size() - rest.size();
    setString(text.substr(0, lastStart));
}

void TextField::onTapped() {
    lastTapped = this;
}

} // namespace engine
