/*
 * Offers the player a way on after a loss and carries out what is chosen. gameFailed asks
 * offerAfterLoss which dialog is due, or ends the level after a short delay. The buttons pass a
 * GameTag on, and declining either of the offers built here sends AcceptLoss. Bought shots
 * continue the same board through onOutLivePlay, while a golden pass is first paid for in
 * payForGoldenPass and then used in skipLevel.
 */
#include "game/screen/CBubbleGame.h"

#include "app/AppShell.h"
#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "game/screen/GameLook.h"
#include "game/screen/GameTags.h"
#include "game/screen/MapProgress.h"
#include "state/GameState.h"

using namespace engine;

namespace {

/// It only urges: the offer stays until it is answered.
constexpr int outLiveSeconds = 10;

// Takes the options' probabilities off a random number until nothing is left of it. With 50, 30
// and 20, a draw of 60 leaves 10 after the first option and -20 after the second, so option 1 is
// chosen.
int drawExtraShotsOption(int optionCount) {
    int remaining = getRandRange(0, 100);
    for (int option = 0; option < optionCount; ++option) {
        remaining -= g_extra_bubbles_info.at(option).probability;
        if (remaining <= 0)
            return option;
    }
    // Reached when the probabilities add up to less than the draw: 40 and 30 leave 20 of a draw of
    // 90, and the last option is taken. There must be at least one option, or this returns -1.
    return optionCount - 1;
}

/// For shots alone the server sends a type outside the boosts, 0 or 16.
bool comesWithBoost(const tagExtraBubblesInfo& offer) {
    // The range matters beyond the dialog, as onOutLivePlay uses reward2 as an index into
    // boostCount.
    return offer.reward2 > BOOST_NONE && offer.reward2 <= LAST_NORMAL_BOOST && offer.cnt_reward2 > 0;
}

void addParticles(Node& parent, std::string_view file) {
    parent.addChild(make<ParticleSystem>(file))->setPosition(parent.getContentSize().center());
}

void addGlow(Node& reward) {
    addParticles(reward, "Image/animation/extrabubbles/glowEffect/Glowing3.plist");
    addParticles(reward, "Image/animation/extrabubbles/glowEffect/Glowing2.plist");
}

void showOfferedRewards(Node& dialog, const tagExtraBubblesInfo& offer) {
    Widget* shots = dialog.seek("imgReward1BG");
    Widget* boost = dialog.seek("imgReward2BG");
    addGlow(*shots);
    setLabelText(dialog, "lblReward1Count", format("+ %d", offer.cnt_reward1));
    setLabelText(dialog, "lblReward2Count", format("+ %d", offer.cnt_reward2));
    if (comesWithBoost(offer)) {
        addGlow(*boost);
        setImage(dialog, "imgReward2Powerup", boostPicture(offer.reward2));
    } else {
        // Without a boost its half of the row and the plus sign are hidden, and the shots move
        // over into the space.
        boost->setVisible(false);
        dialog.seek("lbl_plus")->setVisible(false);
        shots->setPosition(shots->getPosition() + Vec2(126, 0));
    }
}

} // namespace

void CBubbleGame::gameFailed() {
    switch (offerAfterLoss(levelIndex, isShownFreeChest)) {
    case LossOffer::ExtraShots:
        showOutLive();
        break;
    case LossOffer::GoldenPass:
        showGoldenPass();
        break;
    case LossOffer::GoodEffortChest:
        showFreeChestAfterFail();
        break;
    case LossOffer::None:
        scheduleOnce(&CBubbleGame::gameEnd, 0.1f);
        break;
    }
}

void CBubbleGame::showOutLive() {
    // A boss's board that was cleared before its targets were met has nothing left to shoot at, clearing it
    // again ends the level whatever shots are left, and the shots bought would take the place of those left.
    const bool isNothingLeftToShoot = bubbleLayer->getBubbles().empty();
    // Without options the draw would return -1 and the lookup by it would throw, so the loss
    // stands.
    if (isNothingLeftToShoot || EXTRA_BUBBLES_OPTION_COUNT < 1) {
        scheduleOnce(&CBubbleGame::gameEnd, 0.1f);
        return;
    }
    const int option = drawExtraShotsOption(EXTRA_BUBBLES_OPTION_COUNT);
    const tagExtraBubblesInfo& offer = g_extra_bubbles_info.at(option);

    const WidgetRef dialog = loadLayout("Image/extrabubbles_dlg.json");
    Widget* panel = centerPanel(*dialog, "imageBG");
    panel->setPositionY(SC_HEIGHT * 0.4f);
    addArmatureFile("Image/animation/extrabubbles/KaliAnimation/NewProject.ExportJson");
    Armature* juggler = panel->addChild(make<Armature>("NewProject"));
    juggler->setPosition(panel->getContentSize().center() + Vec2(0, 120));
    juggler->playWithIndex(0);

    showOfferedRewards(*dialog, offer);
    setLabelNumber(*dialog, "lblTimer", outLiveSeconds);
    setLabelNumber(*dialog, "lblMagicCost", offer.price);
    addButtonEvent(dialog, "btnClose", GameTag::AcceptLoss);
    // The button carries the drawn option, so that the offer paid for is the one on show; a new
    // draw could give another.
    bounce(addButtonEvent(dialog, "btnContinue", GameTag::BuyExtraShots, option));
    showPopup(dialog, GamePopup::ExtraShots);
    playBGM("Sounds/sfx/out_bubbles.mp3", 0.3f, true);
}

