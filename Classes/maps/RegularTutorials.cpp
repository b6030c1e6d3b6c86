// The tutorials that lead a new player from the regular map into the first levels and features.

#include "engine/ui/ScrollView.h"
#include "maps/CLevelSelect.h"
#include "state/GameState.h"

using namespace engine;

namespace {

/// Reaching this level earns the second round of hints.
constexpr int ENCOURAGED_LEVEL = 2;
constexpr int LOGIN_BONUS_DAYS = 3;
constexpr Vec2 HAND_TO_THE_RIGHT{100, 50};

} // namespace

// Shows at most one tutorial per call, and the order of the branches is their priority. A later
// hint has to wait until the conditions above it no longer hold.
void CLevelSelect::handleTutorials() {
    LCommon& state = gameState();
    const auto placeOf = [this](std::string_view button) { return guiPane->seek(button)->getPosition(); };
    // With the trigger set, a count of 2 still holds the daily spin hint back, while a count of 3
    // lets it through.
    const bool isLoginBonusDue = state.isTriggerDailyBonus && state.cntCharaLoginBonus < LOGIN_BONUS_DAYS;

    // Unlike the level hints, this branch does not mark itself as seen. onProcAfterClose sets
    // tutoMushroom1 when the tutorial is closed, so until then the hut keeps its place at the head
    // of the chain.
    if (state.tutoMushroomUnlocked && !state.tutoMushroom1 && SUPPORT_MUSHROOM_HUT) {
        const Vec2 hut = placeOf("btnMushroomMap");
        showTutorial(Tutorial::PointAtHut, hut, hut - Vec2{130, 0});
    } else if (!state.tutorialLevelSel1) {
        state.tutorialLevelSel1 = true;
        showTutorial(Tutorial::Welcome);
    } else if (!state.tutorialLevelSel2 && state.nMaxLevel == ENCOURAGED_LEVEL) {
        // The level must match exactly: a player who is already at level 3 is not shown this hint
        // any more.
        state.tutorialLevelSel2 = true;
        pointAtNextLevel(Tutorial::DoingGreat);
    } else if (state.nBMTutoState == BOSS_TUTORIAL_DUE) {
        const Vec2 battle = placeOf("btnBattleMode");
        showTutorial(Tutorial::BossBattles, battle, battle + HAND_TO_THE_RIGHT, true);
    } else if (!isLoginBonusDue && !state.tutorialDailySpin) {
        state.tutorialDailySpin = true;
        const Vec2 wheel = placeOf("btn_daily_spin");
        showTutorial(Tutorial::DailySpin, wheel, wheel - Vec2{100, 0});
    }
}

void CLevelSelect::pointAtNextLevel(Tutorial id) {
    // Level positions belong to the scrolled map, so the pane's offset is added to find where the
    // level appears now. A level at (300, 1000) with an offset of (0, -700) is pointed at in (300,
    // 300), with the hand at (400, 350).
    const Vec2 level = positionOf(gameState().nMaxLevel) + dragPane->getOffset();
    showTutorial(id, level, level + HAND_TO_THE_RIGHT, true);
}

bool CLevelSelect::onProcAfterClose(int buttonTag, int actionTag) {
    // The base class goes first, and a tag that it handles never reaches the switch.
    if (MapScreen::onProcAfterClose(buttonTag, actionTag))
        return true;
    switch (buttonTag) {
    case tutorialTag(Tutorial::Welcome):
    case tutorialTag(Tutorial::AboutAvatars):
    case tutorialTag(Tutorial::FirstStep):
        // Closing the tutorial acts like a tap on the level's button.
        onClicked(config.tags.firstLevel);
        return true;
    case tutorialTag(Tutorial::DoingGreat):
        // Chains a second hint about the same level, since nMaxLevel has not changed in between.
        pointAtNextLevel(Tutorial::NextChallenge);
        return true;
    case tutorialTag(Tutorial::DailySpin):
    case tutorialTag(Tutorial::DailySpinReminder):
        goToSpinWheel();
        return true;
    case tutorialTag(Tutorial::BossBattles):
        onClicked(config.tags.firstLevel + BOSS_LEVEL_SLOT);
        return true;
    case tutorialTag(Tutorial::PointAtHut):
        gameState().tutoMushroom1 = true;
        changeScreen(ScreenId::Hut);
        return true;
    default:
        return false;
    }
}
