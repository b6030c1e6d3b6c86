#pragma once

#include "state/TutorialTable.h"

/// The rows of tuto_popup_info_list. Those named Point... have no text, only a hand and a spotlight.
enum class Tutorial {
    Welcome = 1,
    AboutAvatars,
    ChooseAvatar,
    MeetKali,
    PointAtDone,
    FirstStep,
    MatchThree,
    ClearBoard,
    DoingGreat,
    NextChallenge, // 10
    AvatarTiers,
    TryPiggles,
    PointAtPlay,
    BankShot,
    FreeTheBee,
    LimitedShots,
    SwitchBubbles,
    RateApp,
    Rainbow,
    AimingLine, // 20
    TrappedFriends,
    Fireball,
    Diffusion,
    Yeti,
    AimFromBelow,
    MowShields,
    Renew,
    Candy,
    Dynamite,
    Magnet, // 30
    MagnetAdvice,
    Stone,
    StoneAdvice,
    Zombie,
    ZombiePenalty,
    DailySpin,
    DailySpinReminder,
    SleepingFriends,
    Spikes,
    Laser, // 40
    ReverseMagnet,
    BeeAndFriends,
    BeeAndSleepers,
    ColorChanger,
    BossUnlocked,
    BossBattles,
    BossGoals,
    HutUnlocked,
    PointAtHut,
    TicketSpinWon, // 50
    PointAtBronzeHut,
    HutLevels,
    ChestWon,
    PointAtChest,
    HutPlays,
    ChestTiers,
    Spotlight,
};

/// The tag with which a tutorial popup is answered, and its popup id. `Tutorial::NextChallenge` alone is
/// answered with TUTORIAL_TAG_BASE.
constexpr int tutorialTag(Tutorial id) {
    return TUTORIAL_TAG_BASE + static_cast<int>(id);
}
