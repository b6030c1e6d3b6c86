#pragma once

#include "engine/scene/Layer.h"
#include "game/board/BoardListener.h"
#include "game/board/BoardRecords.h"
#include "game/board/BubbleCounts.h"
#include "game/board/FlightPath.h"
#include "game/board/ScoreRules.h"
#include "state/Kinds.h"

#include <memory>

class CAimLayer;
class FallingBodies;
class MowCreature;

/// The board of one level: its bubbles and every rule about them, from the aim to the outcome. The game
/// screen feeds it shots and hears of the results through `game`. To scroll, the layer itself moves, so a
/// bubble's position changes only when its bee group turns. Each group of operations names its file.
class CBubbleLayer : public engine::Layer, public LevelTally {
public:
    using BubbleList = std::vector<CBubble*>;

    static engine::Ref<CBubbleLayer> create();
    CBubbleLayer();
    ~CBubbleLayer() override;

    // CBubbleLayer.cpp
    /// The room left and right of the grid.
    static float margin();
    /// Both in the screen's coordinates.
    void setStartPos(engine::Vec2 point) { startPos = point; }
    void setNextBubblePos(engine::Vec2 point) { nextBubblePos = point; }
    void setGameState(BoardState state);
    bool isPlaying() const { return gameState == BoardState::Playing; }
    /// Every bubble on the board, in load order, landed shots last.
    const std::vector<engine::Ref<CBubble>>& getBubbles() const { return bubbles; }
    const Grid& getGrid() const { return grid; }
    CBubble* getBubbleByIndex(int cell) const;
    CBubble* getBubbleByPos(int row, int column) const;
    bool isThisColorInBoard(BubbleColor shade) const;
    int getBubbleRowsCount() const;
    /// How many such bubbles have popped, or else dropped; see BubbleCounts::count.
    int getTotalVal(BubbleType type, BubbleColor shade, bool popped) const;
    /// The developers' report of what popped and dropped.
    std::string getBubbleAnal() const;
    void onExit() override;

    // Loading.cpp
    /// Loads the current level of the current map. False, with the reason logged, when it is unusable.
    /// A board plays one level only.
    bool startGame();
    /// Play goes on with that many shots.
    void continueGame(int shots);

    // Aiming.cpp
    float getLunchAngle() const { return aimAngle; }
    void updateSniperAim();
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    // Flight.cpp
    /// Fires the game's current bubble along the aim. False when that cannot be done now.
    bool launchBubble();
    bool isShotInFlight() const { return flyingBubble != nullptr; }
    /// The launcher, in the board's coordinates.
    engine::Vec2 getStartPos() const { return toBoard(startPos); }
    /// The board as a shot would meet it now, for `traceShot`.
    FlightField getFlightField() const;

    // Landing.cpp
    /// Where a shot that stopped at `point` would come to rest. It changes nothing.
    Landing findLanding(engine::Vec2 point) const;
    /// The bubbles that one at `place` touches.
    BubbleList getBubblesAround(engine::Vec2 place) const;

    // Drops.cpp
    /// False for a bubble that holds up all that is linked to it.
    bool isDropable(const CBubble& bubble) const;

    // Bees.cpp, Mows.cpp, Hazards.cpp
    bool isBeeRotating() const { return turningBee != NO_BEE; }
    /// A shot flies, a bee's wheel turns or the mow creature is on its way: what they do may still win the
    /// level, so it is not lost until they are over.
    bool isEffectUnderWay() const;
    void morNormal();
    void morLaugh();
    /// The mow creature laughs on and on, as it does when the level is lost.
    void setMowKeepsLaughing(bool keepsLaughing);
    /// Called by a laser when its beam comes on, and by a spike when it grows.
    void popBubblesOnLaserBeam(const CBubble& laser);
    void onSpikeGrown(CBubble& spike);

    // Colors.cpp
    /// A plain bubble for the shooter queue, without a parent.
    engine::Ref<CBubble> createNewBubble();
    BubbleColor getNewBubbleColorByBoardState() const;
    void processDiffusion();

    // Scrolling.cpp
    /// What to add to a y on the screen to get the board's: 0, or negative once the board has moved up.
    float getLayerDiff() const { return basePos.y - getPosition().y; }
    /// True when the highest bubble is in view, so that a camera tour would show nothing new.
    bool checkForCameraScreen() const;
    /// The Director's whole tour: hides the queue, scrolls to the ceiling and back, and shows the queue.
    void startCameraScreen();

    // Outcome.cpp, Undo.cpp
    void updateBMTargetInfo();
    /// The level is won, and the game is yet to hear of it.
    bool isWinUnreported() const;
    bool canUndoMove() const;
    void undoMove();

