/*
 * Turns a bubble's kind and colour into the names of its picture, sheet and animations, and plays
 * the board's sounds. A sheet, an animation and a picture of the same bubble agree because their
 * names go through the same pictureColor. loadBubbleSheets registers sheets first and then builds
 * the animations that draw on them. A low-memory device skips the ornaments there, and
 * idleAnimation returns null on such a device for what depends on them, so callers must be ready
 * for null.
 */
#include "game/board/BubbleArt.h"

#include "app/Device.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "framework/AnimationCache.h"
#include "state/LCommon.h"

using namespace engine;

namespace {

// Frame counts turn into seconds through this delay: a pop of 9 frames takes 0.45 s, an idle of 20
// takes 1 s, and the candy's 55 take 2.75 s.
constexpr float FRAME_DELAY = 0.05f;
constexpr int POP_FRAMES = 9;
constexpr int IDLE_FRAMES = 20;
constexpr int CANDY_FRAMES = 55;

constexpr std::array ESSENTIAL_SHEETS = {
    "Image/animation/sequences/Explode/explode_normal_seq.plist",
    "Image/animation/sequences/Explode/explode_bomb_center_seq.plist",
    "Image/animation/sequences/Explode/explode_bomb_side_seq.plist",
    "Image/animation/sequences/Explode/explode_zombie_seq.plist",
    "Image/animation/sequences/Explode/explode_rainbow_exp_seq.plist",
    "Image/animation/sequences/Explode/explode_diffusion_seq.plist",
    "Image/animation/sequences/Spike/to_small/spike_to_small.plist",
    "Image/animation/sequences/Spike/to_big/spike_to_big.plist",
    "Image/animation/sequences/random_color_bubble/random_bubble.plist",
    "Image/animation/sequences/coin_bubble/coin_normal.plist",
    "Image/animation/sequences/coin_bubble/coin_drop.plist",
    "Image/animation/sequences/lives_bubble/lives_normal.plist",
    "Image/animation/sequences/lives_bubble/lives_drop.plist",
};

/// A device that is low on memory does without these, and without the sheets of ANIMATED_OBSTACLES.
constexpr std::array ORNAMENT_SHEETS = {
    "Image/animation/sequences/Reverse Magnet/reverse_magnet_anim.plist",
    "Image/animation/sequences/Numbered friends/W10/sleep/w10_sleep.plist",
    "Image/animation/sequences/Numbered friends/W10/awake/w10_awake.plist",
};

constexpr std::array ANIMATED_OBSTACLES = {BubbleType::Candy, BubbleType::Dynamite, BubbleType::Magnet,
                                           BubbleType::Ice, BubbleType::Stone};

/// Kinds whose colour means nothing to the player have one picture, whatever colour a level gives them.
int pictureColor(BubbleType type, BubbleColor color) {
    // Mow is named apart from the matching test, so its colour reaches the file name whatever that
    // test says of it. A kind that fails both tests gets 1 for any colour, so a level file can't
    // ask for a picture that doesn't exist.
    return matchesByColor(type) || type == BubbleType::Mow ? toInt(color) : 1;
}

Ref<Animation> bubbleAnimation(BubbleType type, BubbleColor color, int frames) {
    const std::string name = engine::format("bubbles_%d_%d_anim", toInt(type), pictureColor(type, color));
    return createAnimate(name, frames, FRAME_DELAY);
}

void addBubbleSheet(BubbleType type, BubbleColor color) {
    SpriteFrameCache::instance().addSheet(engine::format(
        "Image/animation/sequences/Bubbles/bubbles_%d_%d_seq.plist", toInt(type), pictureColor(type, color)));
}

void loadOrnaments() {
    for (const char* sheet : ORNAMENT_SHEETS)
        SpriteFrameCache::instance().addSheet(sheet);
    clips::FRIEND_ASLEEP.load();
    clips::FRIEND_AWAKE.load();
    for (BubbleType type : ANIMATED_OBSTACLES) {
        addBubbleSheet(type, BubbleColor::None);
        // The result is dropped on purpose: the call is made for the animation it builds, once the
        // sheet above is in place.
        idleAnimation(type, BubbleColor::None);
    }
    for (BubbleColor color : PLAY_COLORS) {
        addBubbleSheet(BubbleType::Zombie, color);
        idleAnimation(BubbleType::Zombie, color);
    }
}

} // namespace

std::string bubblePicture(BubbleType type, BubbleColor color) {
    // A friend is drawn as a plain bubble with an overlay on top, so it borrows the plain picture.
    // The colour is still looked up by the real kind.
    const BubbleType shown = isFriend(type) ? BubbleType::Plain : type;
    return engine::format("Image/bubbles/bubble_%d_%d.png", toInt(shown), pictureColor(type, color));
}

Ref<Animation> Clip::load() const {
    return createAnimate(name, frames, delay);
}

// The check on the colour comes first because loadBubbleSheets adds plain sheets for PLAY_COLORS
// alone.
Ref<Animation> popAnimation(BubbleColor color) {
    return isPlayColor(color) ? bubbleAnimation(BubbleType::Plain, color, POP_FRAMES) : nullptr;
}

// Keeps the second half of the pop. With 9 frames the middle is index 4, so frames 4 to 8 remain:
// five frames, or 0.25 s. The frames are copied into a new animation, which leaves the full pop
// untouched.
Ref<Animation> splashAnimation(BubbleColor color) {
    const Ref<Animation> pop = popAnimation(color);
    if (!pop)
        return nullptr;
    const auto middle = pop->frames.begin() + std::ssize(pop->frames) / 2;
    return make<Animation>(std::vector(middle, pop->frames.end()), FRAME_DELAY);
}

// The mirror is handled before the memory test, so it moves on low-memory devices too.
// loadBubbleSheets doesn't add its sheet, which has a name of its own in MIRROR_SHEET.
Ref<Animation> idleAnimation(BubbleType type, BubbleColor color) {
    if (type == BubbleType::Mirror)
        return bubbleAnimation(type, color, IDLE_FRAMES);
    if (IS_LOWMEMORY)
        return nullptr;
    switch (type) {
    case BubbleType::Candy:
        return bubbleAnimation(type, color, CANDY_FRAMES);
    case BubbleType::Dynamite:
    case BubbleType::Magnet:
    case BubbleType::Stone:
        return bubbleAnimation(type, color, IDLE_FRAMES);
    // loadOrnaments adds zombie sheets for the play colours, and this condition keeps to the same
    // set.
    case BubbleType::Zombie:
        return isPlayColor(color) ? bubbleAnimation(type, color, IDLE_FRAMES) : nullptr;
    default:
        return nullptr;
    }
}

void loadBubbleSheets() {
    for (const char* sheet : ESSENTIAL_SHEETS)
        SpriteFrameCache::instance().addSheet(sheet);
    for (BubbleColor color : PLAY_COLORS) {
        addBubbleSheet(BubbleType::Plain, color);
        popAnimation(color);
    }
    using namespace clips;
    for (const Clip& clip : {SHINE, BOMB_CENTER, BOMB_SIDE, ZOMBIE_POP, RAINBOW_POP, DIFFUSION,
                             SPIKE_TO_SMALL, SPIKE_TO_BIG, FIREBALL, BURN})
        clip.load();
    if (!IS_LOWMEMORY)
        loadOrnaments();
}

// Volume is set right before each effect because every BoardSound carries its own, from 0.2 for
// SAVED up to 1 for the obstacles.
void playEffect(const BoardSound& sound) {
    if (!gameState().isSoundOn)
        return;
    audio::setEffectsVolume(sound.volume);
    audio::playEffect(sound.file);
}
