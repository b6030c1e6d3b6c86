/*
 * Counts the score of a won level up on the result dialog, lights the stars it passes and then
 * makes the offers that follow a win. startScoreCount() waits a second, the count ticks every 0.03
 * seconds until it meets the real score, and showOffersAfterWin() runs at its end. A win too small
 * to be counted shows its score at once and gets no offers.
 */
#include "game/screen/CBubbleGame.h"

#include "app/AppShell.h"
#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "state/GameState.h"

using namespace engine;

namespace {

constexpr int LEVELS_PER_INVITE = 10;

/// The count runs faster the higher it gets.
int countStep(int counted) {
    // From 0 the count goes by ones to 10, then to 30, 50, 70, 90, 110, 410, 710 and 1010. It
    // passes 10000 at the 31st step, after just under a second.
    constexpr std::pair<int, int> STEPS_BELOW[] = {{10, 1}, {100, 20}, {1000, 300}, {10000, 700}};
    for (const auto& [limit, step] : STEPS_BELOW) {
        if (counted < limit)
            return step;
    }
    return 5000;
}

} // namespace

bool CBubbleGame::isScoreCounted() const {
    return isGameWon && getScore() > SMALL_SCORE;
}

void CBubbleGame::startScoreCount() {
    if (!isScoreCounted()) {
        showCountedScore(getScore());
        return;
    }
    if (mapMode == MapMode::Regular)
        updateJackpotScore();
    setLabelText(*winDialog, "labelScore", "0");
    AppShell::app->showPlayHaven();
    scheduleOnce(&CBubbleGame::gameEndCountScore, 1);
}

void CBubbleGame::gameEndCountScore() {
    countedScore = 0;
    schedule(&CBubbleGame::animateGameEndCountScore, 0.03f);
}

// Both are dropped, since the count may still be in its first second of waiting when it is
// stopped.
void CBubbleGame::stopScoreCount() {
    unschedule(&CBubbleGame::gameEndCountScore);
    unschedule(&CBubbleGame::animateGameEndCountScore);
}

void CBubbleGame::animateGameEndCountScore() {
    // The cap makes the last step land on the exact score, which is also what ends the count.
    countedScore = std::min(countedScore + countStep(countedScore), getScore());
    showCountedScore(countedScore);
    if (countedScore < getScore())
        return;
    stopScoreCount();
    AppShell::app->showPlayHaven();
    stopBgm();
    playEffect("Sounds/sfx/done_adding_up.mp3", 0.2f);
    showOffersAfterWin();
}

/// Each star lands as the count passes its score.
void CBubbleGame::showCountedScore(int points) {
    setLabelText(*winDialog, "labelScore", getDotDigit(points));
    // shownStars outlives the call, so a star that has landed does not land again. Stars earned in
    // one step follow each other: three of them start at 0, 0.15 and 0.3 seconds.
    for (float wait = 0; shownStars < starsForScore(points); ++shownStars, wait += 0.15f) {
        Widget* star = resultStar(shownStars);
        const float size = star->getScale();
        star->setScale(size * 2.2f);
        star->runAction(
            sequence(delay(wait), spawn(fadeIn(0.15f), eased(ease::backOut, scaleTo(0.35f, size)))));
        runStarGlowAnimation(star);
        playStarSfx();
    }
}

void CBubbleGame::playStarSfx() {
    playEffect("Sounds/sfx/star_add.mp3", 0.3f);
}

bool CBubbleGame::isHutTutorialDue() const {
    return SUPPORT_MUSHROOM_HUT && !gameState().tutoMushroomUnlocked && levelIndex >= MUSHROOM_UNLOCK_LEVEL;
}

// setUpResultButtons() switches the buttons off when this holds, so it must be true only if
// showOffersAfterWin() will really show the tutorial. That is why it asks for a counted score and
// gives way to the hut tutorial.
bool CBubbleGame::isBossTutorialDue() const {
    return mapMode == MapMode::Regular && isScoreCounted() && !isHutTutorialDue() &&
           gameState().nBMTutoState == BOSS_TUTORIAL_DUE;
}

bool CBubbleGame::isInviteDue() {
    // Seven wins and three losses make ten, so the tenth level settled brings an invitation.
    return (gameState().totalLevelWins + gameState().totalLevelFails) % LEVELS_PER_INVITE == 0;
}

void CBubbleGame::showOffersAfterWin() {
    LCommon& state = gameState();
    if (isHutLevel() && state.hutGameEnded && !state.tutoMushroom5)
        onHome();
    if (mapMode != MapMode::Regular)
        return;

    const tagSalesRewardItem& sale = state.curSaleOffer;
    if (sale.enabled && levelIndex == sale.showLevelWon && state.cntSessionWithSale == 0) {
        // The time is filled up only when the sale starts, so showing a running sale again does
        // not prolong it.
        if (!std::exchange(state.isSaleRunning, true))
            state.secSaleActive = SEC_MAX_SALE_ACTIVE;
        showSalesDialog();
    }
    if (isHutTutorialDue()) {
        showTutorial(Tutorial::HutUnlocked);
        state.tutoMushroomUnlocked = true;
    } else if (isBossTutorialDue()) {
        showTutorial(Tutorial::BossUnlocked);
    } else if (isInviteDue()) {
        showIncentiveInvite();
    }
}
