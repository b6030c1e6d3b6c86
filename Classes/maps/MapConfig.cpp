/*
 * Describes each map as data, so that one screen can serve them all. A builder per map fills in
 * its images, level positions, button tags and the members of LCommon that hold its progress. The
 * VIP and seasonal builders start from a shared base and then add or replace what is their own.
 * The finished configurations are built once and looked up by mode.
 */
#include "maps/MapConfig.h"

namespace {

constexpr LevelLook NORMAL_LOOK{"normal", "Hobostd110_blue"};
constexpr LevelLook MOW_LOOK{"mow", "Hobostd110_black"};
constexpr LevelLook BEE_LOOK{"bee", "Hobostd110_brown"};
constexpr LevelLook BEE_AND_ANIMALS_LOOK{"bee_animal", "Hobostd110_brown"};
constexpr LevelLook HARD_LOOK{"hard", "Hobostd110_blue"};

// The tags here differ from those of the event maps: 206 is the play button on this map but the
// first level on the others. Code shared by the maps has to read tags from the configuration.
MapConfig regularMap() {
    // Of the 29 rows, the first 28 go to the first image and the remaining one to the second. The
    // table must have at least one row, or this subtraction wraps round.
    const std::size_t firstImageRows = armatureAnimInfo.size() - 1;
    return {
        .sceneId = SCENE_REGULAR_MAP,
        .mode = MapMode::Regular,
        .images = {{"Image/level/MAP/MAP1.json", 42100, 0, RGL_MAP_LEVELS[0], FIRST_IMAGE_SCENERY,
                    armatureAnimInfo.first(firstImageRows)},
                   {"Image/level/MAP/MAP2.json", 11264, RGL_MAP_LEVELS[0], RGL_MAP_LEVELS[1],
                    SECOND_IMAGE_SCENERY, armatureAnimInfo.subspan(firstImageRows)}},
        .positions = LEVEL_POS,
        .curLevel = &LCommon::nCurLevel,
        .maxLevel = &LCommon::nMaxLevel,
        .setCurLevel = &LCommon::setCurLevel,
        .setMaxLevel = &LCommon::setMaxLevel,
        .tags = {.settings = 200,
                 .characterSelection = 201,
                 .quests = 203,
                 .freeCoins = 204,
                 .selectionOverlay = 205,
                 .play = 206,
                 .firstLevel = 216},
        .buttonZ = 12,
        .fireZ = 10,
        .mowsAndBeeLook = MOW_LOOK,
        .backButton = {},
    };
}

/// What the VIP map and the seasonal ones have in common.
MapConfig eventMap(SceneId sceneId, MapMode mode, std::span<const LevelPosRow> positions) {
    // Images and the pointers to the progress members stay empty or null here, so each caller has
    // to set them before the map is used.
    MapConfig map{};
    map.sceneId = sceneId;
    map.mode = mode;
    map.positions = positions;
    map.tags = {.settings = 200,
                .characterSelection = 201,
                .quests = 202,
                .freeCoins = 203,
                .selectionOverlay = 204,
                .play = 205,
                .firstLevel = 206};
    map.buttonZ = 3;
    map.fireZ = 2;
    map.mowsAndBeeLook = MOW_LOOK;
    map.backButton = {"Image/vip/btn_map_vip_world_back_n.png", "Image/vip/btn_map_vip_world_back_p.png"};
    return map;
}

MapConfig vipMap() {
    MapConfig map = eventMap(SCENE_VIP_MAP, MapMode::Vip, VIP_LEVEL_POS);
    map.images = {
        {"Image/vip/MAP1_1/MAP1_1.json", 14960, 0, VIP_WORLDS_LEVEL, VIP_SCENERY, vipLevelArmatureAnimInfo}};
    // Pointers to members, not values: they are applied to an LCommon object when read, so the
    // configuration can be built once and still give the current progress.
    map.curLevel = &LCommon::nVipCurLevel;
    map.maxLevel = &LCommon::nVipMaxLevel;
    map.setCurLevel = &LCommon::setVipCurLevel;
    map.setMaxLevel = &LCommon::setVipMaxLevel;
    return map;
}

MapConfig halloweenMap() {
    MapConfig map = eventMap(SCENE_HALLOWEEN_MAP, MapMode::Halloween, HALLOWEEN_LEVEL_POS);
    map.images = {{"Image/halloween/MAP1_1/MAP1_1.json", 2700, 0, HALLOWEEN_WORLDS_LEVEL, HALLOWEEN_SCENERY,
                   halloweenWorldArmatureAnimInfo}};
    map.curLevel = &LCommon::nHalloweenCurLevel;
    map.maxLevel = &LCommon::nHalloweenMaxLevel;
    map.setCurLevel = &LCommon::setHalloweenCurLevel;
    map.setMaxLevel = &LCommon::setHalloweenMaxLevel;
    return map;
}

MapConfig xmasMap() {
    MapConfig map = eventMap(SCENE_XMAS_MAP, MapMode::Xmas, XMAS_LEVEL_POS);
    map.images = {{"Image/xmas/MAP1_1/MAP1_1.json", 2700, 0, XMAS_WORLDS_LEVEL, XMAS_SCENERY,
                   xmasWorldArmatureAnimInfo}};
    map.curLevel = &LCommon::nXmasCurLevel;
    map.maxLevel = &LCommon::nXmasMaxLevel;
    map.setCurLevel = &LCommon::setXmasCurLevel;
    map.setMaxLevel = &LCommon::setXmasMaxLevel;
    return map;
}

MapConfig valentineMap() {
    MapConfig map = eventMap(SCENE_VALENTINE_MAP, MapMode::Valentine, VALENTINE_LEVEL_POS);
    map.images = {{"Image/valentine/MAP1_1/MAP1_1.json", 2800, 0, VALENTINE_WORLDS_LEVEL, VALENTINE_SCENERY,
                   valentineWorldArmatureAnimInfo}};
    map.curLevel = &LCommon::nValentineCurLevel;
    map.maxLevel = &LCommon::nValentineMaxLevel;
    map.setCurLevel = &LCommon::setValentineCurLevel;
    map.setMaxLevel = &LCommon::setValentineMaxLevel;
    // Replaces what eventMap has set, so it has to come after that call.
    map.mowsAndBeeLook = BEE_AND_ANIMALS_LOOK;
    map.backButton = {"Image/valentine/btn_back_world_n.png", "Image/valentine/btn_back_world_p.png"};
    return map;
}

} // namespace

LevelLook MapConfig::lookOf(LEVEL_TYPE type, bool isHard) const {
    // Hardness wins over the goal: a hard level with bees and animals gets the hard icon and the
    // blue font, not the brown one.
    if (isHard)
        return HARD_LOOK;
    switch (type) {
    case LEVEL_TYPE::DefeatMows:
        return MOW_LOOK;
    case LEVEL_TYPE::SaveBee:
        return BEE_LOOK;
    case LEVEL_TYPE::BeeAndAnimals:
        return BEE_AND_ANIMALS_LOOK;
    case LEVEL_TYPE::MowsAndBee:
        // The one goal whose look depends on the map: black on most, but the brown look of bees
        // and animals on the Valentine map.
        return mowsAndBeeLook;
    default:
        return NORMAL_LOOK;
    }
}

const MapConfig& mapConfigOf(MapMode mode) {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The regular map has to stay first, as it is the fallback for modes without an
    // entry.
    static const MapConfig maps[] = {regularMap(), vipMap(), halloweenMap(), xmasMap(), valentineMap()};
    for (const MapConfig& map : maps) {
        if (map.mode == mode)
            return map;
    }
    return maps[0];
}
