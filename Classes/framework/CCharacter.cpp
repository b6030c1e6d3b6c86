/*
 * Composes the avatar's animations from short frame sequences that differ in length by character.
 * runAnimation replaces the sprite's action with one from getSpriteAnimation, which joins
 * sequences built by play; play derives the frame names and looks up the frame count. The aim is
 * read when a throw is built, so setLookPos has to come before it. The constructor starts the idle
 * loop at once, so the sheets must be loaded by then.
 */
#include "framework/CCharacter.h"

#include "engine/core/Format.h"
#include "framework/AnimationCache.h"
#include "state/Kinds.h"
#include "state/Names.h"
#include "state/ScreenMetrics.h"

using namespace engine;

// Rows follow the character index and columns follow CharaSequence. The counts must match the
// frames in the sheets, and a new sequence needs a column here, since a missing last entry would
// silently become 0.
const std::array<std::array<int, SEQUENCE_COUNT>, CHARA_COUNT> CHARA_ANIM_COUNTS{{
    {17, 14, 16, 17, 16, 7, 7, 26, 13, 16},
    {17, 17, 16, 17, 21, 7, 7, 14, 13, 16},
    {13, 14, 17, 15, 12, 7, 7, 10, 13, 24},
    {17, 15, 17, 10, 24, 7, 7, 15, 13, 16},
    {17, 14, 17, 14, 22, 7, 7, 29, 15, 12},
    {16, 7, 16, 10, 15, 7, 7, 17, 7, 16},
    {17, 7, 16, 10, 15, 7, 7, 16, 7, 15},
    {17, 7, 16, 10, 15, 7, 7, 17, 7, 10},
    {17, 14, 17, 16, 12, 7, 7, 12, 18, 18},
    {16, 7, 16, 10, 15, 7, 7, 16, 7, 16},
    {16, 12, 17, 13, 24, 7, 7, 19, 15, 17},
    {17, 10, 11, 13, 12, 7, 7, 22, 7, 16},
}};

namespace {

constexpr float FRAME_SECONDS = 0.07f;

} // namespace

Ref<CCharacter> CCharacter::create(int chara) {
    // The constructor does not check the index it uses for table lookups, so the range is tested
    // here.
    return chara >= 0 && chara < CHARA_COUNT ? make<CCharacter>(chara) : nullptr;
}

std::vector<std::string> CCharacter::sheetFiles(int chara) {
    constexpr int SHEET_COUNT = 3;
    std::vector<std::string> files(SHEET_COUNT);
    for (int sheet = 0; sheet < SHEET_COUNT; ++sheet)
        files[sheet] =
            engine::format("Image/chara/anim_select/%s_chara_seq%d.plist", CHARA_NAME.at(chara), sheet);
    return files;
}

CCharacter::CCharacter(int chara) : charaType(chara), sprite(addChild(make<Sprite>())) {
    runAnimation(CharaAnimation::Idle);
    sprite->setPosition({chara == CHARA_ROO ? -2 : 0, 50});
    setScale(chara == CHARA_PATRICK ? SC_RATIO : SC_RATIO * 0.9f);
}

void CCharacter::runAnimation(CharaAnimation id) {
    // getSpriteAnimation answers None with an empty delay, so going on would stop the avatar on
    // its current frame.
    if (id == CharaAnimation::None || id == CharaAnimation::Breathe)
        return;
    // An endless action would otherwise go on changing frames alongside the new one.
    sprite->stopAllActions();
    sprite->runAction(getSpriteAnimation(id));
}

ActionRef CCharacter::getSpriteAnimation(CharaAnimation id) {
    switch (id) {
    case CharaAnimation::Breathe:
        return play(SEQUENCE_BREATH);
    case CharaAnimation::Shoot:
        return sequence(throwBubble(), delay(0.2f), play(quietSequence()));
    case CharaAnimation::Win:
        // Character 0 has 26 victory and 17 breath frames, so this lasts (3 * 26 + 2 * 17) * 0.07
        // = 7.84 seconds.
        return sequence(repeat(play(SEQUENCE_VICTORY), 3), repeat(play(SEQUENCE_BREATH), 2));
    case CharaAnimation::Fail:
        return sequence(play(SEQUENCE_LOSE), repeat(play(SEQUENCE_LOSE_LOOP), 10));
    case CharaAnimation::BigDrop:
        return play(SEQUENCE_COMBO);
    case CharaAnimation::Cheer:
        return forever(play(SEQUENCE_HAPPY));
    case CharaAnimation::Worry:
        return forever(play(SEQUENCE_WORRY));
    case CharaAnimation::Idle: {
        // The interlude is whichever of the two calm sequences the character does not mainly use:
        // Sugar idles five times and breathes once, and characters in the default case do the
        // reverse.
        const CharaSequence interlude = quietSequence() == SEQUENCE_IDLE ? SEQUENCE_BREATH : SEQUENCE_IDLE;
        return forever(sequence(repeat(play(quietSequence()), 5), play(interlude)));
    }
    case CharaAnimation::Happy:
        return forever(sequence(play(SEQUENCE_HAPPY), play(SEQUENCE_BREATH)));
    case CharaAnimation::None:
        break;
    }
    return delay(0);
}

ActionRef CCharacter::play(CharaSequence frames) const {
    const std::string prefix = engine::format("%s_%s_", CHARA_NAME[charaType], CHARA_ANIM_NAME[frames]);
    return animate(createCharacterAnimate(prefix, CHARA_ANIM_COUNTS[charaType][frames], FRAME_SECONDS));
}

ActionRef CCharacter::throwBubble() {
    if (lookPos == LOOK_UP)
        return play(SEQUENCE_THROW_UP);
    // The side frames are mirrored for aims left of the middle: 1 flips them, 5 does not. The flip
    // takes effect while the action is being built, not when it runs, and a throw straight up
    // leaves it unchanged.
    sprite->setFlippedX(lookPos < LOOK_UP);
    return play(SEQUENCE_THROW_SIDE);
}

CharaSequence CCharacter::quietSequence() const {
    switch (charaType) {
    case CHARA_RYANCA:
    case CHARA_PEARL:
    case CHARA_FLASH:
    case CHARA_SUGAR:
    case CHARA_PATRICK:
        return SEQUENCE_IDLE;
    default:
        return SEQUENCE_BREATH;
    }
}
