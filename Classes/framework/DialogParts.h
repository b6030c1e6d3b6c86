#pragma once

#include "engine/action/Action.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

#include <string_view>

// The small pieces that dialogs are put together from. Widgets are looked up by name in the whole subtree,
// and one that is not there is reported as missing.

inline constexpr std::string_view DIALOG_FONT = "Image/fonts/HoboStd.ttf";

/// An empty layout the size of the screen.
engine::Ref<engine::Layout> makeScreenLayout();
/// Puts a panel in the middle of the screen, scaled by SC_DLG_SCALE.
void centerPanel(engine::Node& panel);
/// The same for the panel of that name, which it returns.
engine::Widget* centerPanel(engine::Node& dialog, std::string_view panelName);

engine::Label* setLabelText(engine::Node& root, std::string_view labelName, std::string_view text);
engine::Label* setLabelNumber(engine::Node& root, std::string_view labelName, int number);
void setImage(engine::Node& root, std::string_view imageName, std::string_view picture);
/// Adds a white text in the dialogs' font, centred in `area` of the panel.
engine::Label* addPanelText(engine::Node& panel, std::string_view text, int fontSize, engine::Rect area);
/// Adds a button with the pictures "<pictureStem>_n.png" and "_p.png", `offset` from the panel's centre.
engine::Widget* addPanelButton(engine::Node& panel, std::string_view buttonName, std::string_view pictureStem,
                               engine::Vec2 offset);
/// Puts a round badge with a number on a button's top edge, and returns the number's label.
engine::Label* addNumberBadge(engine::Node& button, int number);
/// Dims a widget, hides it and stops it taking touches.
void withdraw(engine::Widget& widget);

// These start from the node's present place and scale.

/// The entrance of a result dialog: the panel shoots up from below, overshoots and settles, in 0.6 s.
void dropIn(engine::Node& panel);
/// A wobble every few seconds, for ever.
engine::ActionRef getButtonBounceAnimation(const engine::Node* node);
/// Runs that wobble.
void bounce(engine::Node* button);
/// How much a text grows, at most, as it swells.
inline constexpr float TEXT_SWELL = 0.1f;
/// A slow swelling, for ever.
engine::ActionRef getTextScalingAnimation(const engine::Node* node);
