/*
 * Decides which hut tutorial comes next and what its closing does. handleTutorials picks at most
 * one step from the flags in the game state. Closing that step sets its flag in onProcAfterClose,
 * which then starts a level, opens the chest, leaves the hut or schedules the next pick. The flags
 * link the steps, so the branches of the one method must match the cases of the other.
 */
#include "screens/hut/MushroomHut.h"

#include "screens/ScreenParts.h"
#include "state/GameState.h"

using namespace engine;

namespace {

constexpr int TICKETS_FOR_TUTORIAL = 3;
constexpr float NEXT_TUTORIAL_DELAY = 0.3f;
constexpr float RATE_PROMPT_DELAY = 0.7f;
constexpr Vec2 HAND_FROM_BUTTON{150, 0};
constexpr float SPOTLIGHT_SCALE = 0.7f;

} // namespace

void MushroomHut::handleTutorials() {
    LCommon& state = gameState();
    state.isHutTutoPending = false;
    // A player who was quicker than the tutorial is not interrupted.
    if (isLeaving() || chestMotion == ChestMotion::Opening)
        return;

    const bool canPlay = state.cntMushroomPlay > 0 && state.cntMushroomTicket >= TICKETS_FOR_TUTORIAL;
    // The win marks its chest for the tutorial in the save, so that a game ended before the player came here
    // still shows it.
    const bool hasTutorialChest = state.mushroomChests.at(0).tutorChest;
    // The first match wins. After a won tutorial chest, flag 5 set and 6 not set puts the hand on
    // the chest's button; once 6 and 7 are set too, the rate prompt can have its turn.
    if (state.tutoMushroom1 && !state.tutoMushroom3 && canPlay)
        pointAt(Tutorial::PointAtBronzeHut, "btnMushroomBronze");
    else if (hasTutorialChest && !state.tutoMushroom5)
        showTutorial(Tutorial::ChestWon);
    else if (state.tutoMushroom5 && !state.tutoMushroom6)
        pointAt(Tutorial::PointAtChest, "btnChestOpen_0");
    else if (state.tutoMushroom6 && !state.tutoMushroom7)
        showTutorial(Tutorial::HutPlays);
    else if (state.isMushroomLevelWon)
        scheduleOnce(&MushroomHut::showRatePopup, RATE_PROMPT_DELAY);
}

void MushroomHut::pointAt(Tutorial id, std::string_view buttonName) {
    const Vec2 focus = centerOn(*this, *layout->seek(buttonName));
    showTutorial(id, focus, focus + HAND_FROM_BUTTON, true, SPOTLIGHT_SCALE);
}

bool MushroomHut::onProcAfterClose(int buttonTag, int actionTag) {
    if (CBaseLayer::onProcAfterClose(buttonTag, actionTag))
        return true;
    LCommon& state = gameState();
    switch (buttonTag) {
    case tutorialTag(Tutorial::TicketSpinWon):
        state.tutoMushroom2 = true;
        state.isHutTutoPending = true;
        break;
    case tutorialTag(Tutorial::PointAtBronzeHut):
        state.tutoMushroom3 = true;
        // Set before the call, since a tap on the hut's button clears this flag and then calls the
        // same method.
        state.mushroomTutorialLevelFlag = true;
        onMushroomPlay(HUT_BRONZE);
        break;
    case tutorialTag(Tutorial::ChestWon):
        state.tutoMushroom5 = true;
        scheduleOnce(&MushroomHut::handleTutorials, NEXT_TUTORIAL_DELAY);
        break;
    case tutorialTag(Tutorial::PointAtChest):
        state.tutoMushroom6 = true;
        onOpenMushroomChest();
        break;
    case tutorialTag(Tutorial::HutPlays):
        state.tutoMushroom7 = true;
        returnToMap();
        break;
    case tutorialTag(Tutorial::ChestTiers):
        state.tutoMushroom8 = true;
        break;
    default:
        break;
    }
    // This holds for tags unknown here too: every tag ends up as handled.
    return true;
}

void MushroomHut::onPopupClosed(int popupId) {
    CBaseLayer::onPopupClosed(popupId);
    if (popupId != POPUP_CHEST_REWARD)
        return;
    // Until the last step of the chain is done, a closed reward leads on to the next step;
    // afterwards it goes straight to the map.
    if (gameState().tutoMushroom7)
        returnToMap();
    else
        scheduleOnce(&MushroomHut::handleTutorials, NEXT_TUTORIAL_DELAY);
}
