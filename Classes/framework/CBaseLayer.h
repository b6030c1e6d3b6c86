#pragma once

#include "app/LPurchaseDelegate.h"
#include "app/SceneEvent.h"
#include "engine/ui/Widget.h"
#include "framework/PopupIds.h"
#include "framework/Screens.h"
#include "framework/Tags.h"
#include "framework/TutorialIds.h"
#include "state/DialogTable.h"

#include <deque>

namespace engine {
class Label;
}
struct tagChestDropItem;
struct tagQuest;

/// The base of every screen: three fixed layers, a stack of modal popups, the one-second timer, music, and
/// the dialogs that all screens share. Each group of operations names the file that implements it.
///
/// A button bound with `addButtonEvent` is handled on the frame after its touch ends: if `onProcBeforeClose`
/// agrees, the top popup closes and `onProcAfterClose` acts. A screen overrides the hooks for its own tags,
/// popups and events, and passes the rest on to this class.
class CBaseLayer : public engine::Scene, public LPurchaseDelegate, public SceneEventHandler {
public:
    using Widget = engine::Widget;
    using WidgetRef = engine::Ref<engine::Widget>;

    static constexpr float SCREEN_FADE_SECONDS = 1;
    /// How dark the first popup makes the screen behind it.
    static constexpr int DARK_TINT = 200;
    static constexpr int LIGHT_TINT = 100;

    /// The music that is playing; empty when there is none.
    static inline std::string curBGMName;

    /// Makes the new screen the store's delegate.
    CBaseLayer();

    // The hooks. CBaseLayer.cpp and ButtonTags.cpp

    void onEnter() override;
    void onExit() override;
    /// False keeps the top popup open and ends the matter.
    virtual bool onProcBeforeClose(int tag, int actionTag);
    /// True when the tag was handled. An override asks this class first.
    virtual bool onProcAfterClose(int tag, int actionTag);
    virtual void onPopupClosed(int popupId);
    void onProcEvent(SceneEvent event, int value, const std::string& text) override;
    /// A `CTutoLayer` was dismissed.
    virtual void tutorialTapped() {}
    /// Rewrites the action bar's counters.
    virtual void refreshInfo();
    /// A character's puzzle was completed with coins.
    virtual void refreshSelectChara() {}
    /// Once a second, after the state's countdowns have moved on.
    virtual void onTimer() {}
    /// Spins were bought; the wheel updates its free-spin countdown.
    virtual void showNoEnoughSpin() {}
    /// The host has not answered what the busy indicator waited for, and the indicator has gone. A screen
    /// that moves on when the answer comes stops waiting for it here.
    virtual void onHostSilent() {}

    // The screen. CBaseLayer.cpp

    /// Stores a SceneId and reports it to the host.
    void setSceneID(int id);
    int getSceneID() const { return sceneId; }
    /// Builds that screen and fades to it through white. A screen leaves once: later calls do nothing and
    /// return false, and from then on its buttons' tags are ignored.
    bool changeScreen(ScreenId next, float fadeSeconds = SCREEN_FADE_SECONDS);
    bool isLeaving() const { return leaving; }
    /// Changes to the spin wheel, which will come back here. On the wheel itself it does nothing.
    void goToSpinWheel();
    void sendItemPurchasedEvent(const std::string& item, int count, int coins);
    void sendItemsWonEvent(const std::string& source, const std::string& item, int count);

    // Sound.cpp. Nothing plays while the sound option is off.

    /// The music that starts when the screen enters the stage.
    void setBGMName(const std::string& file) { bgmName = file; }
    /// Never restarts the track that is playing.
    static void playBGM(const std::string& name, float volume, bool loop);
    static void stopBgm();
    /// Stops all other effects first.
    static void playEffect(const std::string& file, bool loop);
    /// Plays over the other effects.
    static void playEffect(const std::string& file, float volume);

    // Popups.cpp

