#pragma once

#include "framework/Screens.h"
#include "maps/MapAnimations.h"
#include "maps/SceneryTable.h"
#include "state/LCommon.h"
#include "state/LevelPositions.h"

/// One scrolling picture of a map, and the levels that lie on it.
struct MapImage {
    const char* layoutFile;
    int height;
    int firstLevel;
    int levelCount;
    Scenery scenery;
    MapAnimations animations;
};

/// The words that choose a level button's picture and the font of its number.
struct LevelLook {
    const char* icon;
    const char* font;
};

/// A button's picture at rest and while it is pressed.
struct ButtonPictures {
    const char* normal = "";
    const char* pressed = "";
};

/// The tags of the buttons that every map has. The regular map numbers them apart from the others.
struct MapTags {
    int settings;
    int characterSelection;
    int quests;
    int freeCoins;
    int selectionOverlay;
    int play;
    int firstLevel;
};

/// Everything in which one map's share of `MapScreen` differs from another's.
struct MapConfig {
    SceneId sceneId;
    MapMode mode;
    std::vector<MapImage> images;
    std::span<const LevelPosRow> positions;
    int LCommon::*curLevel;
    int LCommon::*maxLevel;
    void (LCommon::*setCurLevel)(int);
    bool (LCommon::*setMaxLevel)(int);
    MapTags tags;
    int buttonZ;
    int fireZ;
    /// Of a level whose goal is the mows and the bee.
    LevelLook mowsAndBeeLook;
    ButtonPictures backButton;

    LevelLook lookOf(LEVEL_TYPE type, bool isHard) const;
};

/// The boss battle and the hut have no map of their own, and get the regular one.
const MapConfig& mapConfigOf(MapMode mode);
