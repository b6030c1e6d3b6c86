/*
 * Answers dialog buttons in two steps and reacts when a popup goes away. The before-close step
 * decides whether a press may go through: it refuses, or serves the press itself and leaves the
 * dialog up. What it lets through is carried out in the after-close step, so a payment is settled
 * before its effect, as with the golden pass. Tags that neither switch knows go to the base class
 * or the tutorials.
 */
#include "game/screen/CBubbleGame.h"

#include "app/AppShell.h"
#include "framework/StoreCredit.h"
#include "game/screen/GameTags.h"
#include "state/GameState.h"

using namespace engine;

bool CBubbleGame::onProcBeforeClose(int buttonTag, int actionTag) {
    switch (buttonTag) {
    case GameTag::UseGoldenPass:
        return payForGoldenPass();
    case GameTag::BuyExtraShots:
        return canAffordExtraShots(actionTag);
    case GameTag::GetCoins:
        showBuyMagic();
        return false;
    case GameTag::BuyBoost:
        // A purchase counts only while the boost shop is up; onPopupClosed clears the pointer.
        if (shopDialog)
            buyBoost(actionTag);
        return false;
    case GameTag::Next:
        // Only regular maps have gates. After level index 7, for instance, index 8 must be
        // unlocked; if it isn't, the unlock popup opens over the result, which stays.
        if (mapMode != MapMode::Regular || gameState().checkLevelUnlocked(levelIndex + 1))
            return true;
        showUnlockLevelPopup(levelIndex + 1);
        return false;
    case GameTag::AskToRestart:
    case GameTag::AskToExit:
    case GameTag::Restart:
    case GameTag::Exit:
        // Once the board has ended, leaving or restarting through these buttons would bypass the
        // result, so the press is refused.
        return !isDecided();
    case GameTag::Share:
        showWinSocialShare();
        return false;
    case GameTag::ShareToFeed:
        shareToFeed();
        return false;
    case GameTag::ShareByMessage:
        AppShell::app->shareLevelCompleteToTW(getScore());
        return false;
    default:
        return CBaseLayer::onProcBeforeClose(buttonTag, actionTag);
    }
}

bool CBubbleGame::onProcAfterClose(int buttonTag, int actionTag) {
    if (CBaseLayer::onProcAfterClose(buttonTag, actionTag)) {
        // Paying at a gate closes the result dialog as well, whose Next led there.
        if (buttonTag == Tag::GateUnlockWithCoins && popupStack.empty())
            onNext();
        return true;
    }
    switch (buttonTag) {
    case GameTag::UseGoldenPass:
        skipLevel();
        break;
    case GameTag::AcceptLoss:
        gameEnd();
        break;
    case GameTag::BuyExtraShots:
        onOutLivePlay(actionTag);
        break;
    case GameTag::OfferGoldenPass:
        showGoldenPass();
        break;
    case GameTag::Next:
        onNext();
        break;
    case GameTag::Home:
        onHome();
        break;
    case GameTag::Retry:
    case GameTag::AskToRestart:
        onRetry();
        break;
    case GameTag::AskToExit:
        showExitLevel(true);
        break;
    case GameTag::Exit:
        exitLevel();
        break;
    case GameTag::Restart:
        restartLevel();
        break;
    // This button turns the screen back on itself; for the pause popup, onPopupClosed does so
    // whichever button closed it.
    case GameTag::KeepPlaying:
        isScreenActive = true;
        break;
    case GameTag::Resume:
        playScreenMusic();
        break;
    case GameTag::Settings:
        showSettings();
        break;
    case GameTag::MoreGames:
        AppShell::app->showMoreApps();
        break;
    case Tag::CharacterGuidePurchase:
        rentCharacters();
        break;
    default:
        return onTutorialAnswered(buttonTag);
    }
    return true;
}

void CBubbleGame::onPopupClosed(int popupId) {
    CBaseLayer::onPopupClosed(popupId);
    switch (popupId) {
    case tutorialTag(Tutorial::ClearBoard):
        showTutorialAtNextBubble(Tutorial::SwitchBubbles, 30);
        break;
    case GamePopup::ExtraShots:
        stopBgm();
        break;
    case GamePopup::BuyBoost:
        shopDialog = nullptr;
        break;
    case GamePopup::Pause:
        isScreenActive = true;
        break;
    case GamePopup::BossTargets:
        beginPlay();
        break;
    // The game state goes back to the regular map before onHome runs; this screen's own mapMode is
    // const and still says boss battle.
    case GamePopup::BossResult:
        gameState().mapMode = MapMode::Regular;
        onHome();
        break;
    default:
        break;
    }
}

/// The first tier of characters, for a week.
void CBubbleGame::rentCharacters() {
    LCommon& state = gameState();
    if (state.magicCount <= UNLOCK_CHARA_TIER1_COIN) {
        showBuyMagic();
        return;
    }
    state.spendMagicCount(UNLOCK_CHARA_TIER1_COIN);
    addWeekOfRent(state);
    // Saving comes last so that it covers both the payment and the rent.
    state.saveState();
}
