#pragma once

#include "engine/core/Geometry.h"

#include <span>

/// The look of one stretch of a map, which reaches from `bottom` up to the next stretch. Its pictures lie in
/// Image/level/scenery/:
///
///     THEME_ground.png    an opaque tile as wide as the screen, repeated upwards
///     THEME_edge.png      the fringe that hangs over the stretch below, if there is one
///     THEME_props.plist   the frames THEME_prop_0.png, THEME_prop_1.png and so on, scattered beside the road
struct SceneryStretch {
    const char* theme;
    int bottom;
    engine::Color road;
    engine::Color roadEdge;
};

using Scenery = std::span<const SceneryStretch>;

extern const Scenery FIRST_IMAGE_SCENERY;
extern const Scenery SECOND_IMAGE_SCENERY;
extern const Scenery VIP_SCENERY;
extern const Scenery HALLOWEEN_SCENERY;
extern const Scenery XMAS_SCENERY;
extern const Scenery VALENTINE_SCENERY;
