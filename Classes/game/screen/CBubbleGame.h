#pragma once

#include "engine/ui/TableView.h"
#include "framework/CBaseLayer.h"
#include "framework/CCharacter.h"
#include "game/board/CBubbleLayer.h"
#include "game/screen/GoalWatch.h"
#include "game/screen/Settlement.h"
#include "state/Bosses.h"
#include "state/Rewards.h"

/// The screen that plays one level. The board has the rules; this is all around it: the shooter queue, the
/// avatar, the score, boosts, the offers after a loss and the result. The board reports through
/// `BoardListener`. Each group of operations names the file that implements it.
class CBubbleGame : public CBaseLayer, public BoardListener, public engine::TableViewDataSource {
public:
    /// Plays the current level of the current map, which must be in its table.
    static engine::Ref<engine::Scene> scene();
    CBubbleGame();

    CBubbleLayer& getBoard() const { return *bubbleLayer; }
    int getScore() const { return static_cast<int>(score); }
    bool isWon() const { return isGameWon; }
    /// The launcher, on the screen.
    engine::Vec2 getStartPos() const { return startPos; }
    /// The bubbles that wait behind the launcher's, the nearest first.
    std::vector<CBubble*> getWaitingBubbles() const;
    /// A touch on the board would fire now.
    bool isReadyToShoot() const;

    // Resources.cpp
    /// Loads the animations that every level needs, unless they are loaded already.
    static void loadSharedArt();

    // CBubbleGame.cpp
    void onEnter() override;
    void onExit() override;
    void onTimer() override;

    // GameEvents.cpp
    void procGameEvent(GameEvent event, int value = 0, float amount = 0) override;
    void onProcEvent(SceneEvent event, int value, const std::string& text) override;
    void onShotLaunched() override;
    void onShotLanded(bool bounced) override;
    void onBubblePopped(const Piece& bubble) override { goalWatch.bubblePopped(bubble); }
    void onBeeTurned(bool clockwise) override { goalWatch.beeTurned(clockwise); }
    void onBeeTurnEnded() override { goalWatch.beeTurnEnded(*bubbleLayer, score); }
    void onRainBegins() override { goalWatch.rainBegins(*bubbleLayer, score); }
    float getMultiplier() const override { return multiplier; }
    void setMultiplier(float value) override {
        multiplier = value;
        goalWatch.multiplierChanged(value);
    }

    // GameButtons.cpp
    bool onProcBeforeClose(int buttonTag, int actionTag) override;
    bool onProcAfterClose(int buttonTag, int actionTag) override;
    void onPopupClosed(int popupId) override;

    // ShooterQueue.cpp
    void initGame() override;
    CBubble* getCurrentBubble() const override { return currentBubble; }
    engine::Ref<CBubble> takeCurrentBubble() override;
    engine::Ref<CBubble> takeWaitingBubble() override;
    void rollbackCurBubble(BubbleType type, BubbleColor shade) override;
    void setQueueVisible(bool shown) override { queueLayer->setVisible(shown); }

    // Boosts.cpp
    /// `byPlayer` is false for one that comes free with the level.
    void useBoost(int type, bool byPlayer = true);
    bool isSniperActive() const override { return boostActive[BOOST_SNIPER]; }

    // Hud.cpp
    void setRemainBubbles(int count) override;
    void beginZombiePenalty(float shakeSeconds) override;
    void endZombiePenalty() override;
    void animateMultiplier() override;

    // PlayEffects.cpp
    engine::Node* animSaveFriend(engine::Vec2 point, int index, float wait) override;
    void animSaveBee(CBubble* bee, int index, float wait) override;
    void animSaveBonusItem(Bonus item, engine::Vec2 point, float wait) override;
    void animateZombieDecreaseNumAnim(engine::Vec2 point) override;

    // PlayTutorials.cpp
    void noticeCanShoot() override;
    void withdrawCanShootNotice() override { --shootNoticeCount; }
    void resetCanShootNotices() override { shootNoticeCount = 0; }
    void afterCameraScreen() override { shootNoticeCount = 0; }
    void tutorialTapped() override { isScreenActive = true; }

    // LevelEnd.cpp
    void willEnterBackground() override;

    // BossPanel.cpp
    int numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size tableCellSizeForIndex(engine::TableView& table, int index) override;
    engine::Ref<engine::Node> tableCellAtIndex(engine::TableView& table, int index) override;

private:
    /// A place in the shooter queue. It is empty while its bubble is on the way there.
    using Slot = engine::Ref<CBubble>;
    /// Takes in a bubble that has rolled to its place.
    using Arrival = void (CBubbleGame::*)(CBubble*);