// Tells the player itself when the magic does not suffice, so a caller has nothing to do on false
// but stop.
bool CBubbleGame::canAffordExtraShots(int option) {
    if (gameState().magicCount >= g_extra_bubbles_info.at(option).price)
        return true;
    showNoEnoughMagic();
    return false;
}

// Charges without looking at the balance, so canAffordExtraShots must have agreed to the same
// option before.
void CBubbleGame::onOutLivePlay(int option) {
    const tagExtraBubblesInfo& offer = g_extra_bubbles_info.at(option);
    LCommon& state = gameState();
    closeAllPopups();
    AppShell::app->sendFusePurchase(format("Purchase Extra Bubbles in level %d", levelIndex), offer.price);
    state.spendMagicCount(offer.price);
    ++state.totalLevelFailedPowerups;
    state.totalCoinsLevelFailedPowerups += offer.price;
    if (comesWithBoost(offer))
        addSaturating(state.boostCount[offer.reward2], offer.cnt_reward2);
    int& questProgress = g_QuestsProcState[QUEST_CONTINUES].a;
    // The quest holds the highest count reached, not a sum: at a progress of 3, a first or second
    // purchase here changes nothing and a fourth raises it to 4. The count itself goes up either
    // way, and the level's report uses it.
    questProgress = std::max(questProgress, ++extraShotsBought);
    // Price, boost and quest are saved together before play goes on, so a game ended during the
    // new shots keeps all three.
    state.saveState();
    refreshBoostButtons();
    refreshAnimalPowerups();

    character->runAnimation(CharaAnimation::Idle);
    if (isBossBattle())
        showFighters(false, false);
    refillQueue();
    playScreenMusic();
    bubbleLayer->continueGame(offer.cnt_reward1);
    // Comes last, when the queue is filled and the board has its new shots.
    isScreenActive = true;
}

void CBubbleGame::showGoldenPass() {
    const WidgetRef dialog = loadLayout("Image/golden_pass_dlg.json");
    addParticles(*centerPanel(*dialog, "imageBG"), "Image/animation/golden pass/Glowing3.plist");
    addButtonEvent(dialog, "btnClose", GameTag::AcceptLoss);
    Widget* button = addButtonEvent(dialog, "btnBuy", GameTag::UseGoldenPass);
    bounce(button);

    Label* caption = setLabelText(*dialog, "lbl_Price", format("PLAY FOR %d", GOLDEN_PASS_COST));
    // Shows what payForGoldenPass will do: a pass already owned is used before coins are spent, so
    // no price is named.
    if (gameState().goldenPassCount > 0) {
        caption->setString("USE GOLDEN PASS");
        caption->setPositionX(button->getContentSize().center().x);
        setLabelText(*dialog, "lbDescription", "Want to skip this level? Use a Golden Pass!");
        dialog->seek("magic")->setVisible(false);
    }
    showPopup(dialog, GamePopup::GoldenPass);
}

/// A level is skipped once: a tap whose turn comes after a pass from the store skipped it pays for nothing.
bool CBubbleGame::payForGoldenPass() {
    LCommon& state = gameState();
    if (isLevelSkipped)
        return false;
    // An owned pass goes first. When one is bought instead, goldenPassPurchased grows by the coins
    // paid, not by one. False means that nothing was taken, and the level must then not be
    // skipped.
    if (state.goldenPassCount > 0)
        state.decreaseGoldenPassCount(1);
    else if (trySpendCoins(GOLDEN_PASS_COST))
        state.goldenPassPurchased += GOLDEN_PASS_COST;
    else
        return false;
    return true;
}

/// The next level opens, and stays open, without this one counting as won. A closed gate before it stays
/// closed, as after a win, and the map shows it.
void CBubbleGame::skipLevel() {
    // From here on payForGoldenPass refuses, so a second tap cannot be charged for the same level.
    isLevelSkipped = true;
    LCommon& state = gameState();
    ++state.goldenPassUsed;
    state.goldenPassLevelNumUsed = levelIndex;
    // Opened before the gate is checked and before onNext selects the level after this one.
    openLevelAfter(levelIndex);
    state.saveState();
    // onNext would go straight on to the next level, so a level behind a gate leads home instead.
    // The other maps are not asked about gates.
    if (mapMode == MapMode::Regular && !state.checkLevelUnlocked(levelIndex + 1))
        onHome();
    else
        onNext();
}
