#pragma once

#include <span>

inline constexpr char MAP_ARMATURE_FOLDER[] = "Image/animation/worldmap_gamebackground/rigforge_worldmap/";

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
    /// How far above and below `y` its parts get. Further away from the view than that, it is not drawn.
    int reach;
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