    // CBubbleGame.cpp
    bool isBossBattle() const { return mapMode == MapMode::BossBattle; }
    bool isHutLevel() const { return mapMode == MapMode::MushroomHut; }
    /// Won or lost, though a loss may yet be bought off.
    bool isDecided() const { return bubbleLayer->gameState == BoardState::Ended; }
    void startGame();
    void beginPlay();
    void countAttempt();
    void abandonUnusableLevel();
    int levelTimeSec() const;
    void playScreenMusic();
    void closeAllPopups();

    // Resources.cpp
    void preload();
    void onBeforeExitGame();

    // GameEvents.cpp
    void launchBubble();
    void launchBubbleWithDelay();
    void onShotResolved();
    void onShotsChanged(int left);
    void endPlay(bool won);
    void onLevelWon();
    void onLevelLost();
    void scheduleCharacterAnimation(CharaAnimation animation, float wait);
    void runCharacterAnimation();

    // GameButtons.cpp
    void rentCharacters();

    // ShooterQueue.cpp
    std::vector<Slot*> slotsInUse();
    void fillSlot(Slot& slot, engine::Ref<CBubble> bubble = nullptr);
    void refillQueue();
    engine::Vec2 placeOf(const Slot& slot) const;
    float scaleOf(const Slot& slot) const;
    void sendNextBubble();
    void advance(Slot& from, Slot& to);
    Arrival arrivalAt(const Slot& slot) const;
    void setCurrentBubble(CBubble* bubble);
    void setCurrentBubbleBySwitch(CBubble* bubble);
    void setCandiBubble(CBubble* bubble);
    void setNextBubble(CBubble* bubble);
    void setForesight1Bubble(CBubble* bubble);
    void prepareNextBubble();
    void addSwitchArea(std::string_view areaName, engine::Rect area, std::function<void()> onTap);
    void addSwitchAreas();
    void switchBubble() { animSwitchBubble(nextBubble); }
    void switchExtraBubble() { animSwitchBubble(candiBubble); }
    void animSwitchBubble(Slot& chosen);
    void equipOverload();
    void equipForesight();

    // Boosts.cpp
    void initPowerupsUse();
    void switchOnForFree(int type);
    bool canUseBoost(int type) const;
    void applyBoost(int type);
    void startCameraScreen();
    void undoMove();
    void renewQueue();
    void onSelectAnimalPowerup(int row);
    void onPowerupsBought();
    void useOwnedPowerup(int row);
    /// Uses the power-up of that row as a press would, from the stock.
    void usePowerupOfRow(int row);
    void onBoost(int type);

    // BoostButtons.cpp
    void refreshAnimalPowerups();
    void refreshAnimalPowerup(int button);
    void refreshNormalPowerups();
    void refreshBoostButtons();
    void refreshRecallCountdown();
    void showBuyBoost(int type);
    void buyBoost(int type);

    // Hud.cpp
    void buildLauncher();
    void initUI();
    void loadHud();
    void addSideWalls();
    void updateScore();
    void updateStars();
    int starsForScore(int points) const;
    void updateMultiplier();
    void kickLeg();

    // Banners.cpp
    engine::Sprite* addAnimationObj(std::string_view picture, float pictureScale, engine::Vec2 start);
    void blockTouches();
    void unblockTouches();
    void startReadyGo();
    void afterReadyGo();
    void startAnimeLeft10Bubbles();
    void afterAnimLeft10Bubbles() { unblockTouches(); }

    // PlayEffects.cpp
    void showGameMessage();
    void animateScore(engine::Vec2 point, int points);
    void jumpToSafety(engine::Node& creature, int index, float wait, int points);
    void animeSavedFriendOrBee(engine::Node& creature, int points);
    void showAnimation(std::string_view armatureName, float armatureScale);
    void cbAnimationComplete(engine::Node& armature, const std::string& movement);

    // PlayTutorials.cpp
    void noticeTutoEvent();
    void showTutorialAtNextBubble(Tutorial id, float above);
    bool onTutorialAnswered(int buttonTag);

    // LevelEnd.cpp
    void processFor3Stars();
    void startFireworkAnimation();
    void showFireworks();
    void startBeeAnimation();
    void playFireCracker();
    void settleOutcome();
    void gameEnd();
    LevelReport makeReport() const;
    /// Marks the level goals that a won level met, before the result is saved.
    void judgeLevelGoals() const;
    void showBubbleAnalysis();

    // LossOffers.cpp
    void gameFailed();
    void showOutLive();
    bool canAffordExtraShots(int option);
    void onOutLivePlay(int option);
    void showGoldenPass();
    bool payForGoldenPass();
    void skipLevel();

    // RewardChests.cpp
    void showFreeChestAfterFail();
    void onSelectFreeChest(Widget& chest);
    void showFreeChestDescription();
    void hideFreeChest();
    void rewardFreeChestItem();
    void showBattleModeWinDlg();
    void onOpenBMRewardBox(Widget& box);
    void showBMRewardDescription(engine::Label& label) const;
    void rewardBattleModeItem();

