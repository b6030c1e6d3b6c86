#pragma once

#include "engine/ui/Widget.h"

/// What a player can see and reach on the screen.
namespace inspector {

struct Reachable {
    engine::Widget* widget;
    /// A place where a touch gets to the widget.
    engine::Vec2 point;
};

/// Every widget that shows on the screen, covered or not, topmost first.
std::vector<engine::Widget*> visibleWidgets();
/// Nothing when every part of the widget is off screen or covered, or it takes no touches.
std::optional<engine::Vec2> reach(engine::Widget& widget);
/// The widgets that a tap can reach and that do something about it, topmost first.
std::vector<Reachable> buttons();

} // namespace inspector
