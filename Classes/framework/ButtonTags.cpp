/*
 * Carries a finished touch on a bound button through two stages, one before and one after the top
 * popup closes. The touch only records the button's two tags; a scheduled call then asks
 * onProcBeforeClose for leave, closes the popup and hands the same tags to onProcAfterClose. The
 * first stage suits work that may have to keep the popup open, the second suits work that opens
 * something new. The second stage offers the tag to four handlers in turn and stops at the first
 * that claims it.
 */
#include "app/AppShell.h"
#include "app/LStoreManager.h"
#include "framework/CBaseLayer.h"
#include "framework/StoreCredit.h"
#include "state/GameState.h"

using namespace engine;

void CBaseLayer::addButtonEvent(Widget* button, int buttonTag, int actionTag) {
    button->setTag(buttonTag);
    button->setActionTag(actionTag);
    button->setTouchEnabled(true);
    // The listener keeps a bare pointer to this layer, so a bound button must not receive touches
    // after the layer is gone.
    button->setTouchListener([this](Widget& sender, TouchEvent event) { onButtonEvent(sender, event); });
}

Widget* CBaseLayer::addButtonEvent(Node* parentNode, std::string_view buttonName, int buttonTag,
                                   int actionTag) {
    // The overload above uses the result at once, so a descendant of that name has to exist.
    Widget* button = parentNode->seek(buttonName);
    addButtonEvent(button, buttonTag, actionTag);
    return button;
}

void CBaseLayer::onButtonEvent(Widget& sender, TouchEvent event) {
    if (event != TouchEvent::Ended)
        return;
    // The scheduled method takes no arguments, so the press travels in these two fields. They hold
    // one press, the latest.
    lastTag = sender.getTag();
    lastActionTag = sender.getActionTag();
    // Closing the popup from here could release the button whose listener is still running, hence
    // the detour through the scheduler.
    scheduleOnce(&CBaseLayer::delayProcPopup);
}

void CBaseLayer::delayProcPopup() {
    // The test of `leaving` comes first, so a press still pending when the screen changes neither
    // buys nor opens anything.
    if (leaving || !onProcBeforeClose(lastTag, lastActionTag))
        return;
    // Closing comes before the second stage; a popup opened by onProcAfterClose would otherwise be
    // on top and be closed in place of the old one.
    closeTopPopup();
    onProcAfterClose(lastTag, lastActionTag);
}

// Returning false also skips the second stage. The purchase helpers return whether the item was
// paid for, so an unpaid press leaves the shop open.
bool CBaseLayer::onProcBeforeClose(int buttonTag, int actionTag) {
    switch (buttonTag) {
    case Tag::CloseMagicChest:
        return isChestRewardShown;
    case Tag::BuySmallPowerupPack:
    case Tag::BuyBigPowerupPack:
        return buyPowerupPack(actionTag, buttonTag == Tag::BuyBigPowerupPack);
    case Tag::BuyPermanentPowerup:
        // The action tag is a row of the table, and the product follows from the type in that row.
        // The store reports the outcome later through the delegate methods, so the popup closes
        // without waiting for it.
        LStoreManager::sharedInstance()->buyProduct(powerupProduct(animal_powerup_info.at(actionTag).type));
        return true;
    case Tag::RefillLives:
    case Tag::BuyInfiniteLives:
    case Tag::RaiseAndRefillLives:
    case Tag::RaiseMaxLives:
        return buyLivesOffer(buttonTag);
    case Tag::RefillTickets:
    case Tag::BuyInfiniteTickets:
    case Tag::RaiseAndRefillTickets:
        return buyTicketsOffer(buttonTag);
    case Tag::ToggleSound:
        toggleSound();
        return false;
    case Tag::ToggleNotifications:
        toggleNotifications();
        return false;
    case Tag::Redeem:
        redeemPromoCode();
        return true;
    case Tag::MailboxSelectAll:
        selectAllMailboxRows();
        return false;
    case Tag::MailboxSelectRow:
        readMailboxSelection();
        return false;
    // A popup opened at this stage lies on top when the method returns, so true would close the
    // new one, not the one that holds the button.
    case Tag::VipOverview:
        showVipOverviewDlg();
        return false;
    case Tag::VipBenefits:
        showVipBenefitDlg();
        return false;
    case Tag::GateAskFriends:
        if (gameState().isFBLoggedIn)
            AppShell::app->inviteFriendsGetSocial();
        else
            AppShell::app->connectFacebook();
        // True lets the same tag go on to afterSocialButton, which then shows the invite
        // incentive.
        return true;
    case Tag::CharacterGuide:
        showUnlockCharacterGuideDlg();
        return false;
    case Tag::InviteFriends:
        AppShell::app->inviteFriendsGetSocial();
        return true;
    default:
        // Tags without a case, Tag::Close among them, simply close the popup and go on to the
        // second stage.
        return true;
    }
}

