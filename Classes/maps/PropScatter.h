#pragma once

#include "maps/Road.h"

#include <cstdint>

struct ScatteredProp {
    /// An index into the sizes that were scattered.
    std::size_t kind = 0;
    engine::Rect area;
    bool mirrored = false;
};

/// Strews props of the given sizes over `land`, clear of the road and of each other. The large ones choose
/// their places first and are rarer. The same seed gives the same places.
std::vector<ScatteredProp> scatterProps(std::span<const engine::Size> kinds, engine::Rect land,
                                        std::span<const RoadPiece> road, std::uint64_t seed);
