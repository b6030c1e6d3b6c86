#pragma once

namespace engine {
class Node;
}

/// Adds the background of the current map and world, with its animations, to a screen's root layer.
void loadBackgroundAndAnims(engine::Node& root);

/// The frames of the one frame animation among the backgrounds, which must be loaded first.
constexpr const char* BACKDROP_SHEET =
    "Image/animation/worldmap_gamebackground/sprite_animation/w8/comp_white.plist";
