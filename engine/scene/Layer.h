#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node the size of the screen. With touch enabled it is offered the touches that no widget took; an
/// overlay that must come before the widgets under it sets `TouchPriority::Front`.
class Layer : public Node {
public:
    Layer();
};

/// The root of what the director shows.
class Scene : public Layer {};

/// A rectangle of one colour, the size of the screen unless told otherwise.
class LayerColor : public Layer {
public:
    LayerColor(Color fill, int fillOpacity);
    LayerColor(Color fill, int fillOpacity, Size size);

protected:
    void draw(Renderer& renderer, const Transform& transform, const Paint& paint) override;
};

} // namespace engine
