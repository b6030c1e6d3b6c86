#pragma once

namespace engine {
class Node;
}

/// Adds the background of the current map and world, with its animations, to a screen's root layer.
void loadBackgroundAndAnims(engine::Node& root);
/// Adds a regular world's background alone: its armature, or its picture if it has none.
void addWorldScenery(engine::Node& root, int world);
/// Adds a picture from the current world's folder as a background.
void addStillScenery(engine::Node& root, const char* file);

/// The frames of the one frame animation among the backgrounds, which must be loaded first.
constexpr const char* BACKDROP_SHEET =
    "Image/animation/worldmap_gamebackground/sprite_animation/w8/comp_white.plist";
