/*
 * Brings a level to its end: a celebration, the settling of the outcome and the result popup. Both
 * celebrations lead to gameEnd, the fireworks by a timer and the plane when its animation
 * finishes. The outcome is settled in settleOutcome, called from gameEnd or earlier, and a filled
 * `rewards` marks it as done.
 */
#include "game/screen/CBubbleGame.h"

#include "app/AppShell.h"
#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "game/screen/GameLook.h"
#include "state/GameState.h"

using namespace engine;

void CBubbleGame::processFor3Stars() {
    AppShell::app->playSound("Sounds/sfx/win_sfx.mp3", 0.25f);
    if (getRandRange(0, 10) > 4)
        scheduleOnce(&CBubbleGame::startFireworkAnimation, 0.5f);
    else
        scheduleOnce(&CBubbleGame::startBeeAnimation, 0.5f);
}

void CBubbleGame::startFireworkAnimation() {
    showFireworks();
    // With the half second before the start, the result appears about 5 seconds after
    // processFor3Stars.
    scheduleOnce(&CBubbleGame::gameEnd, 4.5f);
}

void CBubbleGame::showFireworks() {
    Armature* fireworks = fireworksBack->addChild(make<Armature>("fireworks"));
    fireworks->setPosition({SC_WIDTH_HALF, SC_HEIGHT_HALF * 1.1f});
    fireworks->playWithIndex(0);
    fireworksBack->setVisible(true);
    fireworksBack->setZOrder(FIREWORKS_Z);
    playBGM("Sounds/sfx/fireworks_multiple.mp3", 0.3f, true);
}

/// The end of the plane's flight ends the level.
void CBubbleGame::startBeeAnimation() {
    constexpr float FRAMES_TO_FIRE_CRACKER = 275;
    fireworksBack->removeAllChildren();
    playBGM("Sounds/sfx/airplane.mp3", 0.3f, false);
    // The end of this animation reaches cbAnimationComplete, which schedules gameEnd.
    showAnimation("QEL_PLANE", SC_TYPE ? 0.7f : 1.0f);
    // Counted in frames to stay in step with the animation: at 60 frames a second, 275 frames are
    // about 4.6 seconds.
    scheduleOnce(&CBubbleGame::playFireCracker,
                 FRAMES_TO_FIRE_CRACKER * Director::instance().getFrameInterval());
}

void CBubbleGame::playFireCracker() {
    playEffect("Sounds/sfx/fire_cracker.mp3", 0.1f);
}

LevelReport CBubbleGame::makeReport() const {
    return {.level = levelIndex,
            .won = isGameWon,
            .score = getScore(),
            .stars = stars,
            .multiplier = multiplier,
            .shotsLeft = bubbleLayer->remainShots,
            .bubblesLeft = static_cast<int>(bubbleLayer->getBubbles().size()),
            .popped = bubbleLayer->poppedCounts.total(),
            .dropped = bubbleLayer->droppedCounts.total(),
            .extraShotsBought = extraShotsBought,
            .livesTaken = livesTaken,
            .onlyBankShots = goalWatch.getPlay().onlyBankShots,
            .tally = *bubbleLayer};
}

void CBubbleGame::judgeLevelGoals() const {
    if (mapMode != MapMode::Regular)
        return;
    // A copy, completed with what the watch does not know at the end; the watch's own record stays
    // as it is.
    GoalPlay play = goalWatch.getPlay();
    play.won = isGameWon;
    play.score = getScore();
    play.shotsLeft = bubbleLayer->remainShots;
    achieveLevelGoals(g_GoalList, levelIndex, play);
}

/// A win is settled as it is decided, so that a game that ends during the celebration keeps it; a loss once
/// it is accepted, as an offer may yet buy it off.
void CBubbleGame::settleOutcome() {
    // A second call does nothing, so goals and prizes are not given twice.
    if (rewards)
        return;
    // Brings the stars up to date for the report; a loss then loses them, whatever its score.
    updateScore();
    if (!isGameWon)
        stars = 0;
    // Has to come before the goals are judged, so that a shot still waiting for its wheel is
    // counted.
    goalWatch.levelDecided(*bubbleLayer, score);
    judgeLevelGoals();
    if (isGameWon && isBossBattle())
        rewardBattleModeItem();
    rewards = settleLevel(makeReport());
}

/// The board tells of a win a moment after it has decided it; a game ended in that moment keeps it too.
void CBubbleGame::willEnterBackground() {
    if (rewards || !bubbleLayer->isWinUnreported())
        return;
    isGameWon = true;
    settleOutcome();
}

void CBubbleGame::gameEnd() {
    // Several timers and events lead here, and the first one wins.
    if (isEndShown || isLeaving())
        return;
    isEndShown = true;
    stopBgm();
    // Must come before the result is shown, or it would close that too.
    closeAllPopups();
    settleOutcome();
    // Compared after settling, which has set the stars of a loss to 0.
    if (stars == std::ssize(bubbleLayer->starScores))
        fireworksBack->removeAllChildren();

    if (isGameWon && isBossBattle())
        showBattleModeWinDlg();
    else
        showWinPopup();
    if (gameState().isShowBubbleAnal && isGameWon && !isHutLevel())
        showBubbleAnalysis();
    gameState().randomizeColor();
}

void CBubbleGame::showBubbleAnalysis() {
    const Ref<Layout> page = makeScreenLayout();
    page->setBackground(BLACK, DARK_TINT);
    addPanelText(*page, bubbleLayer->getBubbleAnal(), 20, {{}, page->getContentSize()});
    Widget* close =
        addPanelButton(*page, "btnClose", "Image/popup/btn_close", {SC_WIDTH_HALF - 50, SC_HEIGHT_HALF - 50});
    showPopup(page, close, Popup::Plain);
}
