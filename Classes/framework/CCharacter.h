#pragma once

#include "engine/scene/Sprite.h"
#include "state/Constants.h"

#include <array>

/// The frame sequences that every animal has, in the order of CHARA_ANIM_NAME.
enum CharaSequence : int {
    SEQUENCE_BREATH,
    SEQUENCE_COMBO,
    SEQUENCE_HAPPY,
    SEQUENCE_LOSE,
    SEQUENCE_LOSE_LOOP,
    SEQUENCE_THROW_SIDE,
    SEQUENCE_THROW_UP,
    SEQUENCE_VICTORY,
    SEQUENCE_WORRY,
    SEQUENCE_IDLE,
    SEQUENCE_COUNT,
};

/// The number of frames by character and CharaSequence.
extern const std::array<std::array<int, SEQUENCE_COUNT>, CHARA_COUNT> CHARA_ANIM_COUNTS;

/// What an avatar can be asked to do. From Cheer on they loop; the others leave their last frame standing.
enum class CharaAnimation { None, Breathe, Shoot, Win, Fail, BigDrop, Cheer, Worry, Idle, Happy };

/// The animal avatar. Its frames come from the character's sprite sheets, which must be loaded.
class CCharacter : public engine::Node {
public:
    /// The look positions run from 0, far left, to 6, far right.
    static constexpr int LOOK_UP = 3;

    /// Null when there is no such character.
    static engine::Ref<CCharacter> create(int charaType);
    /// The sheets that must be loaded before an avatar of that animal is made.
    static std::vector<std::string> sheetFiles(int chara);
    /// Starts out idle.
    explicit CCharacter(int chara);

    /// Replaces the running animation; None and Breathe leave it be.
    void runAnimation(CharaAnimation id);
    engine::ActionRef getSpriteAnimation(CharaAnimation id);
    /// Where the aim points, which chooses the next throw.
    void setLookPos(int aim) { lookPos = aim; }
    /// 1 while few shots are left.
    void setCharaState(int state) { charaState = state; }
    int getCharaState() const { return charaState; }
    void runSweetAction() {}
    void stopSweetAction() {}

private:
    engine::ActionRef play(CharaSequence frames) const;
    engine::ActionRef throwBubble();
    CharaSequence quietSequence() const;

    const int charaType;
    engine::Sprite* const sprite;
    int charaState = 0;
    int lookPos = LOOK_UP;
};
