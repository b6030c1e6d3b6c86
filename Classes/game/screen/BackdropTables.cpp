#include "game/screen/BackdropTables.h"

namespace {

constexpr BackdropEffect regularmode_w1_particle_anim_info[] = {
    {"snow all", 357, 984},     {"spikes glow", 60, 250},   {"spikes glow2", 130, 215},
    {"spikes glow3", 640, 225}, {"spikes glow4", 715, 265}, {"ice glow", 384, 190},
};

constexpr BackdropEffect regularmode_w2_particle_anim_info[] = {
    {"Sandstorm", -520, 207},
    {"Sandstorm", -598, 715},
};

constexpr BackdropEffect regularmode_w3_particle_anim_info[] = {
    {"Volcano glowing", 520, 470},     {"Volcano glowing", 500, 400},     {"Volcano glowing", 550, 360},
    {"Volcano glowing", 480, 310},     {"Volcano particles 2", 520, 475}, {"Volcano particles 1", 520, 475},
    {"volcano smoke", 520, 490},       {"River particles 1", 200, 190},   {"River particles 2", 384, 205},
    {"River particles 3", 560, 215},   {"River smoke", 384, 205},         {"River glow", 384, 200},
    {"Lava hole particles", 170, 260}, {"Lava hole smoke 1", 170, 265},   {"Lava hole glowing", 170, 260},
    {"Lava hole glow 2", 620, 150},    {"Lava hole smoke 2", 620, 155},
};

constexpr BackdropEffect regularmode_w5_particle_anim_info[] = {
    {"Rocketparticles2", 575, 300},
    {"Rocketparticles2", 605, 300},
};

constexpr BackdropEffect regularmode_w6_particle_anim_info[] = {
    {"Glowing", 170, 260},
    {"Glowing", 600, 280},
    {"Glowing2", 384, 330},
    {"Superparticles", 384, 400},
};

constexpr BackdropEffect regularmode_w7_particle_anim_info[] = {
    {"RiverFlow", 300, 190},     {"RiverFlow2", 470, 180},

    {"Torch Glowing", 150, 290}, {"Torch Particles", 150, 290}, {"Torch smoke", 150, 305},
    {"Torch Glowing", 270, 340}, {"Torch Particles", 270, 340}, {"Torch smoke", 270, 355},
    {"Torch Glowing", 384, 450}, {"Torch Particles", 384, 450}, {"Torch smoke", 384, 465},
    {"Torch Glowing", 498, 340}, {"Torch Particles", 498, 340}, {"Torch smoke", 498, 355},
    {"Torch Glowing", 618, 290}, {"Torch Particles", 618, 290}, {"Torch smoke", 618, 305},
};

constexpr BackdropEffect regularmode_w8_particle_anim_info[] = {
    {"SugarwindG", 384, 560},
    {"Lake_bubbleG", 260, 200},
    {"Lake_bubbleG2", 384, 215},
    {"Lake_bubbleG3", 510, 200},
};

constexpr BackdropEffect HALLOWEEN_PARTICLES[] = {
    {"River particles", 46, 277},
    {"River smoke", 66, 255},
    {"Pan-glowing", 231, 283},
    {"Pan smoke", 226, 294},
};

constexpr BackdropEffect SKY_ARMATURES[] = {{"Clouds", 0, 0}, {"Balloon", 170, 500}};
constexpr BackdropEffect HALLOWEEN_ARMATURES[] = {{"Halloween-gamebackground-w0", 0, 0}};
constexpr BackdropEffect VALENTINE_ARMATURES[] = {{"Valentines-gamebackground", 0, 0}};

} // namespace

const BackdropEffects hlwmode_w0_particle_anim_info = HALLOWEEN_PARTICLES;
const BackdropEffects regularmode_w10_armature_anim_info = SKY_ARMATURES;
const BackdropEffects hlwmode_w0_armature_anim_info = HALLOWEEN_ARMATURES;
const BackdropEffects valentinemode_armature_anim_info = VALENTINE_ARMATURES;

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
