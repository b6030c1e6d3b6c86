/*
 * Sets up the screen of a level and leads it from entering to the start of play. The constructor
 * takes mode and level from the game state and builds launcher and board; onEnter then builds the
 * interface and starts the board. What appears first depends on the mode, and no shot is possible
 * until beginPlay has set the board to Playing. A board that can't start sends the player home
 * with the lives returned.
 */
#include "game/screen/CBubbleGame.h"

#include "engine/Engine.h"
#include "game/screen/GameLook.h"
#include "state/GameState.h"

using namespace engine;

namespace {

// Levels of the hut are numbered from MUSHROOM_LEVEL_ID_BASE, so the id base + 4 gives index 4.
int currentLevelIndex() {
    const LCommon& state = gameState();
    return state.getCurLevel() - (state.mapMode == MapMode::MushroomHut ? MUSHROOM_LEVEL_ID_BASE : 0);
}

std::string musicOfLevel() {
    const int world = gameState().getCurWorld();
    switch (gameState().mapMode) {
    case MapMode::BossBattle:
        return "Sounds/bg_battle_mode.mp3";
    case MapMode::Vip:
        return format("Sounds/bg_vip_%d.mp3", world);
    case MapMode::Halloween:
        return format("Sounds/bg_hlw_%d.mp3", world);
    case MapMode::Xmas:
        return format("Sounds/bg_xmas_%d.mp3", world);
    case MapMode::Valentine:
        // This mode has one piece of music for all worlds, the first of the Xmas ones.
        return format("Sounds/bg_xmas_%d.mp3", 0);
    default:
        return format("Sounds/bg_%d.mp3", world);
    }
}

} // namespace

Ref<Scene> CBubbleGame::scene() {
    return sceneHolding(make<CBubbleGame>());
}

// The exchange moves the lives taken into this screen and leaves 0 behind, so a later screen can't
// return them again. The launcher sits at y 45 for an SC_RATIO of 1 and higher on taller screens:
// 1.2 gives 75.
CBubbleGame::CBubbleGame()
    : mapMode(gameState().mapMode), levelIndex(currentLevelIndex()),
      livesTaken(std::exchange(gameState().livesTakenForPlay, 0)),
      startPos(SC_WIDTH_HALF, 45 + (SC_RATIO - 1) * 150) {
    setSceneID(SCENE_GAME);
    setBGMName(musicOfLevel());
    gameState().isBoostUsedInLevel = false;
    gameState().hutGameEnded = false;
    timeLimit = levelTimeSec();

    buildLauncher();
    bubbleLayer = actionBarLayer->addChild(CBubbleLayer::create(), BOARD_Z);
    bubbleLayer->game = this;
    bubbleLayer->setStartPos(startPos);
    bubbleLayer->setNextBubblePos(nextBubblePos);
}

void CBubbleGame::onEnter() {
    preload();
    CBaseLayer::onEnter();
    initUI();
    startGame();
}

void CBubbleGame::onExit() {
    CBaseLayer::onExit();
    onBeforeExitGame();
}

// The touch blocker of a banner is in popupStack too, so no shot can leave while a banner runs.
bool CBubbleGame::isReadyToShoot() const {
    return currentBubble && bubbleLayer->isPlaying() && !bubbleLayer->isShotInFlight() &&
           !bubbleLayer->isMoving && !bubbleLayer->isBeeRotating() && !isAlreadyShoot && popupStack.empty();
}

void CBubbleGame::startGame() {
    if (!bubbleLayer->startGame()) {
        abandonUnusableLevel();
        return;
    }
    if (!isBossBattle())
        scheduleOnce(&CBubbleGame::startReadyGo, 0.5f);
    else if (gameState().nBMTutoState == BOSS_TUTORIAL_DUE)
        showTutorial(Tutorial::BossGoals);
    else
        scheduleOnce(&CBubbleGame::showBMTargetPopup, 0.5f);
    // Reached only when the board has started, so a level that couldn't be loaded isn't counted as
    // tried.
    countAttempt();
}

void CBubbleGame::beginPlay() {
    bubbleLayer->setGameState(BoardState::Playing);
    isScreenActive = true;
    noticeCanShoot();
}

void CBubbleGame::countAttempt() {
    LCommon& state = gameState();
    if (isBossBattle())
        state.bBattleFirstPlay = false;
    else if (isHutLevel())
        ++state.hutLevelsPlayed.at(state.curMushroomHut);
    else
        ++state.playedCounts()[levelIndex];
    // Counted from 1, so index 4 is stored as 5.
    if (mapMode == MapMode::Regular)
        state.lastLevelTried = levelIndex + 1;
    state.saveState();
}

// Gives back what entering cost, the lives and in the hut also one play, and drops the level's
// data under its id. Boss battles use one fixed slot for that. The state is saved before the
// screen is left.
void CBubbleGame::abandonUnusableLevel() {
    LCommon& state = gameState();
    state.addLiveCount(livesTaken);
    if (isHutLevel())
        ++state.cntMushroomPlay;
    state.dropLevelData(isBossBattle() ? BOSS_LEVEL_SLOT : levelTableOf(mapMode).baseId + levelIndex);
    state.saveState();
    showMessageBox("Sorry", "This level could not be loaded. You keep your life; please try again.");
    onHome();
}

// A result of 0 means no clock, which also holds for an index outside the regular table.
int CBubbleGame::levelTimeSec() const {
    const bool hasRow = levelIndex >= 0 && levelIndex < REGULAR_LEVEL_COUNT;
    return hasRow ? gameState().levelMetaInfo[levelIndex].levelTimeSec : 0;
}

// The clock only urges: running out of time ends nothing.
void CBubbleGame::onTimer() {
    constexpr int BLINK_SECONDS = 11;
    auto* bar = hudPanel->find<LoadingBar>("loadingTimer");
    if (!isScreenActive || !bar || levelTimeSec() == 0)
        return;
    --timeLimit;
    // With 60 s for the level and 45 left, the bar stands at 75 percent.
    if (timeLimit >= 0) {
        bar->setPercent(static_cast<float>(timeLimit) * 100 / static_cast<float>(levelTimeSec()));
        return;
    }
    // Below 0 the count goes on and its parity makes the sign blink. An odd negative number has
    // the remainder -1, so the comparison with 0 still works. At -11 the count returns to 0 and
    // the blinking starts over.
    hudPanel->seek("timerBG")->setColor(timeLimit % 2 == 0 ? WHITE : RED);
    if (timeLimit <= -BLINK_SECONDS)
        timeLimit = 0;
}

void CBubbleGame::playScreenMusic() {
    playBGM(bgmName, MUSIC_VOLUME, true);
}

void CBubbleGame::closeAllPopups() {
    // Ends when closeTopPopup reports that there was nothing left to close.
    while (closeTopPopup()) {
    }
}
