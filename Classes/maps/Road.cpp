/*
 * Turns the positions of a map's levels into short straight pieces that together look like one
 * curved road. The work runs in three steps: waypointsThrough adds an entry and an exit beyond the
 * map's edges, smoothed bends a dense line of points through all of them, and layRoad makes a
 * piece between each two neighbouring points. Nothing is kept between calls.
 */
#include "maps/Road.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float PIECE_LENGTH = 14;
/// How far a bend's handles reach, as a part of the way to the next level.
constexpr float ROUNDNESS = 0.38f;
constexpr float BEYOND_THE_EDGE = 60;
/// With this much room between the outermost level and the edge, the road runs to the edge's middle.
constexpr float ROOM_TO_TURN = 200;
constexpr float LONGEST_OVERHANG = 12;
constexpr float SEAM = 0.5f;

// Needs at least one level, because it reads the first and the last. A first level at height 250
// lets the road enter at the middle of the edge; at height 150 the road comes in straight below
// the level.
std::vector<Vec2> waypointsThrough(std::span<const Vec2> levels, Size map) {
    const float middle = map.width / 2;
    const Vec2 first = levels.front();
    const Vec2 last = levels.back();
    std::vector<Vec2> waypoints{{first.y > ROOM_TO_TURN ? middle : first.x, -BEYOND_THE_EDGE}};
    waypoints.insert(waypoints.end(), levels.begin(), levels.end());
    waypoints.emplace_back(map.height - last.y > ROOM_TO_TURN ? middle : last.x,
                           map.height + BEYOND_THE_EDGE);
    return waypoints;
}

// The sum of the two unit vectors halves the turn: arriving along (1, 0) and leaving along (0, 1)
// gives about (0.71, 0.71). At either end one of them is zero, so the other alone decides.
Vec2 headingAt(const std::vector<Vec2>& waypoints, std::size_t index) {
    const Vec2 here = waypoints[index];
    const Vec2 arriving = index > 0 ? (here - waypoints[index - 1]).normalized() : Vec2{};
    const Vec2 leaving = index + 1 < waypoints.size() ? (waypoints[index + 1] - here).normalized() : Vec2{};
    return (arriving + leaving).normalized();
}

// A cubic Bezier curve by repeated mixing; t = 0 gives `from` and t = 1 gives `to`.
Vec2 pointOnBend(Vec2 from, Vec2 fromHandle, Vec2 toHandle, Vec2 to, float t) {
    const Vec2 between = mix(fromHandle, toHandle, t);
    return mix(mix(mix(from, fromHandle, t), between, t), mix(between, mix(toHandle, to, t), t), t);
}

std::vector<Vec2> smoothed(const std::vector<Vec2>& waypoints) {
    std::vector<Vec2> line{waypoints.front()};
    for (std::size_t i = 0; i + 1 < waypoints.size(); ++i) {
        const Vec2 from = waypoints[i];
        const Vec2 to = waypoints[i + 1];
        const float distance = from.distance(to);
        // The bends on both sides of a waypoint use the same heading there, so the road passes it
        // without a kink.
        const Vec2 fromHandle = from + headingAt(waypoints, i) * distance * ROUNDNESS;
        const Vec2 toHandle = to - headingAt(waypoints, i + 1) * distance * ROUNDNESS;
        // A distance of 100 gives 8 steps. Two waypoints in the same place give 0 steps, so the
        // loop adds nothing and never divides by zero.
        const float steps = std::ceil(distance / PIECE_LENGTH);
        // Starts at 1 because the point for t = 0 is already in the line.
        for (int step = 1; step <= static_cast<int>(steps); ++step)
            line.push_back(pointOnBend(from, fromHandle, toHandle, to, static_cast<float>(step) / steps));
    }
    return line;
}

/// How far each of two pieces must run past their joint for their outer edges to meet.
float overhang(Vec2 before, Vec2 after) {
    // For unit vectors this ratio is the tangent of half the turn. A right angle gives 1, so 40 is
    // cut to 12 and the result is 12.5. The lower bound avoids a division by zero when the road
    // turns straight back.
    const float tangentOfHalfTurn = (after - before).length() / std::max(0.01f, (after + before).length());
    return std::min(LONGEST_OVERHANG, ROAD_WIDTH / 2 * tangentOfHalfTurn) + SEAM;
}

} // namespace

std::vector<RoadPiece> layRoad(std::span<const Vec2> levels, Size map) {
    const std::vector<Vec2> line = smoothed(waypointsThrough(levels, map));
    const std::size_t last = line.size() - 2;
    const auto directionOf = [&line](std::size_t i) { return (line[i + 1] - line[i]).normalized(); };

    std::vector<RoadPiece> pieces;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec2 direction = directionOf(i);
        // The first piece is compared with itself, which counts as no turn and leaves only the
        // seam.
        const Vec2 start = line[i] - direction * overhang(directionOf(i > 0 ? i - 1 : i), direction);
        const Vec2 end = line[i + 1] + direction * overhang(direction, directionOf(std::min(i + 1, last)));
        pieces.push_back({mix(start, end, 0.5f), direction, start.distance(end)});
    }
    return pieces;
}
