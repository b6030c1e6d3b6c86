#pragma once

#include <span>

inline constexpr char MAP_ARMATURE_FOLDER[] = "Image/animation/worldmap_gamebackground/rigforge_worldmap/";

/// No part of a map's armature gets further above or below its position than this.
constexpr float MAP_ARMATURE_REACH = 600;

/// An armature that decorates a map.
struct ArmatureAnimInfo {
    const char* name;
    /// Relative to MAP_ARMATURE_FOLDER.
    const char* file;
    /// 0 is the middle of the screen.
    int x;
    int y;
    float scale;
    int z;
};

using MapAnimations = std::span<const ArmatureAnimInfo>;

/// The rows of the regular map's first image, then the one of its second.
extern const MapAnimations armatureAnimInfo;
extern const MapAnimations halloweenWorldArmatureAnimInfo;
extern const MapAnimations xmasWorldArmatureAnimInfo;
extern const MapAnimations valentineWorldArmatureAnimInfo;
extern const MapAnimations vipLevelArmatureAnimInfo;

void addArmatureFiles(MapAnimations rows);
void removeArmatureFiles(MapAnimations rows);
