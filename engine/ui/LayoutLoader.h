#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Builds the widgets that a JSON layout describes. A file that is absent or malformed is reported as
/// missing and gives an empty layout. The file is its root widget:
///
///     {"include": ["Image/styles.json"], "styles": {"price": {"style": "text.body", "fontSize": 30}},
///      "type": "Layout", "size": ["100%", "100%"], "children": [
///         {"style": "panel", "name": "imageBG", "pos": ["50%", "50%"], "size": [600, 700], "children": [
///            {"style": "price", "name": "lblCost_{i}", "pos": ["100%-80", 500], "text": "0",
///             "repeat": {"from": 0, "count": 4, "step": [0, -100]}}]}]}
///
/// Any widget: type (default Layout), style, name, tag, pos, size, anchor, scale (a number or a pair),
///   rotation, z, visible, opacity, color ("#rrggbb"), additive, touch, children, repeat, vars.
/// Layout: background ("#rrggbb"), backgroundOpacity, clip.
/// ImageView: image, slices (a number, or [left, top, right, bottom]), flipX.
/// Button: as ImageView, and pressed, disabled.  CheckBox: as ImageView, and tick, selected.
/// LoadingBar: as ImageView, and percent.
/// Label: text; font with fontSize (TrueType), font alone (a ".fnt" file) or atlas with cell and first;
///   outline (a colour), outlineWidth, align (left, center, right), valign (top, center, bottom). Its size is
///   the box that it wraps and shrinks to.
/// TextField: placeholder, font, fontSize, color.
/// ScrollView, ListView, PageView, TableView: as Layout, and direction (vertical, horizontal), innerSize,
///   spacing. The children of a list or page view are its items.
///
/// In pos and size, "50%" and "100%-80" count from the parent's size; the root's parent is the screen.
///
/// A style is a set of such keys, under "styles" in this file or in an included one, and may name a style
/// itself. The widget's own keys win, except that a style's children come before its own.
///
/// In any text, "{key}" stands for a value of the "vars" of the widget or of an ancestor; a style's vars are
/// defaults. A text that is nothing but "{key}" takes the value whole, be it a number or a pair. So a button
/// style may have a child {"type": "Label", "name": "label", "text": "{caption}"}, and its users
/// "vars": {"caption": "Play"}. "repeat" makes `count` copies, each moved on by `step` (and, with `columns`
/// and `rowStep`, wrapped into rows), with the var i counting up from `from`.
Ref<Widget> loadLayout(std::string_view path);

} // namespace engine
