/*
 * Holds where the particle effects and armatures of the backgrounds stand, and hands them out as
 * spans that point into constant tables without copying a row. Regular worlds are chosen by number
 * through regularWorldParticles, while the tables for special occasions are exported as constants.
 * The arrays have static storage, so a span stays valid for the whole run. The rows give just
 * name, x and y, which leaves the scale at 1 and z at 10.
 */
#include "game/screen/BackdropTables.h"

namespace {

constexpr BackdropEffect regularmode_w1_particle_anim_info[] = {
    {"snow all", 357, 984},     {"spikes glow", 172, 230}, {"spikes glow2", 322, 252},
    {"spikes glow3", 596, 226}, {"spikes glow4", 50, 230}, {"ice glow", 400, 226},
};

// Each row is one placed effect, so a name may occur more than once. The negative x puts both
// storms left of the 768 wide space.
constexpr BackdropEffect regularmode_w2_particle_anim_info[] = {
    {"Sandstorm", -520, 207},
    {"Sandstorm", -598, 715},
};

constexpr BackdropEffect regularmode_w3_particle_anim_info[] = {
    {"Volcano glowing", 530, 476},     {"Volcano glowing", 500, 400},     {"Volcano glowing", 556, 390},
    {"Volcano glowing", 530, 440},     {"Volcano particles 2", 530, 478}, {"Volcano particles 1", 530, 478},
    {"volcano smoke", 530, 495},       {"River particles 1", 200, 206},   {"River particles 2", 384, 218},
    {"River particles 3", 560, 202},   {"River smoke", 384, 215},         {"River glow", 384, 210},
    {"Lava hole particles", 260, 262}, {"Lava hole smoke 1", 260, 268},   {"Lava hole glowing", 260, 262},
    {"Lava hole glow 2", 590, 246},    {"Lava hole smoke 2", 590, 250},
};

constexpr BackdropEffect regularmode_w5_particle_anim_info[] = {
    {"Rocketparticles2", 541, 290},
    {"Rocketparticles2", 555, 290},
};

constexpr BackdropEffect regularmode_w6_particle_anim_info[] = {
    {"Glowing", 208, 320},
    {"Glowing", 552, 310},
    {"Glowing2", 390, 230},
    {"Superparticles", 384, 380},
};

// Five torches stand at x 330, 400, 462, 578 and 640, each made of a glow, particles and smoke at
// y 286, 292 and 305. To move one, change x in all three of its rows.
constexpr BackdropEffect regularmode_w7_particle_anim_info[] = {
    {"RiverFlow", 260, 216},       {"RiverFlow2", 470, 204},  {"Torch Glowing", 330, 286},
    {"Torch Particles", 330, 292}, {"Torch smoke", 330, 305}, {"Torch Glowing", 400, 286},
    {"Torch Particles", 400, 292}, {"Torch smoke", 400, 305}, {"Torch Glowing", 462, 286},
    {"Torch Particles", 462, 292}, {"Torch smoke", 462, 305}, {"Torch Glowing", 578, 286},
    {"Torch Particles", 578, 292}, {"Torch smoke", 578, 305}, {"Torch Glowing", 640, 286},
    {"Torch Particles", 640, 292}, {"Torch smoke", 640, 305},
};

constexpr BackdropEffect regularmode_w8_particle_anim_info[] = {
    {"SugarwindG", 384, 440},
    {"Lake_bubbleG", 345, 230},
    {"Lake_bubbleG2", 384, 220},
    {"Lake_bubbleG3", 425, 222},
};

constexpr BackdropEffect HALLOWEEN_PARTICLES[] = {
    {"River particles", 46, 277},
    {"River smoke", 66, 255},
    {"Pan-glowing", 231, 283},
    {"Pan smoke", 226, 294},
};

// Clouds at 0, 0 stands in the middle, while Balloon is placed at 170, 500 as written.
constexpr BackdropEffect SKY_ARMATURES[] = {{"Clouds", 0, 0}, {"Balloon", 170, 500}};
constexpr BackdropEffect HALLOWEEN_ARMATURES[] = {{"Halloween-gamebackground-w0", 0, 0}};
constexpr BackdropEffect VALENTINE_ARMATURES[] = {{"Valentines-gamebackground", 0, 0}};

} // namespace

// A const at namespace scope is local to its file unless it was declared extern before, so these
// need the header's declarations to be visible elsewhere.
const BackdropEffects hlwmode_w0_particle_anim_info = HALLOWEEN_PARTICLES;
const BackdropEffects regularmode_w10_armature_anim_info = SKY_ARMATURES;
const BackdropEffects hlwmode_w0_armature_anim_info = HALLOWEEN_ARMATURES;
const BackdropEffects valentinemode_armature_anim_info = VALENTINE_ARMATURES;

// A world without a table, such as 4, gets an empty span, so a caller can loop over the result
// without a check. A new table also needs a case here.
BackdropEffects regularWorldParticles(int world) {
    switch (world) {
    case 1:
        return regularmode_w1_particle_anim_info;
    case 2:
        return regularmode_w2_particle_anim_info;
    case 3:
        return regularmode_w3_particle_anim_info;
    case 5:
        return regularmode_w5_particle_anim_info;
    case 6:
        return regularmode_w6_particle_anim_info;
    case 7:
        return regularmode_w7_particle_anim_info;
    case 8:
        return regularmode_w8_particle_anim_info;
    default:
        return {};
    }
}
