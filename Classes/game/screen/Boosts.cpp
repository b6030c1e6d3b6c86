/*
 * Decides which power-ups are in force and carries out the use of power-ups and boosts. Free ones
 * are switched on at the start or after a purchase, others by taps. A use goes through useBoost,
 * which asks canUseBoost, takes from the stock, calls applyBoost and refreshes the buttons.
 * boostActive marks what is in force and boostCount holds the stock; a mark has to be set before
 * useBoost, whose refresh reads it.
 */
#include "game/screen/CBubbleGame.h"

#include "app/AppShell.h"
#include "engine/Engine.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

/// These have a button of their own once they are switched on, and cost nothing more however often used.
bool isReusable(int type) {
    return type == BOOST_DIRECTOR || type == BOOST_RECALL;
}

// Stops at 0, so a use with an empty stock never makes the count negative.
void takeFromStock(int type) {
    int& stock = gameState().boostCount.at(type);
    stock = std::max(0, stock - 1);
}

// BOOST_NONE may end up in the list of free ones, where initPowerupsUse doesn't look for it.
BOOST_TYPE secondPowerupOf(int chara) {
    switch (chara) {
    case CHARA_SUGAR:
        return BOOST_RECALL;
    case CHARA_PATRICK:
        return BOOST_DIRECTOR;
    case CHARA_CUPID:
        return BOOST_OVERLOAD;
    default:
        return BOOST_NONE;
    }
}

/// The power-ups that come with the character, that the player owns for good, or that the wheel has lent.
std::vector<BOOST_TYPE> freePowerups() {
    // A type may be listed twice, for example when it is both owned and lent. That does no harm,
    // as the list is only searched.
    const LCommon& state = gameState();
    std::vector<BOOST_TYPE> types = {animal_powerup_info.at(state.curChara).type,
                                     secondPowerupOf(state.curChara)};
    for (const int row : animal_powerup_index) {
        if (animal_powerup_info[row].owned)
            types.push_back(animal_powerup_info[row].type);
    }
    // What the wheel has lent doesn't count in boss battles.
    if (state.mapMode != MapMode::BossBattle) {
        if (state.spinBonusKingJackSec > 0)
            types.insert(types.end(), {BOOST_OVERLOAD, BOOST_RECALL});
        if (state.spinBonusQueenKaliSec > 0)
            types.insert(types.end(), {BOOST_FORESIGHT, BOOST_SNIPER});
    }
    return types;
}

} // namespace

void CBubbleGame::initPowerupsUse() {
    const std::vector<BOOST_TYPE> types = freePowerups();
    // Goes through the types in a fixed order, not that of the list, so each is switched on once
    // at most.
    for (const BOOST_TYPE type :
         {BOOST_FORESIGHT, BOOST_OVERLOAD, BOOST_SNIPER, BOOST_DIRECTOR, BOOST_RECALL}) {
        if (std::find(types.begin(), types.end(), type) != types.end())
            switchOnForFree(type);
    }
    refreshAnimalPowerups();
    refreshNormalPowerups();
}

// Marks the type and stops if it was marked before. One that isn't reusable is added to the stock
// so that useBoost can take it out again: 3 becomes 4 and then 3. The launcher must be loaded by
// then, because canUseBoost refuses without a current bubble and the added one would stay. Passing
// false keeps goalWatch from counting a use by the player.
void CBubbleGame::switchOnForFree(int type) {
    if (std::exchange(boostActive.at(type), true) || isReusable(type))
        return;
    ++gameState().boostCount[type];
    useBoost(type, false);
}

/// One that was bought for good is in force at once.
void CBubbleGame::onPowerupsBought() {
    // Goes over all owned rows, not just the new ones; those already in force are passed over by
    // switchOnForFree.
    for (const int row : animal_powerup_index) {
        if (animal_powerup_info[row].owned)
            useOwnedPowerup(row);
    }
    refreshAnimalPowerups();
}

/// Waits for the launcher to be loaded.
void CBubbleGame::useOwnedPowerup(int row) {
    if (row <= 0 || row >= std::ssize(animal_powerup_info) || isDecided())
        return;
    // Looks again every 0.1 s until there is a bubble. The test of isDecided above ends the
    // waiting once the level is decided.
    if (!currentBubble) {
        after(0.1f, [this, row] { useOwnedPowerup(row); });
        return;
    }
    switchOnForFree(animal_powerup_info[row].type);
    refreshAnimalPowerups();
}

