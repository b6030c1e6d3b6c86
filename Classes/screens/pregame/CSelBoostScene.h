#pragma once

#include "engine/ui/TableView.h"
#include "framework/CBaseLayer.h"
#include "state/Social.h"

/// The screen before a level: its name, the choice of a character, how friends did, and the Play button.
///
/// Play asks the host for the level's shots. The answer sends a heart to the button, and only when the game
/// screen opens is the level paid for. Each group of operations names the file that implements it.
class CSelBoostScene : public CBaseLayer, public engine::TableViewDataSource {
public:
    enum PreGameTag : int { TAG_STRIP_PREVIOUS = 172, TAG_STRIP_NEXT = 173, TAG_CHOOSE_CHARACTER = 177 };
    static constexpr int POPUP_TIERS = 22;

    // CSelBoostScene.cpp

    static engine::Ref<engine::Scene> scene();
    CSelBoostScene();

    void onEnter() override;
    void onExit() override;
    bool onProcAfterClose(int buttonTag, int actionTag) override;
    void onPopupClosed(int popupId) override;
    void onProcEvent(SceneEvent event, int value, const std::string& text) override;
    void onTimer() override;

    // TierDialog.cpp

    void purchaseSuccessed(const std::string& productId) override;

    // Champions.cpp

    int numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size tableCellSizeForIndex(engine::TableView& table, int index) override;
    engine::Ref<engine::Node> tableCellAtIndex(engine::TableView& table, int index) override;

private:
    enum class Phase { Choosing, AwaitingShots, Starting };

    // CSelBoostScene.cpp
    void onBack();
    void gotoHomeAfterDelay();
    void onMushroomHut();
    void onQuest() { showQuestDlg(); }
    /// Shows which character is selected.
    void refreshBoostInfo();

    // PreGameLayout.cpp
    void loadBackgroundAndAnims();
    void createButtons();
    void createHutButton(Widget& button);
    void createDialog();
    void runGameStartUIAnimation();
    void showHardLevelAnim();

    // PreGameTutorials.cpp
    /// The tutorial lets the player try a character that is still locked.
    static bool isLendingCharacter();
    void showLostLifeTutorial();
    void showTutorialWithDelay();
    bool onTutorialClosed(int buttonTag);
    void pointAtCharacter(Tutorial id, int chara);
    void pointAtPlay();
    void lendCharacter();

    // LevelStart.cpp
    /// The lives that this level costs.
    static int livesPerPlay();
    void onPlay();
    void onLevelShots(int shots);
    int getBoostFromList();
    void startPlayAnimationProc();
    void afterMoveHeart(engine::Node* heart);
    void startGame();

    // CharacterStrip.cpp
    static void loadCharacterSheets();
    static void unloadCharacterSheets();
    void initCharacterUI();
    void addCharacterCell(int chara);
    /// A tap on a character or on its lock.
    void onCharacterTap(int chara) { showUnlockCharacterDlg(chara); }
    void refreshCharacterScrollView();
    void refreshNextCharacter();
    void scrollStripBy(int pages);
    /// Brings the page that holds a character into view.
    void scrollStripTo(int chara, float seconds);
    /// Where on the screen a character stands once its page is in view and the dialog is at rest.
    engine::Vec2 restingPointOfCell(int chara) const;

    // TierDialog.cpp
    void showUnlockCharacterDlg(int chara);
    void refreshUnlockCharacterDlg(int chara);
    void onShowCharacter(int step);
    void onBoostInfoDescription();
    void onTierHelp();
    void chooseShownCharacter();
    void rentTier1();
    void selectCharacter(int chara);
    void refreshCharacters();
    void refreshRentTimes();

    // Champions.cpp
    void createFriendTableView();
    void onChallenge();
    void refreshChampions();
    void refreshFriendsBar();
    void refreshChallenge();
    void onFBConnect() { showFBFreeGiftDlg(); }
    void showFBFreeGiftDlg();

    Widget* mainDlg = nullptr;
    engine::ScrollView* strip = nullptr;
    Widget* friendsBar = nullptr;
    engine::Weak<Widget> tierDialog;
    engine::Weak<Widget> challengeDialog;

    Phase phase = Phase::Choosing;
    engine::Rect restingStrip;
    engine::Vec2 playButtonPoint;
    engine::Vec2 heartTarget;
    int selectedChara;
    /// The character in the tier dialog; it outlasts the dialog, whose buttons act once it has closed.
    int shownChara = 0;
    /// Best first.
    std::vector<tagFriendInfo> ranking;
};
