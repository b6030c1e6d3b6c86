/*
 * Decides which tutorial a level of the regular map opens with, and what follows when one is
 * answered. noticeCanShoot waits until both sides are ready, then noticeTutoEvent looks the level
 * up in LESSONS. The answer comes back to onTutorialAnswered as a button tag, which may bring a
 * free boost, a second page or the way home.
 */
#include "game/screen/CBubbleGame.h"

#include "game/screen/GameLook.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

/// A level of the regular map that brings something new.
struct Lesson {
    // An index counted from 0, so the entry {8, Rainbow} belongs to the ninth level.
    int level;
    Tutorial tutorial;
};

constexpr Lesson LESSONS[] = {
    {0, Tutorial::MatchThree},   {1, Tutorial::ClearBoard},
    {2, Tutorial::BankShot},     {3, Tutorial::FreeTheBee},
    {4, Tutorial::LimitedShots}, {8, Tutorial::Rainbow},
    {9, Tutorial::AimingLine},   {10, Tutorial::TrappedFriends},
    {12, Tutorial::Fireball},    {15, Tutorial::Diffusion},
    {16, Tutorial::Yeti},        {18, Tutorial::AimFromBelow},
    {20, Tutorial::MowShields},  {22, Tutorial::Renew},
    {25, Tutorial::Stone},       {43, Tutorial::Zombie},
    {58, Tutorial::Candy},       {73, Tutorial::Magnet},
    {89, Tutorial::Dynamite},    {128, Tutorial::SleepingFriends},
    {133, Tutorial::Spikes},     {139, Tutorial::ReverseMagnet},
    {184, Tutorial::Laser},      {224, Tutorial::ColorChanger},
};

/// Both the board and the screen say when they are ready for the player.
constexpr int NOTICES_BEFORE_SHOT = 2;

// BOOST_NONE means that the tutorial gives nothing, and onTutorialAnswered then looks for another
// follow-up.
BOOST_TYPE giftOfTutorial(int buttonTag) {
    switch (buttonTag) {
    case tutorialTag(Tutorial::Rainbow):
        return BOOST_RAINBOW;
    case tutorialTag(Tutorial::Fireball):
        return BOOST_FIREBALL;
    case tutorialTag(Tutorial::Diffusion):
        return BOOST_DIFFUSION;
    case tutorialTag(Tutorial::Renew):
        return BOOST_RENEW;
    default:
        return BOOST_NONE;
    }
}

} // namespace

void CBubbleGame::noticeCanShoot() {
    // The two notices may come in either order: the first is just counted, the second goes on and
    // sets the count back to 0 for the next shot.
    if (++shootNoticeCount < NOTICES_BEFORE_SHOT)
        return;
    shootNoticeCount = 0;
    if (isFirstShot)
        noticeTutoEvent();
}

/// The player can take the first shot. A lesson is given once, so on the first attempt only.
void CBubbleGame::noticeTutoEvent() {
    const auto lesson = std::ranges::find(LESSONS, levelIndex, &Lesson::level);
    if (mapMode != MapMode::Regular || lesson == std::end(LESSONS) || isDecided())
        return;
    // Marked as shown even when the count then rules it out. A played count of 1 still gets the
    // lesson, 2 does not.
    if (std::exchange(isTutorialShown, true) || gameState().levelPlayedCount[levelIndex] > 1)
        return;
    if (lesson->tutorial == Tutorial::LimitedShots)
        showTutorialAtNextBubble(lesson->tutorial, 30);
    else
        showTutorial(lesson->tutorial);
}

void CBubbleGame::showTutorialAtNextBubble(Tutorial id, float above) {
    showTutorial(id, nextBubblePos + Vec2(0, above));
}

bool CBubbleGame::onTutorialAnswered(int buttonTag) {
    LCommon& state = gameState();
    if (const BOOST_TYPE gift = giftOfTutorial(buttonTag); gift != BOOST_NONE) {
        // A boost is given once for good: the mark in the state is set with the first gift, and a
        // later answer just refreshes the buttons.
        if (!std::exchange(state.received_free_powerup[gift], true)) {
            addSaturating(state.boostCount[gift], 1);
            state.saveState();
        }
        refreshBoostButtons();
        return true;
    }

    // Magnet, stone and zombie have a second page, shown once the first has been answered.
    switch (buttonTag) {
    case tutorialTag(Tutorial::Magnet):
        showTutorial(Tutorial::MagnetAdvice);
        break;
    case tutorialTag(Tutorial::Stone):
        showTutorial(Tutorial::StoneAdvice);
        break;
    case tutorialTag(Tutorial::Zombie):
        showTutorialAtNextBubble(Tutorial::ZombiePenalty, 0);
        break;
    case tutorialTag(Tutorial::BossUnlocked):
        onHome();
        break;
    case tutorialTag(Tutorial::BossGoals):
        state.nBMTutoState = BOSS_TUTORIAL_DONE;
        scheduleOnce(&CBubbleGame::showBMTargetPopup, 0.2f);
        break;
    case tutorialTag(Tutorial::HutUnlocked):
        state.tutoMushroomUnlocked = true;
        onHome();
        break;
    case tutorialTag(Tutorial::HutLevels):
        state.tutoMushroom4 = true;
        break;
    default:
        // Tells the caller that the tag has no follow-up here.
        return false;
    }
    return true;
}
