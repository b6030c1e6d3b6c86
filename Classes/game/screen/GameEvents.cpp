/*
 * Turns reports from the board and the app into score, queue, avatar and dialog changes. A shot
 * starts with a fire request, waits briefly for the avatar, leaves the board's launcher, gathers
 * score events and, once resolved, brings up the next bubble. A win or a loss first passes through
 * endPlay, which stops play, and then leads by timers to the celebration, the offers or the
 * result.
 */
#include "game/screen/CBubbleGame.h"

#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "game/board/BoardActions.h"
#include "game/screen/GameLook.h"
#include "state/GameState.h"

#include <cmath>

using namespace engine;

namespace {

/// The sine of the flattest aim that fires.
constexpr float FLATTEST_AIM = 0.3f;
// By the score events of one shot.
constexpr int GOOD_SHOT = 3;
constexpr int BIG_DROP = 12;
constexpr int GOOD_SHOTS_PER_CHEER = 4;
constexpr int SHOTS_LEFT_FOR_CELEBRATION = 3;

} // namespace

void CBubbleGame::procGameEvent(GameEvent event, int value, float amount) {
    switch (event) {
    case GameEvent::LookDirection:
        character->setLookPos(value);
        break;
    case GameEvent::FireRequest:
        launchBubble();
        break;
    case GameEvent::QueueAdvanced:
        kickLeg();
        break;
    case GameEvent::ShotResolved:
        onShotResolved();
        break;
    case GameEvent::ShotsChanged:
        onShotsChanged(value);
        break;
    case GameEvent::RecallCountdownChanged:
        refreshRecallCountdown();
        break;
    case GameEvent::Score:
        score += amount;
        // Counts score events, not points: three events make a good shot however little each one
        // paid.
        ++DROPPED_BUBBLES;
        updateScore();
        break;
    case GameEvent::MultiplierChanged:
        updateMultiplier();
        break;
    case GameEvent::Won:
        onLevelWon();
        break;
    case GameEvent::Lost:
        onLevelLost();
        break;
    case GameEvent::ZombiesCured:
        showAnimation("repellant_explode", 1);
        break;
    case GameEvent::NukeExploded:
        // The exchange returns the old flag, so a chain of nukes plays the animation once.
        if (!std::exchange(nukeAnimShown, true))
            showAnimation("NUKE_EXPLOSION", 2);
        break;
    case GameEvent::ColorBombExploded:
        showAnimation("Color_bomb_ex", 2);
        break;
    case GameEvent::MowFlewAway:
        showAnimation("mor_smash", 1);
        rootLayer->runAction(ShakeAction::actionWithDuration(1, 5));
        break;
    }
}

void CBubbleGame::onProcEvent(SceneEvent event, int value, const std::string& text) {
    CBaseLayer::onProcEvent(event, value, text);
    if (isGoingHome)
        return;
    // True while a loss can still be bought off: nothing is saved yet and no pass has skipped the
    // level. A pass that arrives later is not spent here, because payForGoldenPass is then never
    // reached.
    const bool isLossOpen = isDecided() && !isGameWon && !rewards && !isLevelSkipped;
    switch (event) {
    case SceneEvent::SmallPowerupPackBought:
    case SceneEvent::BigPowerupPackBought:
        onPowerupsBought();
        break;
    case SceneEvent::UsePowerup:
        usePowerupOfRow(value);
        break;
    case SceneEvent::CoinPackBought:
        if (shopDialog)
            setLabelText(*shopDialog, "magicCount", getDotDigit(gameState().magicCount));
        break;
    case SceneEvent::GoldenPassBought:
        // The base has added the bought pass to the player's.
        if (isLossOpen && payForGoldenPass()) {
            closeAllPopups();
            skipLevel();
        }
        break;
    case SceneEvent::GoldenPassNotBought:
        if (isLossOpen)
            scheduleOnce(&CBubbleGame::gameEnd, 0.1f);
        break;
    case SceneEvent::LevelData:
        if (isAwaitingNextLevel)
            scheduleOnce(&CBubbleGame::moveSelBoostSceneProc, 0.1f);
        break;
    default:
        break;
    }
}

void CBubbleGame::launchBubble() {
    const bool canFire = currentBubble && bubbleLayer->isPlaying() && !bubbleLayer->isShotInFlight();
    // The sine treats left and right alike and also refuses downward aims. At 17 degrees it is
    // about 0.29 and nothing fires; at 18 degrees, or 162, it is about 0.31 and the shot goes.
    if (isAlreadyShoot || !canFire || std::sin(bubbleLayer->getLunchAngle()) < FLATTEST_AIM)
        return;
    // Drops further requests during the wind-up, when the board does not yet report a shot in
    // flight. The delayed step clears it first, even if no launch follows, or the launcher would
    // stay locked.
    isAlreadyShoot = true;
    DROPPED_BUBBLES = 0;
    playEffect("Sounds/sfx/shoot_bubble.mp3", 0.3f);
    character->runAnimation(CharaAnimation::Shoot);
    scheduleOnce(&CBubbleGame::launchBubbleWithDelay, 0.07f);
}

// While the avatar wound up, a switch may have emptied the launcher.
void CBubbleGame::launchBubbleWithDelay() {
    isAlreadyShoot = false;
    if (currentBubble && bubbleLayer->isPlaying())
        bubbleLayer->launchBubble();
}

