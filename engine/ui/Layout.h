#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A container, anchored at its bottom left, that may have a background colour and may clip its children.
class Layout : public Widget {
public:
    explicit Layout(Size size = {});

    void setBackground(Color fill, int fillOpacity);
    void setClipping(bool clips) { clipping = clips; }

    bool showsChildrenAt(Vec2 local) const override;

protected:
    void draw(Renderer& renderer, const Transform& transform, const Paint& paint) override;
    void drawSubtree(Renderer& renderer, const Transform& transform, float alpha) override;

private:
    Color backgroundColor = BLACK;
    int backgroundOpacity = 0;
    bool clipping = false;
};

} // namespace engine
