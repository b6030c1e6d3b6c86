/*
 * Holds the tables of animated decorations for the maps and registers or releases their armature
 * files. The tables are private arrays, and other code sees them through spans that own nothing. A
 * map's configuration picks its rows from these spans, and the same rows should go to the adding
 * and the removing function so that the calls match.
 */
#include "maps/MapAnimations.h"

#include "engine/anim/Armature.h"

#include <string>

namespace {

// The last row belongs to the second image of the regular map, and its y is measured on that
// image. The map's configuration splits the table there, so new rows for the first image have to
// go before it.
constexpr ArmatureAnimInfo REGULAR[] = {
    {"W1", "w1/W1.ExportJson", 0, 512, 1, 2},
    {"W2", "w2/W2.ExportJson", 0, 1590, 1, 2},
    {"W3", "w3/W3.ExportJson", 0, 2560, 1, 2},
    {"W4", "w4/W4.ExportJson", 0, 3584, 1, 2},
    {"W5", "w5/W5.ExportJson", 0, 4580, 1, 2},
    {"w6-worldmap_background", "w6/W6.ExportJson", 0, 5634, 1, 10},
    {"w7-worldmap", "w7/W7.ExportJson", 0, 7308, 1, 10},
    {"W10-beach-worldmap", "w10/W10-beach-worldmap.ExportJson", 0, 18300, 1, 0},
    {"Clouds", "w11/Clouds.ExportJson", 0, 20200, 1, 3},
    {"Clouds", "w11/Clouds.ExportJson", 0, 21200, 1, 3},
    {"Clouds", "w11/Clouds.ExportJson", 0, 22200, 1, 3},
    {"Clouds", "w11/Clouds.ExportJson", 0, 23200, 1, 3},
    {"Clouds", "w11/Clouds.ExportJson", 0, 24200, 1, 3},
    {"Clouds", "w11/Clouds.ExportJson", 0, 25150, 1, 3},
    {"Starballoon", "w11/Starballoon.ExportJson", 600, 20200, 0.8f, 10},
    {"Starballoon", "w11/Starballoon.ExportJson", 150, 23200, 0.75f, 10},
    {"Balloon", "w11/Balloon.ExportJson", 100, 21820, 0.8f, 3},
    {"Balloon", "w11/Balloon.ExportJson", 610, 23850, 0.9f, 3},
    {"Kites", "w11/Kites.ExportJson", 120, 20900, 0.8f, 10},
    {"Kites", "w11/Kites.ExportJson", 40, 24430, 0.7f, 10},
    {"Funfair-worldmap", "w12/Funfair-worldmap.ExportJson", 0, 29345, 1, 3},
    {"Pirate_background1", "w13/Pirate_background1.ExportJson", 0, 34577, 1, 3},
    {"Pirate_background2", "w13/Pirate_background2.ExportJson", 0, 35601, 1, 3},
    {"Pirate_background3", "w13/Pirate_background3.ExportJson", 0, 36625, 1, 3},
    {"Pirate_background4", "w13/Pirate_background4.ExportJson", 0, 37649, 1, 3},
    {"Pirate_background5", "w13/Pirate_background5.ExportJson", 0, 38673, 1, 3},
    {"Pirate_background6", "w13/Pirate_background6.ExportJson", 0, 39697, 1, 3},
    {"Pirate_background7", "w13/Pirate_background7.ExportJson", 0, 40721, 1, 3},
    {"Air mountains", "w14/Air mountains.ExportJson", 0, 5632, 1, 10},
};
constexpr ArmatureAnimInfo HALLOWEEN[] = {
    {"Halloween-worldmap-0", "halloween_w0/Halloween-worldmap.ExportJson", 0, 1350, 1, 2}};
constexpr ArmatureAnimInfo XMAS[] = {{"xmas-worldmap-0", "xmas_w0/xmas-worldmap.ExportJson", 0, 1540, 1, 2}};
constexpr ArmatureAnimInfo VALENTINE[] = {
    {"Valentines-worldmap", "valentine_w0/Valentines-worldmap.ExportJson", 0, 1555, 1, 2}};
// The three parts lie 5120 apart in height.
constexpr ArmatureAnimInfo VIP[] = {
    {"SPD-worldmap-0", "vip_w0/SPD-worldmap-0.ExportJson", 0, 2560, 1, 2},
    {"SPD-worldmap-1", "vip_w0/SPD-worldmap-1.ExportJson", 0, 7680, 1, 2},
    {"SPD-worldmap-2", "vip_w0/SPD-worldmap-2.ExportJson", 0, 12800, 1, 2},
};

// Adding and removing both build the path here, so a file is released under the very name it was
// added with.
std::string pathOf(const ArmatureAnimInfo& row) {
    return std::string(MAP_ARMATURE_FOLDER) + row.file;
}

} // namespace

// Initialised at compile time, so the spans are ready even for code that runs while other globals
// are still being set up. The header's extern declarations give these constants external linkage.
constinit const MapAnimations armatureAnimInfo = REGULAR;
constinit const MapAnimations halloweenWorldArmatureAnimInfo = HALLOWEEN;
constinit const MapAnimations xmasWorldArmatureAnimInfo = XMAS;
constinit const MapAnimations valentineWorldArmatureAnimInfo = VALENTINE;
constinit const MapAnimations vipLevelArmatureAnimInfo = VIP;

// Makes one call per row, not per file: the six rows of Clouds add that file six times, and
// removeArmatureFiles releases it as often.
void addArmatureFiles(MapAnimations rows) {
    for (const ArmatureAnimInfo& row : rows)
        engine::addArmatureFile(pathOf(row));
}

void removeArmatureFiles(MapAnimations rows) {
    for (const ArmatureAnimInfo& row : rows)
        engine::removeArmatureFile(pathOf(row));
}
