/*
 * Builds rounded rectangles and thick lines as convex polygons out of quarter arcs, and keeps them
 * until cleared. Each shape passes through `drawPolygon` into one list, which `draw` fills in
 * order of adding, so later shapes cover earlier ones.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int STEPS_PER_QUARTER = 12;

/// Appends `quarters` quarter circles, counter-clockwise from `start` radians.
void appendArc(std::vector<Vec2>& corners, Vec2 center, float radius, float start, int quarters) {
    // Includes both ends, so one quarter gives 13 points and two give 25. The straight edges arise
    // where one arc's last point joins the next arc's first.
    for (int step = 0; step <= quarters * STEPS_PER_QUARTER; ++step)
        corners.push_back(
            center + Vec2{radius, 0}.rotated(start + static_cast<float>(step) * PI / 2 / STEPS_PER_QUARTER));
}

} // namespace

void DrawNode::drawPolygon(std::vector<Vec2> convexCorners, Color fill, int fillOpacity) {
    shapes.push_back({std::move(convexCorners), fill, fillOpacity});
}

// The radius may be at most half the shorter side; beyond that the arcs' centres pass each other
// and the outline stops being convex.
void DrawNode::drawRoundedRect(Rect area, float radius, Color fill, int fillOpacity) {
    std::vector<Vec2> corners;
    appendArc(corners, {area.maxX() - radius, area.maxY() - radius}, radius, 0, 1);
    appendArc(corners, {area.minX() + radius, area.maxY() - radius}, radius, PI / 2, 1);
    appendArc(corners, {area.minX() + radius, area.minY() + radius}, radius, PI, 1);
    appendArc(corners, {area.maxX() - radius, area.minY() + radius}, radius, -PI / 2, 1);
    drawPolygon(std::move(corners), fill, fillOpacity);
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color fill, int fillOpacity) {
    // From (0, 0) to (10, 0) with radius 2, the first arc runs from (10, -2) round to (10, 2) and
    // the second from (0, 2) back to (0, -2).
    const float heading = (to - from).angle();
    std::vector<Vec2> corners;
    appendArc(corners, to, radius, heading - PI / 2, 2);
    appendArc(corners, from, radius, heading + PI / 2, 2);
    drawPolygon(std::move(corners), fill, fillOpacity);
}

void DrawNode::draw(Renderer& renderer, const Transform& transform, const Paint& paint) {
    for (const Shape& shape : shapes) {
        // The node's opacity fades every shape, but its colour is not used.
        const float alpha = paint.alpha * static_cast<float>(shape.opacity) / OPAQUE;
        renderer.fillConvex(shape.corners, transform, {shape.fill, alpha, paint.additive});
    }
}

} // namespace engine