    /// Only the first popup on the stack is tinted.
    void showPopup(const WidgetRef& content, int popupId, engine::Color tint = engine::BLACK,
                   int tintOpacity = DARK_TINT);
    /// Binds `closeButton`, unless it is null, to `Tag::Close`.
    void showPopup(const WidgetRef& content, Widget* closeButton, int popupId,
                   engine::Color tint = engine::BLACK, int tintOpacity = DARK_TINT);
    /// False when no popup is open. Whoever holds a `Ref` to the content may show it again.
    bool closeTopPopup();
    /// The full-screen holder of the top popup, whose tag is the popup's id; null when none is open.
    Widget* topPopupWidget() const;
    /// Top first.
    std::vector<int> popupIds() const;
    void addButtonEvent(Widget* button, int tag, int actionTag = 0);
    /// Binds the descendant of that name, and returns it.
    Widget* addButtonEvent(engine::Node* parentNode, std::string_view buttonName, int tag, int actionTag = 0);
    void onButtonEvent(Widget& sender, engine::TouchEvent event);
    /// The busy indicator, which blocks touches, comes and goes 0.01 s later. If it is still up after a
    /// while, it goes by itself and `onHostSilent` runs.
    void showIndicator();
    void hideIndicator();
    /// Hides it at once.
    void hideIndicatorProc();
    /// Tells the player that what the game needed did not arrive.
    static void showGameDataWarning();

    // ActionBar.cpp

    void createActionBar();
    /// The bar of the maps.
    void createActionBar1();
    void buySpin() { goToSpinWheel(); }
    void buyMagic() { showBuyMagic(); }
    void buyLive() { showLivesShopDlg(); }
    void buyTicket() { showTicketsShopDlg(); }

    // Tutorials.cpp

    /// Clears `isScreenActive` and closes every popup.
    void beforeShowTutorial();
    /// A `CTutoLayer` with the small spotlight, after `beforeShowTutorial`.
    void showTutorial(const std::string& textKey, engine::Vec2 point, int boxKind);
    /// One with the big spotlight, above the open popups.
    void showTutorial1(const std::string& textKey, engine::Vec2 point, int boxKind);
    /// A tutorial popup. A `focus` coordinate of 0 is the middle of the screen; a `hand` at zero is not
    /// shown. The hand points right, or left when flipped.
    void showTutorial(Tutorial id, engine::Vec2 focus = {}, engine::Vec2 hand = {}, bool flipHand = false,
                      float focusScale = 1);
    /// Pushes an untinted popup whose id is `tag`.
    void showPopupForTutorial(const WidgetRef& content, bool tapAnywhere, int tag);
    /// One time in three, and a few times a run at most, asks the player to rate the game.
    void showRatePopup();

    // Settings and messages. Under dialogs/, as are the groups below.

    void showSettings();
    void updateSettingInfo();
    void onSettingTapShoot();
    void onSettingAimShoot();
    /// `param` becomes the action tag of the dialog's buttons.
    void showDialog(MessageDialog row, int param = 0);

    // The shops.

    /// Spends the coins and returns true, or opens the out-of-coins popup and returns false.
    bool trySpendCoins(int price);
    void showNoEnoughMagic();
    void showBuyMagic();
    /// Sells daily spins for 0, and ticket spins otherwise.
    void showBuySpin(int spinType);
    /// `row` is one of animal_powerup_info.
    void showBuyPowerup(int row);
    void showLivesShopDlg();
    void updateLivesShopContent();
    void showTicketsShopDlg();
    void updateTicketsShopContent();
    void showPuzzleInfo(int chara, int pieces);
    void showUnlockCharacterGuideDlg();
    /// Starts the countdown of the gate at that level and shows it; nothing where there is no gate.
    void showUnlockLevelPopup(int level);
    void updateUnlockLevelTimer();

    // The store, sales and VIP.

    void purchaseSuccessed(const std::string& productId) override;
    void purchaseFailed(const std::string& productId, const std::string& message) override;
    void purchaseCancel(const std::string& productId, const std::string& message) override;
    void restoreSuccessed(const std::vector<std::string>& productIds) override;
    void restoreFailed(const std::string& message) override;
    /// Once per saved game.
    void showSpecialSaleDialog();
    void showSalesDialog();
    void showVipOverviewDlg();
    void showVipBenefitDlg();

    // Quests, the magic chest and other rewards.

    void showQuestDlg();
    /// Fills the quests dialog, if it is open.
    void showQuest();
    /// Updates the badge on the bar's quest button.
    void refreshQuestsNotif();
    void showMagicChestDropDlg();
    void showTVDialog(bool watched);
    /// `row` is one of scheduled_local_notification_list.
    void showLocalNotifAlert(int row);
    static void runStarGlowAnimation(engine::Node* node);