// Unlike a tap, this doesn't ask for stock and never opens the shop; with none in stock the count
// stays 0. Usability is tested before the mark is set, so a refused power-up isn't shown as in
// force.
void CBubbleGame::usePowerupOfRow(int row) {
    // Row 0 has no power-up, and a row past the table is not one.
    if (row <= 0 || row >= std::ssize(animal_powerup_info))
        return;
    const BOOST_TYPE type = animal_powerup_info[row].type;
    // It stays in force, as the queue and the aim must know; once is enough.
    if (boostActive.at(type) || !canUseBoost(type))
        return;
    boostActive[type] = true;
    useBoost(type);
}

void CBubbleGame::onSelectAnimalPowerup(int row) {
    const BOOST_TYPE type = animal_powerup_info.at(row).type;
    if (boostActive[type] || !currentBubble || isDecided())
        return;
    if (gameState().boostCount[type] < 1) {
        showBuyPowerup(row);
        return;
    }
    boostActive[type] = true;
    goalWatch.powerupUsed();
    // A reusable one is paid for here and used later through its own frame, where useBoost takes
    // nothing more: a stock of 2 becomes 1 and stays there however often it is used. The others
    // act at once, and useBoost takes the payment.
    if (isReusable(type))
        takeFromStock(type);
    else
        useBoost(type);
    refreshAnimalPowerups();
}

void CBubbleGame::onBoost(int type) {
    if (isDecided())
        return;
    if (gameState().boostCount.at(type) < 1)
        showBuyBoost(type);
    else
        useBoost(type);
}

// Asked before anything is paid, so a refused use costs nothing. A rainbow or fireball is refused
// when the launcher already holds the same, as it would replace itself.
bool CBubbleGame::canUseBoost(int type) const {
    if (!currentBubble || isDecided())
        return false;
    switch (type) {
    case BOOST_DIRECTOR:
        return !bubbleLayer->isMoving;
    case BOOST_RECALL:
        return recallCountdown == 0 && bubbleLayer->canUndoMove();
    case BOOST_RAINBOW:
        return currentBubble->type != BubbleType::Rainbow;
    case BOOST_FIREBALL:
        return currentBubble->type != BubbleType::Fireball;
    default:
        return true;
    }
}

void CBubbleGame::useBoost(int type, bool byPlayer) {
    if (!canUseBoost(type))
        return;
    LCommon& state = gameState();
    // One bit for each type: type 3 adds 8, and using it again changes nothing.
    state.selectedBoosts |= 1 << type;
    if (!isReusable(type))
        takeFromStock(type);
    AppShell::app->sendFuseEventPerLevel(format("Used a power up on level %d", levelIndex + 1));

    applyBoost(type);
    // The board counts a special shot when it leaves.
    if (type != BOOST_RAINBOW && type != BOOST_FIREBALL)
        state.countBoostsUsed(type);
    state.isBoostUsedInLevel = true;
    if (byPlayer)
        goalWatch.powerupUsed();
    refreshAnimalPowerups();
    refreshBoostButtons();
}

void CBubbleGame::applyBoost(int type) {
    switch (type) {
    case BOOST_SNIPER:
        bubbleLayer->updateSniperAim();
        break;
    case BOOST_OVERLOAD:
        equipOverload();
        break;
    case BOOST_DIRECTOR:
        startCameraScreen();
        break;
    case BOOST_RECALL:
        undoMove();
        break;
    case BOOST_FORESIGHT:
        equipForesight();
        break;
    case BOOST_RAINBOW:
        rollbackCurBubble(BubbleType::Rainbow, BubbleColor::Purple);
        break;
    case BOOST_FIREBALL:
        rollbackCurBubble(BubbleType::Fireball, BubbleColor::Purple);
        break;
    case BOOST_RENEW:
        renewQueue();
        break;
    case BOOST_DIFFUSION:
        bubbleLayer->processDiffusion();
        break;
    default:
        break;
    }
}

void CBubbleGame::startCameraScreen() {
    if (!bubbleLayer->checkForCameraScreen())
        bubbleLayer->startCameraScreen();
}

void CBubbleGame::undoMove() {
    bubbleLayer->undoMove();
    goalWatch.undo();
    // The snapshots must be back in place before updateScore and updateMultiplier run. The
    // countdown then bars the next recall until it has reached 0.
    score = scoreSnapshot;
    multiplier = multiplierSnapshot;
    recallCountdown = RECALL_SHOTS;
    updateScore();
    updateMultiplier();
    procGameEvent(GameEvent::RecallCountdownChanged);
}

// Draws new colours by what is on the board and keeps each bubble's type. Empty slots are passed
// over, and so are rainbow and fireball.
void CBubbleGame::renewQueue() {
    for (Slot* slot : slotsInUse()) {
        CBubble* bubble = *slot;
        if (bubble && bubble->type != BubbleType::Rainbow && bubble->type != BubbleType::Fireball)
            bubble->changeTo(bubble->type, bubbleLayer->getNewBubbleColorByBoardState());
    }
}
