#pragma once

#include "engine/core/Geometry.h"

#include <span>
#include <vector>

/// From edge to edge.
constexpr float ROAD_WIDTH = 80;

/// A short, straight piece of road. It is long enough to meet its neighbours on the outside of a bend.
struct RoadPiece {
    engine::Vec2 center;
    engine::Vec2 direction;
    float length = 0;
};

/// A smooth road that comes in over the map's lower edge, runs through every level in turn and leaves over
/// the upper edge. The pieces are in the order of travel.
std::vector<RoadPiece> layRoad(std::span<const engine::Vec2> levels, engine::Size map);
