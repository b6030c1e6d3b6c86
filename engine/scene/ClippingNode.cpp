#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

// The stencil is a hidden child, which gives it a place and a life on stage.
void ClippingNode::setStencil(const Ref<Node>& shape) {
    if (stencil)
        stencil->removeFromParent();
    stencil = addChild(shape);
    if (stencil)
        stencil->setVisible(false);
}

void ClippingNode::drawSubtree(Renderer& renderer, const Transform& transform, float alpha) {
    const auto drawStencil = [&] {
        if (!stencil)
            return;
        stencil->setVisible(true);
        stencil->visit(renderer, transform, 1);
        stencil->setVisible(false);
    };
    renderer.clipToStencil(drawStencil, inverted, alphaThreshold,
                           [&] { Node::drawSubtree(renderer, transform, alpha); });
}

} // namespace engine