bool CBaseLayer::onProcAfterClose(int buttonTag, int actionTag) {
    // The shop handler comes first and matches ranges of tags, so the tags of the other handlers
    // must lie outside the coin and spin pack ranges.
    return afterShopButton(buttonTag) || afterRewardButton(buttonTag, actionTag) ||
           afterSocialButton(buttonTag) || afterOtherButton(buttonTag);
}

bool CBaseLayer::afterShopButton(int buttonTag) {
    LStoreManager& store = *LStoreManager::sharedInstance();
    const int coinPack = buttonTag - Tag::CoinPackBase;
    const int spinPack = buttonTag - Tag::SpinPackBase;
    // Coin packs count from 1 and spin packs from 0. Tag::CoinPackBase + 3 buys BUY_MAGIC_IAPS[3],
    // while Tag::CoinPackBase itself is no coin pack and falls through to the later tests.
    if (coinPack >= 1 && coinPack < COIN_PACK_COUNT)
        store.buyProduct(BUY_MAGIC_IAPS[coinPack]);
    else if (spinPack >= 0 && spinPack < std::ssize(BUY_SPIN_CNT))
        buySpinPack(spinPack);
    else if (buttonTag == Tag::RestorePurchases)
        store.restore();
    else if (buttonTag == Tag::BuySaleOffer)
        store.buyProduct(gameState().curSaleOffer.iapId);
    else if (buttonTag == Tag::OpenCoinShop)
        showBuyMagic();
    else if (buttonTag == Tag::PuzzleToWheel)
        leavePuzzleForWheel();
    else if (buttonTag == Tag::BuyPuzzlePieces)
        buyPuzzlePieces();
    else if (buttonTag == Tag::GateUnlockWithCoins)
        unlockGateWithCoins();
    else
        return false;
    return true;
}

bool CBaseLayer::afterRewardButton(int buttonTag, int actionTag) {
    switch (buttonTag) {
    case Tag::CollectNotificationReward:
        collectLocalNotifReward(actionTag);
        return true;
    case Tag::VideoToWheel:
        goToSpinWheel();
        return true;
    case Tag::PlayVideo:
        AppShell::app->showRV();
        return true;
    case Tag::MagicChest:
        onMagicChestButton();
        return true;
    // Here the action tag is the quest's slot; for the notification reward above it is a row.
    case DIALOG_TAG_EXCHANGE_QUEST_YES:
        exchangeQuest(actionTag);
        return true;
    case DIALOG_TAG_OPEN_CHEST_YES:
        openMagicChestEarly();
        return true;
    default:
        return false;
    }
}

bool CBaseLayer::afterSocialButton(int buttonTag) {
    switch (buttonTag) {
    case Tag::CloseGifting:
        isGiftingPopupShown = false;
        return true;
    case Tag::CloseSecondGifting:
        isGiftingPopup2Shown = false;
        return true;
    case Tag::OpenInviteIncentive:
    case Tag::GateAskFriends:
        showIncentiveInvite();
        return true;
    case Tag::AskFriendsForLives:
        showMessageBoxDlg(MAILBOX_ASK_FOR_LIVES);
        return true;
    case Tag::MailboxAccept:
        acceptMailbox();
        return true;
    case Tag::MailboxSocial:
        onMailboxSocialButton();
        return true;
    case Tag::RestartAfterLogin:
        beginRestartAfterFbLogin();
        return true;
    case Tag::SocialConnect:
        FBConnect();
        return true;
    default:
        return false;
    }
}

bool CBaseLayer::afterOtherButton(int buttonTag) {
    switch (buttonTag) {
    case Tag::Leaderboard:
        AppShell::app->showLeaderboard();
        return true;
    case tutorialTag(Tutorial::RateApp):
        AppShell::app->showRateApp();
        return true;
    case Tag::Dismiss:
    case Tag::SettingsDone:
    case Tag::Acknowledge:
    // The popup has already closed, so nothing is left to do; true tells an overriding screen that
    // the tag is taken.
    case DIALOG_TAG_OPEN_CHEST_NO:
        return true;
    default:
        return false;
    }
}
