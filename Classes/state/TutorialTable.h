#pragma once

#include <array>
#include <string>

/// A tutorial popup's tag is this plus its id. A row with just this tag has no button.
constexpr int TUTORIAL_TAG_BASE = 300;

/// A tutorial popup. Its panel is a 768 x 1024 picture, and the text rectangle counts from that picture's
/// bottom left corner. Pictures are named without their folder, "Image/tutorial/", and ".png".
struct tagTUTORIAL_POPUP_INFO {
    std::string popupImage; ///< Empty: no panel.
    int textX = 0;
    int textY = 0;
    int textWidth = 0;
    int textHeight = 0;
    int fontSize = 0;
    std::string textKey;
    int buttonX = 0; ///< From the panel's centre.
    int buttonY = 0;
    int tag = 0;
    std::string focusImage;   ///< The shape of the spotlight; empty for none.
    std::string illustration; ///< What the panel shows in its well, if it has one.
};

/// By tutorial id; row 0 is empty.
extern const std::array<tagTUTORIAL_POPUP_INFO, 58> tuto_popup_info_list;

/// The English wording of the texts that have translations, in the order of a language file's lines.
extern const std::array<const char*, 57> TUTORIAL_KEYS;
