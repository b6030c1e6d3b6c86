#pragma once

#include <span>

/// A particle effect or an armature of a background. Its place is in a space of 768 x 1024.
struct BackdropEffect {
    /// The file's name without folder and extension, which is also an armature's name.
    const char* name;
    int x = 0;
    int y = 0;
    float scaleX = 1;
    float scaleY = 1;
    int z = 10;
};

using BackdropEffects = std::span<const BackdropEffect>;

/// The particle effects of a world of the regular map; most have none.
BackdropEffects regularWorldParticles(int world);

extern const BackdropEffects hlwmode_w0_particle_anim_info;

// In the armature tables an x or y of 0 means the middle of the screen.
extern const BackdropEffects regularmode_w10_armature_anim_info;
extern const BackdropEffects hlwmode_w0_armature_anim_info;
extern const BackdropEffects valentinemode_armature_anim_info;
