#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside the shape of a stencil, or only outside it when inverted. The stencil is
/// placed like a child and may run actions, but is not seen. For an upright rectangle, a `Layout` that
/// clips is cheaper.
class ClippingNode : public Node {
public:
    void setStencil(const Ref<Node>& shape);
    void setInverted(bool outside) { inverted = outside; }
    /// Only the stencil's pixels with an alpha above this count. At 1, the default, its whole rectangle does.
    void setAlphaThreshold(float threshold) { alphaThreshold = threshold; }

protected:
    void drawSubtree(Renderer& renderer, const Transform& transform, float alpha) override;

private:
    Weak<Node> stencil;
    bool inverted = false;
    float alphaThreshold = 1;
};

} // namespace engine
