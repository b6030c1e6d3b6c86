/*
 * Decides which hint opens on this screen and leads the player from one to the next.
 * showTutorialWithDelay starts at most one, and onTutorialClosed picks the follow-up by the tag of
 * the closed one: avatars, Kali, Play, or tiers, Piggles, Play. Flags in the game state keep
 * finished hints from coming back.
 */
#include "screens/pregame/CSelBoostScene.h"

#include "engine/Engine.h"
#include "state/GameState.h"

using namespace engine;

namespace {

constexpr int LAST_GUIDED_LEVEL = 1;
constexpr int LENDING_LEVEL = 2;
constexpr int LEVELS_PER_RATE_PROMPT = 10;
constexpr int LAST_RATE_PROMPT_LEVEL = 49;
constexpr Vec2 LIFE_PRICE_FROM_PLAY{76, 8};
constexpr Vec2 HAND_FROM_PLAY{215, 10};
constexpr Vec2 HAND_FROM_CHARACTER{-150, 10};
constexpr float STRIP_SCROLL_SECONDS = 0.3f;

} // namespace

bool CSelBoostScene::isLendingCharacter() {
    const LCommon& state = gameState();
    // Both levels must be index 2, so replaying it later does not count. lendCharacter sets the
    // flag and thereby ends the lending.
    return !state.tutorialSelBoost && state.nMaxLevel == LENDING_LEVEL && state.nCurLevel == LENDING_LEVEL;
}

void CSelBoostScene::showLostLifeTutorial() {
    LCommon& state = gameState();
    // With full lives the flag stays unset, so the hint is still due after the first loss.
    if (state.liveCount >= MAX_LIVE || state.isPassLoseLifeTuto)
        return;
    showTutorial("You lost a life, but don't worry! You will always get more lives, they'll replenish "
                 "automatically every 30 minutes.",
                 playButtonPoint + LIFE_PRICE_FROM_PLAY * mainDlg->getScale(), 0);
    state.isPassLoseLifeTuto = true;
}

void CSelBoostScene::showTutorialWithDelay() {
    LCommon& state = gameState();
    if (state.mapMode != MapMode::Regular)
        return;
    const int level = state.nCurLevel;
    // The introduction comes first whatever the level. Its flag is set at once, so the next visit
    // goes on to the other branches.
    if (!state.tutorialSelBoost1) {
        state.tutorialSelBoost1 = true;
        showTutorial(Tutorial::AboutAvatars);
    } else if (level <= LAST_GUIDED_LEVEL) {
        pointAtPlay();
    } else if (isLendingCharacter()) {
        // The hint can open while the strip still scrolls, since restingPointOfCell gives the
        // place where the character will end up.
        scrollStripTo(CHARA_PIGGLES, STRIP_SCROLL_SECONDS);
        pointAtCharacter(Tutorial::AvatarTiers, CHARA_PIGGLES);
    } else if ((level + 1) % LEVELS_PER_RATE_PROMPT == 0 && level <= LAST_RATE_PROMPT_LEVEL) {
        showTutorial(Tutorial::RateApp);
    }
}

bool CSelBoostScene::onTutorialClosed(int buttonTag) {
    switch (buttonTag) {
    case tutorialTag(Tutorial::AboutAvatars):
        scrollStripTo(CHARA_KALI, 0);
        pointAtCharacter(Tutorial::MeetKali, CHARA_KALI);
        return true;
    case tutorialTag(Tutorial::MeetKali):
    case tutorialTag(Tutorial::FirstStep):
        pointAtPlay();
        return true;
    case tutorialTag(Tutorial::AvatarTiers):
        pointAtCharacter(Tutorial::TryPiggles, CHARA_PIGGLES);
        return true;
    case tutorialTag(Tutorial::TryPiggles):
        lendCharacter();
        pointAtPlay();
        return true;
    case tutorialTag(Tutorial::PointAtPlay):
        // Closing the hint at the button counts as pressing it, with all the checks of onPlay.
        onPlay();
        return true;
    default:
        return false;
    }
}

void CSelBoostScene::pointAtCharacter(Tutorial id, int chara) {
    const Vec2 focus = restingPointOfCell(chara);
    // The hand stands 150 to the left of the character, so only one right of the middle gets it.
    // Otherwise an empty point is passed.
    const bool hasRoomForHand = focus.x > SC_WIDTH_HALF;
    showTutorial(id, focus, hasRoomForHand ? focus + HAND_FROM_CHARACTER : Vec2{});
}

void CSelBoostScene::pointAtPlay() {
    showTutorial(Tutorial::PointAtPlay, playButtonPoint, playButtonPoint + HAND_FROM_PLAY * SC_DLG_SCALE,
                 true);
}

void CSelBoostScene::lendCharacter() {
    LCommon& state = gameState();
    state.tutorialSelBoost = true;
    state.tutorialSelBoost2 = true;
    bool& wasLent = state.received_free_powerup.at(animal_powerup_info[CHARA_PIGGLES].type);
    // exchange returns the old value: Piggles is selected only the first time, while the flag is
    // set in either case.
    if (!std::exchange(wasLent, true))
        selectedChara = CHARA_PIGGLES;
    refreshBoostInfo();
}
