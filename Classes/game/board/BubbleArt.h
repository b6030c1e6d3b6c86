#pragma once

#include "engine/anim/Animation.h"
#include "game/board/BubbleKinds.h"

#include <string>

// The pictures, animations and sounds of the board.

std::string bubblePicture(BubbleType type, BubbleColor color);

/// A frame animation of the cache.
struct Clip {
    const char* name;
    int frames;
    float delay;

    engine::Ref<engine::Animation> load() const;
    engine::Tween play() const { return engine::animate(load()); }
};

namespace clips {

constexpr Clip SHINE{"explode_normal_anim", 20, 0.05f};
constexpr Clip BOMB_CENTER{"explode_bomb_center_anim", 21, 0.03f};
constexpr Clip BOMB_SIDE{"explode_bomb_side_anim", 23, 0.03f};
constexpr Clip ZOMBIE_POP{"explode_zombie_anim", 20, 0.05f};
constexpr Clip RAINBOW_POP{"explode_rainbow_exp_anim", 35, 0.05f};
constexpr Clip DIFFUSION{"explode_diffusion_anim", 28, 0.05f};
constexpr Clip RANDOM_COLOR{"random_bubble", 34, 0.05f};
constexpr Clip SPIKE_TO_SMALL{"spike_to_small", 11, 0.05f};
constexpr Clip SPIKE_TO_BIG{"spike_to_big", 10, 0.05f};
constexpr Clip FIREBALL{"Image/animation/fireball/normal/anim", 12, 0.07f};
constexpr Clip BURN{"Image/animation/fireball/burn/anim", 28, 0.07f};
constexpr Clip COIN{"coin_normal", 48, 0.05f};
constexpr Clip LIFE{"lives_normal", 37, 0.05f};
constexpr Clip FRIEND_ASLEEP{"w10_sleep", 20, 0.1f};
constexpr Clip FRIEND_AWAKE{"w10_awake", 20, 0.1f};

} // namespace clips

/// A plain bubble of that colour bursting; null for the colours None and Any.
engine::Ref<engine::Animation> popAnimation(BubbleColor color);
/// The end of that burst, in which only drops are left.
engine::Ref<engine::Animation> splashAnimation(BubbleColor color);
/// What an obstacle plays while it waits; null for a kind that has nothing, or when memory is short.
engine::Ref<engine::Animation> idleAnimation(BubbleType type, BubbleColor color);

/// Loads the sheets that every level may need, and builds their animations.
void loadBubbleSheets();

constexpr const char* MIRROR_SHEET = "Image/animation/sequences/Mirror/mirror_seq.plist";

struct BoardSound {
    const char* file;
    float volume;
};

namespace sounds {

constexpr BoardSound BOUNCE{"Sounds/sfx/bounce.mp3", 0.3f};
constexpr BoardSound POP{"Sounds/sfx/bubble_pop.mp3", 0.3f};
constexpr BoardSound GROUP_POP{"Sounds/sfx/bubble_pop6.mp3", 0.3f};
constexpr BoardSound SAVED{"Sounds/sfx/friend_saved.mp3", 0.2f};
constexpr BoardSound CANDY{"Sounds/sfx/obstacles/candy.mp3", 1};
constexpr BoardSound DYNAMITE{"Sounds/sfx/obstacles/dynamite.mp3", 1};
constexpr BoardSound ICE{"Sounds/sfx/obstacles/snowflake.mp3", 1};
constexpr BoardSound LASER{"Sounds/sfx/obstacles/laser_beam.mp3", 1};
constexpr BoardSound MAGNET{"Sounds/sfx/obstacles/magnet.mp3", 1};
constexpr BoardSound SPIKE{"Sounds/sfx/obstacles/spike.mp3", 1};
constexpr BoardSound STONE{"Sounds/sfx/obstacles/stone.mp3", 1};
constexpr BoardSound ZOMBIE{"Sounds/sfx/obstacles/zombie.mp3", 1};

} // namespace sounds

/// Plays it once, if the player has sound on.
void playEffect(const BoardSound& sound);
