/*
 * Sizes a layer to the design size at the time it is made, and paints colour layers as one
 * rectangle.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    // Named in full because a constructor does not reach a subclass's override.
    Node::setContentSize(Director::instance().getDesignSize());
    setTouchPriority(TouchPriority::Back);
}

LayerColor::LayerColor(Color fill, int fillOpacity) {
    setColor(fill);
    setOpacity(fillOpacity);
}

LayerColor::LayerColor(Color fill, int fillOpacity, Size size) : LayerColor(fill, fillOpacity) {
    Node::setContentSize(size);
}

void LayerColor::draw(Renderer& renderer, const Transform& transform, const Paint& paint) {
    renderer.fillRect({{}, getContentSize()}, transform, paint);
}

} // namespace engine
