#pragma once

#include "engine/ui/Label.h"

namespace engine {

/// One line of text that the player can type into after tapping it.
class TextField : public Widget {
public:
    TextField();
    TextField(std::string_view placeholderText, Size size, std::string_view font, float fontSize,
              Color textColor);

    const std::string& getString() const { return text; }
    void setString(std::string_view value);
    bool respondsToTap() const override { return true; }

    /// The field that was tapped last, while it is on stage. The host sends it the keys.
    static TextField* focused();
    void type(std::string_view letters);
    void eraseLast();

protected:
    void onTapped() override;

private:
    std::string text;
    std::string placeholder;
    Ref<Label> label;
};

} // namespace engine
