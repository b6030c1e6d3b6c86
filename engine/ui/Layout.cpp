/*
 * Paints an optional background and, while clipping is on, confines the children to the box for
 * both drawing and touches.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"

namespace engine {

Layout::Layout(Size size) {
    setAnchorPoint(ANCHOR_BOTTOM_LEFT);
    Widget::setContentSize(size);
}

void Layout::setBackground(Color fill, int fillOpacity) {
    backgroundColor = fill;
    backgroundOpacity = fillOpacity;
}

// Touch dispatch asks this before it descends, so clipped children take no touches outside the
// box.
bool Layout::showsChildrenAt(Vec2 local) const {
    return !clipping || containsTouch(local);
}

void Layout::draw(Renderer& renderer, const Transform& transform, const Paint& paint) {
    // The two opacities multiply: a half-opaque background at an alpha of 0.5 is painted at about
    // 0.25.
    if (backgroundOpacity > 0)
        renderer.fillRect({{}, getContentSize()}, transform,
                          {backgroundColor, paint.alpha * static_cast<float>(backgroundOpacity) / OPAQUE});
}

void Layout::drawSubtree(Renderer& renderer, const Transform& transform, float alpha) {
    if (clipping)
        renderer.clipToRect(transform.bounds({{}, getContentSize()}),
                            [&] { Widget::drawSubtree(renderer, transform, alpha); });
    else
        Widget::drawSubtree(renderer, transform, alpha);
}

} // namespace engine
