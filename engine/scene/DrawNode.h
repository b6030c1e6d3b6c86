#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Flat shapes, kept until `clear`. Their edges are not smoothed, so it suits stencils and bands better
/// than artwork.
class DrawNode : public Node {
public:
    void drawPolygon(std::vector<Vec2> convexCorners, Color fill = WHITE, int fillOpacity = OPAQUE);
    void drawRoundedRect(Rect area, float radius, Color fill = WHITE, int fillOpacity = OPAQUE);
    /// A line with round ends, `radius` to either side.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color fill = WHITE, int fillOpacity = OPAQUE);
    void clear() { shapes.clear(); }

protected:
    void draw(Renderer& renderer, const Transform& transform, const Paint& paint) override;

private:
    struct Shape {
        std::vector<Vec2> corners;
        Color fill;
        int opacity;
    };

    std::vector<Shape> shapes;
};

} // namespace engine
