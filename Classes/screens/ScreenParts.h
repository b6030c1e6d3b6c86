#pragma once

#include "engine/ui/Label.h"

#include <string_view>

// The small pieces that the screens of this folder have in common.

inline constexpr float SCREEN_EFFECT_VOLUME = 0.4f;
/// A screen's panels come in once the fade that brings the screen is over.
inline constexpr float ENTRY_DELAY = 1;

/// Adds a layout that fills the screen, with its "imageBG" enlarged to cover it, and returns it.
engine::Widget* addScreenLayout(engine::Node& root, std::string_view layoutFile);
/// Keeps a panel out of sight for ENTRY_DELAY, then lets it drop in, growing by `growth` on its way up.
void dropInAfterFade(engine::Node& panel, float growth = 0);
/// Hides a node, and shows it after `wait` seconds with `entrance`, which starts from opacity 0.
void appearAfter(engine::Node& node, float wait, const engine::ActionRef& entrance);
/// The middle of a node, counted from the bottom left of `screen`.
engine::Vec2 centerOn(const engine::Node& screen, const engine::Node& node);

/// What the wheels and the hut's chest show a player who has won something.
struct PrizeShown {
    std::string picture;
    int amount = 0;
    /// Follows the amount, as in "24h".
    std::string unit;
};

/// The "You won!" popup. Its close button is "btnClose".
engine::Ref<engine::Widget> makePrizePopup(const PrizeShown& prize);