    // PauseDialog.cpp
    void onPauseGame();
    void showExitLevel(bool exit);
    void exitLevel();
    void restartLevel();

    // ResultDialog.cpp
    void showWinPopup();
    void placeResultPanel(engine::Node& panel) const;
    bool showsNextButton() const;
    void setUpResultButtons();
    Widget* resultStar(int star) const;
    void showResultRewards();
    void showCharacterProgress();
    void showWinners();
    void showTrappedFriends();
    void animateResultEntrance();
    void onStarClick(int star);
    void showWinSocialShare();
    void shareToFeed();

    // ScoreCount.cpp
    void startScoreCount();
    void gameEndCountScore();
    void animateGameEndCountScore();
    void showCountedScore(int points);
    void playStarSfx();
    void stopScoreCount();
    bool isScoreCounted() const;
    bool isHutTutorialDue() const;
    bool isBossTutorialDue() const;
    static bool isInviteDue();
    void showOffersAfterWin();

    // BossPanel.cpp
    void initBMTargetPanel();
    void updateBMTargetPanel();
    void showBMTargetPopup();
    void showFighters(bool playerBeaten, bool bossBeaten);
    void runBattleModeCharaAnimation();

    // Leaving.cpp
    void onHome();
    void gotoHomeAfterDelay();
    void onRetry();
    void onNext();
    void moveSelBoostSceneProc();
    /// A next level that does not come is treated as a missing one.
    void onHostSilent() override {
        if (isAwaitingNextLevel)
            moveSelBoostSceneProc();
    }
    void leaveFor(ScreenId next, float fadeSeconds = SCREEN_FADE_SECONDS);

    const MapMode mapMode;
    /// In the level table of the map.
    const int levelIndex;
    /// The lives that the start of this level took.
    const int livesTaken;
    const engine::Vec2 startPos;

    /// Keeps the action-bar layer, and the board in it, once `onHome` has taken it off the screen.
    const engine::Ref<engine::Node> playLayer{actionBarLayer};
    CBubbleLayer* bubbleLayer = nullptr;
    engine::Node* shooterLayer = nullptr;
    /// The part of the shooter layer that hides while the board scrolls.
    engine::Node* queueLayer = nullptr;
    CCharacter* character = nullptr;
    engine::Sprite* leg = nullptr;
    /// Where the leg rests.
    engine::Vec2 legPos;
    engine::Sprite* fireworksBack = nullptr;
    Widget* hudPanel = nullptr;
    engine::Label* remainLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
    engine::Label* multiplierLabel = nullptr;
    WidgetRef winDialog;
    WidgetRef looseChestDialog;
    engine::Weak<Widget> shopDialog;
    /// The empty popup that holds off touches while a banner passes.
    engine::Weak<Widget> touchBlocker;
    std::vector<std::string> loadedSheets;

    Slot currentBubble;
    Slot candiBubble; ///< Overload's spare bubble.
    Slot nextBubble;
    Slot foresight1Bubble;
    Slot foresight2Bubble;
    /// A bubble is on its way into the launcher.
    bool isReloading = false;
    /// A fire request is being served.
    bool isAlreadyShoot = false;

    /// By BOOST_TYPE: the animal power-ups in force.
    std::array<bool, BOOST_SLOT_COUNT> boostActive{};
    static constexpr int RECALL_SHOTS = 5;
    int recallCountdown = RECALL_SHOTS;

    float score = 0;
    float multiplier = 1;
    /// Both as they were when the last shot left.
    float scoreSnapshot = 0;
    float multiplierSnapshot = 1;
    int stars = 0;
    /// The score events of the current shot.
    int DROPPED_BUBBLES = 0;
    /// Shots in a row that scored three times or more.
    int CONSECUTIVE_DROP = 0;
    bool isFirstShot = true;
    /// Also knows whether every shot bounced, or none did.
    GoalWatch goalWatch;
    int extraShotsBought = 0;
    int timeLimit = 0;

    CharaAnimation currentCharacterAnim = CharaAnimation::Idle;
    int shootNoticeCount = 0;
    bool isTutorialShown = false;
    bool fewShotsWarned = false;
    bool nukeAnimShown = false;

    bool isGameWon = false;
    bool isShownFreeChest = false;
    /// What the good-effort chest held.
    tagMagicChestInfo rewardFreeChest;
    /// Which of the boss's rewards the win paid, for its box to show.
    int chosenReward = -1;
    /// Set once the result is in the game state.
    std::optional<LevelRewards> rewards;
    /// The result, or a boss's reward, has been shown.
    bool isEndShown = false;
    /// A golden pass has gone on past the lost level, which no later purchase can do again.
    bool isLevelSkipped = false;
    int countedScore = 0;
    int shownStars = 0;
    bool isAwaitingNextLevel = false;
    bool isGoingHome = false;
};