    BoardListener* game = nullptr;
    BoardState gameState = BoardState::Loading;
    LEVEL_TYPE levelType = LEVEL_TYPE::ClearBoard;
    StarScores starScores{};
    std::vector<stBattleModeTargetItem> battleTargets;
    int remainShots = 0;
    int initialShots = 0;
    /// Shots in a row that popped nothing. The board's undo puts it back.
    int missStreak = 0;
    BubbleCounts poppedCounts;
    BubbleCounts droppedCounts;
    /// The board is scrolling.
    bool isMoving = false;
    /// The next touch pops the bubble under it.
    bool pinMode = false;
    /// The last shot touched a mow.
    bool mowHit = false;
    engine::Vec2 landingPos;
    /// Around the centres of the bubbles popped since the game last emptied it.
    std::optional<engine::Rect> popBounds;

private:
    enum ZOrder { CEILING_Z, RESTING_Z, RAISED_Z, LASER_Z, EFFECT_Z, FALLING_Z, CREATURE_Z, AIM_Z };

    // CBubbleLayer.cpp
    engine::Vec2 toBoard(engine::Vec2 onScreen) const { return onScreen + engine::Vec2(0, getLayerDiff()); }
    engine::Vec2 toScreen(engine::Vec2 onBoard) const { return onBoard - engine::Vec2(0, getLayerDiff()); }
    /// No aim or shot is possible.
    bool isBusy() const { return isMoving || isShotInFlight(); }
    BubbleList findAll(const std::function<bool(const CBubble&)>& wanted) const;
    BubbleList findAll(BubbleType type) const;
    void addToBoard(CBubble* bubble);
    void linkAround(CBubble& bubble);
    void setNewBubbleIndex(CBubble& bubble) const;
    /// The bubble stays a child. A spike whose place it had taken comes back.
    void removeBubbleFromList(CBubble& bubble);
    void bringBubble(CBubble* bubble);
    void clearBubbleCheck();
    void updateRemainCount(int change);
    void addScore(const CBubble& bubble, float factor);
    void playOver(const Node& bubble, const engine::Ref<engine::Animation>& animation, float wait = 0);
    /// Makes a bubble that is not on the board vanish, without points.
    void burst(CBubble& bubble);
    void finishedDrop(CBubble& bubble);

    // Loading.cpp
    void loadStageData();
    void loadArt(const std::vector<Piece>& pieces);
    void placePieces(const std::vector<Piece>& pieces);
    void addCeilingDots();
    void startGamePlay(bool intro);

    // Aiming.cpp
    bool isInAimBand(const engine::Touch& touch) const;
    void aimAt(engine::Vec2 point);
    void updateTargetMove();
    void showAimLayer(bool shown);

    // Flight.cpp
    void updateAngle();
    void advanceShot(float dt);
    void moveShotTo(engine::Vec2 point);
    void reachSegmentEnd();
    engine::Ref<CBubble> endFlight();
    void loseShot();
    void processFireballMoving(engine::Vec2 lastFlightPos);
    void finishedMovingForFireball();

    // Landing.cpp
    void finishedMoving();
    void placeShot(CBubble& shot, const Landing& landing);
    /// Jolts the bubbles around a shot that has come to rest. Each passes a weaker jolt on to its own
    /// neighbours before the next neighbour of the shot moves, so one chain runs out before the next begins.
    void joltNeighbors(CBubble& shot);
    void processNeighborForBounce(CBubble& pusher, float factor);
    void processMiss(CBubble& shot);

    // Matching.cpp
    /// Empty for a miss.
    PopList findPops(CBubble& shot);
    void findGroupPops(CBubble& shot, PopList& pops);
    void processNeighbor(const CBubble& shot, PopList& pops);
    void addCandyPops(BubbleColor shade, int candies, PopList& pops);
    void addDynamitePops(const CBubble& dynamite, PopList& pops);
    void findRainbowPops(const CBubble& shot, PopList& pops);
    void findNukePops(const CBubble& shot, PopList& pops);
    void cureZombies();

    // Popping.cpp
    void beginPops(float factor);
    /// Pops bubbles outside a shot, and runs the checks that follow.
    void popEach(const BubbleList& doomed);
    void processExplodeBubble(const PopList& pops);
    void animateExplode(const Pop& pop, const CBubble::Links& around, float wait);
    void finishedExplode(const Pop& pop);
    /// The moment a pop is seen: the bubble is hidden, and the ice that was `around` it melts.
    void setBubbleOpacity(CBubble& bubble, const CBubble::Links& around);
    void meltIce(const CBubble::Links& around, BubbleColor shade);
    void pinPopBubble(engine::Vec2 point);
    void applyZombiePenalty(int shots);
    void updateRemainCountByZombie();

