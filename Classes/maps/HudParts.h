#pragma once

#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

// The small pieces that are pinned on the buttons of a map.

inline constexpr std::string_view HUD_FONT = "Image/fonts/MYRIADPRO-BOLD.ttf";
inline constexpr std::string_view HUD_LIGHT_FONT = "Image/fonts/MyriadPro-Regular.ttf";

engine::ImageView* addPicture(engine::Node& parent, std::string_view picture, engine::Vec2 point,
                              float scale = 1);
engine::Label* addText(engine::Node& parent, std::string_view text, std::string_view font, float fontSize,
                       engine::Vec2 point);
/// The point `height` above the middle of a node's lower edge, in the node's own space.
engine::Vec2 aboveFoot(const engine::Node& node, float height);

/// Gives a button a red dot with a number in the label `labelName`. The dot's name has "_back" added.
void addCountBadge(engine::Node& button, const std::string& labelName);
/// Shows the number and lets the button bounce; 0 hides the dot and calms the button.
void setCountBadge(engine::Node& button, const std::string& labelName, int count);
