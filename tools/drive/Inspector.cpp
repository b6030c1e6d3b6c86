/*
 * Finds the widgets on the screen and the places where a touch gets to them. The overlay and the
 * running scene are walked in turn to list the widgets, and each place is tested by asking the
 * Director which widget it would touch there. The lists hold plain pointers that keep nothing
 * alive, so use them before the scene tree changes.
 */
#include "tools/drive/Inspector.h"

#include "engine/scene/Director.h"

#include <algorithm>

using namespace engine;

namespace inspector {
namespace {

/// Where a widget is tried, as fractions of its visible part: the middle first.
constexpr float SAMPLES[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};

Rect screen() {
    return {{}, Director::instance().getDesignSize()};
}

// Goes through the children from last to first and adds the node after them, which puts the
// topmost first. A hidden node takes its whole subtree with it, but one that is merely off screen
// does not: its children are still tested on their own bounds.
void collect(Node& node, const Transform& parentToWorld, std::vector<Widget*>& widgets) {
    if (!node.isVisible())
        return;
    const Transform toWorld = parentToWorld * node.toParent();
    std::for_each(node.getChildren().rbegin(), node.getChildren().rend(),
                  [&](const Ref<Node>& child) { collect(*child, toWorld, widgets); });
    if (screen().intersects(toWorld.bounds({{}, node.getContentSize()}))) {
        if (auto* widget = dynamic_cast<Widget*>(&node))
            widgets.push_back(widget);
    }
}

} // namespace

std::vector<Widget*> visibleWidgets() {
    Director& director = Director::instance();
    std::vector<Widget*> widgets;
    collect(director.overlay(), {}, widgets);
    if (Scene* scene = director.getRunningScene())
        collect(*scene, {}, widgets);
    return widgets;
}

std::optional<Vec2> reach(Widget& widget) {
    // Clipping first puts the samples on the visible part: a widget spanning x -100 to 100 is
    // tried at x 50 first, not at 0.
    const Rect area = widget.toWorld().bounds({{}, widget.getContentSize()}).intersection(screen());
    if (area.isEmpty() || !widget.isTouchEnabled())
        return std::nullopt;
    // Up to 25 points, row by row from the middle row; the first that hits the widget wins.
    for (const float up : SAMPLES) {
        for (const float across : SAMPLES) {
            const Vec2 point = area.origin() + Vec2{area.width * across, area.height * up};
            if (Director::instance().touchTargetAt(point) == &widget)
                return point;
        }
    }
    return std::nullopt;
}

std::vector<Reachable> buttons() {
    std::vector<Reachable> found;
    for (Widget* widget : visibleWidgets()) {
        if (const auto point = widget->respondsToTap() ? reach(*widget) : std::nullopt)
            found.push_back({widget, *point});
    }
    return found;
}

} // namespace inspector