    // Drops.cpp
    /// The seeds and all that is linked to them, which alone are left `visited`.
    BubbleList findLinked(BubbleList seeds);
    /// The bubbles that are linked to nothing that hangs on.
    BubbleList findDropBubbles();
    /// Those, and the bees and mows that have nothing left around them.
    BubbleList getDropBubbleList();
    void procDropBubbles(const BubbleList& falling);
    engine::ActionRef leapDown(CBubble& bubble, float heightAboveLauncher);
    void collect(CBubble& bubble, float wait, stBubbleBack& record);
    engine::Node* saveFriend(const CBubble& bubble, float wait);
    void saveBee(CBubble& bee);
    void saveBonusItem(const CBubble& bubble, float wait);

    // Bees.cpp
    void formBeeGroups();
    BubbleList getBeeGroup(int bee) const;
    void checkBeeBubbleAround(BubbleList& falling) const;
    void turnBeeGroup(int bee, engine::Vec2 point);
    void updateBubblesInBeeLevel();
    /// May come in the middle of drops, when the turning bee is freed.
    void finishedBeeRotation();
    void endBeeRotation();
    /// Once the checks of what ended a turn are done: the level is decided on what the turn did.
    void reportBeeRotationEnd();

    // Mows.cpp
    bool hasMowGoal() const;
    void assembleMow(CBubble& center, const BubbleList& candidates);
    void touchMow(CBubble& center, BubbleColor shade, PopList& pops);
    void checkMorBubbleAround(BubbleList& falling) const;
    CBubble* getBubbleWithMor() const;
    /// The mows on the board.
    int morTemplatesCount() const;
    CBubble* calcLowestMorPos() const;
    BubbleColor getNewMowColor(BubbleColor old) const;
    void createMowCreature();
    void animateMorFlyToNext();
    void morMoveToNext();
    void morMoveToEnd();
    void finishedMorJump();
    void finishedMorFlying();
    void seatMowCreature();
    void recallMowCreature();

    // Hazards.cpp
    /// Where a shot on that way meets a lit beam.
    std::optional<engine::Vec2> updateByLaserBeam(engine::Vec2 from, engine::Vec2 to) const;
    /// False when none of its shots was left to pop.
    bool popBubbleOnSpike(CBubble& spike);

    // Colors.cpp
    void processRandomColorBubbles();
    void procRandomColorBubble(CBubble& bubble);
    void processBubbleDiffusion(CBubble& bubble, BubbleColor diffusionColor);

    // Scrolling.cpp
    float getLayerMoveDistance();
    void scrollBy(float distance, std::function<void()> then);
    void checkMoveLayer();
    void afterMoveLayer();

    // Outcome.cpp
    void afterExplodeProc(bool checkDrops);
    void afterExplodeProcForFireballMoving();
    void resolveShot(bool checkDrops);
    bool isGoalReached() const;
    void decideOutcome();
    void endGameSuccess();
    void endGameFail();
    /// Returns how many seconds the show lasts.
    double animateUnused();
    void addExtraBubblesToPhysicsWorld(CBubble* bubble, float wait);
    void addGameOverBubblesToPhysicsWorld();
    FallingBodies& physicsWorld();
    void updateb2PhysicsWorld(float dt);

    // Undo.cpp
    void beginUndoStep();
    void clearFriendNumberFlagsCheck();
    stBubbleBack& takeOffBoard(CBubble& bubble);
    /// Counts the bubble as popped or dropped, in a way that an undo can take back.
    void addHistory(stBubbleBack& record, bool popped);
    void restoreBubbles(const std::vector<stBubbleBack>& records);
    void takeBackRewards(const stBubbleBack& record);
    CBubble* restoreBubble(const stBubbleBack& record);

    Grid grid;
    std::vector<engine::Ref<CBubble>> bubbles;
    BubbleList lasers;
    int spawnBoardSize = 0;
    bool mirrorSheetLoaded = false;

    engine::Vec2 startPos;
    engine::Vec2 nextBubblePos;
    engine::Vec2 basePos;
    /// Where the board's bubbles may be when it has not scrolled.
    engine::Rect boardRect;
    /// From the ceiling down to the floor that shots bounce off.
    engine::Rect visibleRect;
    /// The part of the board that is on screen.
    engine::Rect cameraRect;
    bool isTouring = false;

    engine::Weak<CAimLayer> aimLayer;
    float aimAngle = 0;
    engine::Ref<CBubble> flyingBubble;
    Flight flight;

    float popMultiplier = 1;
    float streakFactor = 1;
    int shownShots = 0;
    /// Bubbles left the board while it was not in play, and the checks that follow wait for play.
    bool checksPending = false;

    std::vector<BeeGroup> bees;
    int turningBee = NO_BEE;
    bool isBeeRotationEndUnreported = false;
    engine::Weak<MowCreature> mowCreature;
    int mowsBurned = 0;

    UndoStep undoStep;
    std::unique_ptr<FallingBodies> world;
};