// The score and multiplier are copied before this shot can change them. The recall countdown runs
// 5, 4, 3, 2, 1, 0 and then stays at 0.
void CBubbleGame::onShotLaunched() {
    goalWatch.shotLaunched(*bubbleLayer, score);
    scoreSnapshot = score;
    multiplierSnapshot = multiplier;
    isFirstShot = false;
    recallCountdown = std::max(0, recallCountdown - 1);
}

void CBubbleGame::onShotLanded(bool bounced) {
    goalWatch.shotLanded(bounced);
}

void CBubbleGame::onShotResolved() {
    goalWatch.shotResolved(*bubbleLayer, score);
    // Shots with 3, 5 and 2 score events take the streak to 1, 2 and back to 0.
    CONSECUTIVE_DROP = DROPPED_BUBBLES >= GOOD_SHOT ? CONSECUTIVE_DROP + 1 : 0;
    const bool isBigDrop = DROPPED_BUBBLES >= BIG_DROP;
    // Cheers at streaks of 4, 8, 12 and so on. The test for more than 0 is needed because 0 % 4 is
    // 0 as well, which would cheer every poor shot.
    const bool deservesCheer = CONSECUTIVE_DROP > 0 && CONSECUTIVE_DROP % GOOD_SHOTS_PER_CHEER == 0;
    if (isBigDrop || deservesCheer) {
        scheduleCharacterAnimation(isBigDrop ? CharaAnimation::BigDrop : CharaAnimation::Cheer, 0.2f);
        scheduleOnce(&CBubbleGame::sendNextBubble, 0.1f);
    } else {
        sendNextBubble();
    }
    showGameMessage();
}

void CBubbleGame::onShotsChanged(int left) {
    setRemainBubbles(left);
    // Dropping below five arms the warning again. Counts of 5, 5 warn once; 5, 4, 5 warn twice, as
    // when extra shots come in.
    if (left < FEW_SHOTS)
        fewShotsWarned = false;
    else if (left == FEW_SHOTS && !std::exchange(fewShotsWarned, true))
        scheduleOnce(&CBubbleGame::startAnimeLeft10Bubbles, 0.2f);

    // A bee's turn or the mow creature may bring shots after the last one had emptied the queue.
    const bool isQueueEmpty = !currentBubble && !isReloading && getWaitingBubbles().empty();
    // While a shot is in flight nothing is sent, since onShotResolved will do it; sending here too
    // would advance the queue twice.
    if (isQueueEmpty && bubbleLayer->remainShots > 0 && bubbleLayer->isPlaying() &&
        !bubbleLayer->isShotInFlight())
        sendNextBubble();
}

void CBubbleGame::endPlay(bool won) {
    // A dialog that was opened while the last shot flew has nothing left to decide.
    closeAllPopups();
    isGameWon = won;
    isScreenActive = false;
    // A refill still pending must not add bubbles to the queue of a finished level.
    unschedule(&CBubbleGame::prepareNextBubble);
    stopBgm();
    if (isBossBattle())
        scheduleOnce(&CBubbleGame::runBattleModeCharaAnimation, 0.1f);
}

void CBubbleGame::onLevelWon() {
    // Runs first, so that isGameWon is set before the outcome is settled.
    endPlay(true);
    ++gameState().sessionWinCount;
    settleOutcome();
    if (!isBossBattle() && !isHutLevel() && stars > 1)
        scheduleCharacterAnimation(CharaAnimation::Win, 0.5f);

    // With two shots left the result follows after six seconds; with three or more,
    // processFor3Stars takes over.
    if (bubbleLayer->remainShots < SHOTS_LEFT_FOR_CELEBRATION) {
        playEffect("Sounds/sfx/star_2.mp3", false);
        scheduleOnce(&CBubbleGame::gameEnd, 6);
        return;
    }
    playEffect("Sounds/sfx/star_3.mp3", false);
    const LEVEL_TYPE goal = bubbleLayer->levelType;
    if (goal == LEVEL_TYPE::DefeatMows || goal == LEVEL_TYPE::MowsAndBee)
        scheduleOnce(&CBubbleGame::processFor3Stars, 3.5f);
    else
        processFor3Stars();
}

void CBubbleGame::onLevelLost() {
    endPlay(false);
    bubbleLayer->setMowKeepsLaughing(true);
    // A mushroom hut goes straight to the offer, without the failure animation or the three-second
    // wait.
    if (isHutLevel()) {
        showOutLive();
        return;
    }
    scheduleCharacterAnimation(CharaAnimation::Fail, 0.5f);
    scheduleOnce(&CBubbleGame::gameFailed, 3);
    bubbleLayer->morLaugh();
}

void CBubbleGame::scheduleCharacterAnimation(CharaAnimation animation, float wait) {
    currentCharacterAnim = animation;
    // There is one timer and one stored animation, and the latest request wins. If a big drop is
    // due in 0.2 seconds and a win replaces it with 0.5, the old timer would otherwise start the
    // win animation too early.
    unschedule(&CBubbleGame::runCharacterAnimation);
    scheduleOnce(&CBubbleGame::runCharacterAnimation, wait);
}

void CBubbleGame::runCharacterAnimation() {
    character->runAnimation(currentCharacterAnim);
}