    // Friends, the mailbox and the jackpot.

    /// Logs in to the social network, or out of it.
    void FBConnect();
    void showFbSuccessDlg();
    void showIncentiveInvite();
    /// `mode` is a MailboxMode.
    void showMessageBoxDlg(int mode);
    void showGiftingPopup(const WidgetRef& popup, std::string_view closeButtonName, bool second);
    void refreshFBFriendPhoto();
    /// Fills the standings on the regular map.
    void refreshJackpotScoreUpdate();
    /// Reports the best score of the current level, or of the one before if it has none.
    static void updateJackpotScore();

    enum MailboxMode : int { MAILBOX_ASK_FOR_LIVES, MAILBOX_MESSAGES, MAILBOX_EMPTY };

    const int actionBarHeight;
    engine::Layer* const rootLayer;
    engine::Layer* const actionBarLayer; ///< At z 20 of `rootLayer`.
    engine::Layer* const popupLayer;     ///< At z 30.
    engine::Layer* const indicatorLayer; ///< At z 40.

protected:
    int sceneId = SCENE_NONE;
    std::string bgmName;
    /// Cleared by `beforeShowTutorial`; the game screen's clock stands while it is false.
    bool isScreenActive = false;
    /// Top first.
    std::deque<WidgetRef> popupStack;

    engine::Weak<Widget> actionBar;
    engine::Weak<Widget> settingsDialog;
    engine::Weak<Widget> charaGuideDialog;
    engine::Weak<Widget> powerupShopDialog;
    engine::Weak<Widget> livesShopDialog;
    engine::Weak<Widget> ticketsShopDialog;
    engine::Weak<Widget> unlockLevelDialog;
    engine::Weak<Widget> questDialog;
    engine::Weak<Widget> magicChestDialog;
    engine::Weak<Widget> chestPrizeItem;
    engine::Weak<Widget> mailboxDialog;

    int puzzleChara = 0;
    int chestDropIndex = -1;
    bool isChestRewardShown = false;
    int messageBoxMode = MAILBOX_ASK_FOR_LIVES;
    bool isMessageBoxShown = false;
    /// While it is set, the map opens the mailbox when the list of gifts arrives.
    bool isInviteAfterMailbox = false;
    bool isGiftingPopupShown = false;
    bool isGiftingPopup2Shown = false;

private:
    void onOneSecTimer();
    void onLoginChanged();
    void onLocalNotificationOpened(int kind);
    void playScreenMusic() const;
    void delayProcPopup();
    bool afterShopButton(int tag);
    bool afterRewardButton(int tag, int actionTag);
    bool afterSocialButton(int tag);
    bool afterOtherButton(int tag);
    void pushPopup(const WidgetRef& holder, const WidgetRef& content, int popupId);
    void closePopup(WidgetRef holder);
    void applyIndicator();
    void giveUpWaiting();
    void buildActionBar(std::string_view layoutFile);
    void showTutorialOverlay(const std::string& textKey, engine::Vec2 point, int boxKind, bool big);

    // What the shared dialogs' buttons do, each beside its dialog. A purchase tells whether it was paid for.
    void toggleSound();
    void toggleNotifications();
    void redeemPromoCode();
    void buySpinPack(int pack);
    bool buyPowerupPack(int row, bool big);
    bool buyLivesOffer(int tag);
    bool buyTicketsOffer(int tag);
    void leavePuzzleForWheel();
    void buyPuzzlePieces();
    void unlockGateWithCoins();

    void onQuestItemEvent(int slot);
    void afterMoveQuestItem(int slot);
    void onQuestItemRefresh(int slot);
    void exchangeQuest(int slot);
    void onMagicChestButton();
    void openMagicChestEarly();
    void onOpenMagicChestBox();
    void showMCRItemDescription(engine::Label* label, const tagChestDropItem& drop);
    void rewardMagicChestItem(const tagChestDropItem& drop);
    void onClickPrizeItem(int row);
    void collectLocalNotifReward(int row);
    void beginRestartAfterFbLogin();
    void restartGameAfterFbLogin();
    void selectAllMailboxRows();
    void readMailboxSelection();
    void acceptMailbox();
    void onMailboxSocialButton();

    int gateLevel = 0;
    int lastTag = 0;
    int lastActionTag = 0;
    bool leaving = false;
    bool isIndicatorWanted = false;
};
