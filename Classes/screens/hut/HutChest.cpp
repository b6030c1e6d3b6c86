/*
 * Runs the hut's single chest slot, from showing a newly won chest to paying out its reward. The
 * slot in the game state says which chest there is, and chestMotion says whether its armature
 * rests, flies in or is being opened. An opening is a chain of actions and armature callbacks: fly
 * to the centre, open, let the pictures rise, close, fly home, pay. Payment comes last, so a chain
 * broken earlier leaves the chest in its slot.
 */
#include "screens/hut/MushroomHut.h"

#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "screens/hut/ChestRewards.h"
#include "state/GameState.h"

using namespace engine;

namespace {

constexpr int CHEST_Z = 3;
constexpr int REWARD_Z = 100;
constexpr float SLOT_SCALE = 0.3f;
constexpr float SHOW_SCALE = 0.7f;
constexpr float FLIGHT_SECONDS = 0.4f;
constexpr float REWARD_INTERVAL = 0.1f;
constexpr float REWARD_SHOW_SECONDS = 1;
constexpr float CONTROLS_FADE_SECONDS = 0.3f;
constexpr const char* OPEN_MOVEMENT = "Animation1";
constexpr const char* CLOSE_MOVEMENT = "Animation2";
constexpr std::array CHEST_FILES{
    "Image/mushroom/chest_animation/chest0/bronze_chest_animation.ExportJson",
    "Image/mushroom/chest_animation/chest1/silver_chest_animation.ExportJson",
    "Image/mushroom/chest_animation/chest2/gold_chest_animation.ExportJson",
};
// Indexed by the chest's tier, so the order must stay bronze, silver, gold.
constexpr std::array COINS_SPENT_BY_TIER{&HutStatistics::coinsSpentBronzeChest,
                                         &HutStatistics::coinsSpentSilverChest,
                                         &HutStatistics::coinsSpentGoldChest};

tagMushroomChestInfo& slot() {
    return gameState().mushroomChests.at(0);
}

bool isSlotEmpty() {
    return slot().type == HUT_NONE;
}

bool isEarnedBronzeChest() {
    return slot().type == HUT_BRONZE && !slot().tutorChest;
}

int openingPrice() {
    return gameState().mushroomInfos.at(slot().type).openCost;
}

/// The buttons' bounce changes the scale by more than this small chest has.
ActionRef wobble() {
    return forever(sequence(delay(2), scaleTo(0.2f, SLOT_SCALE * 0.85f, SLOT_SCALE),
                            scaleTo(0.1f, SLOT_SCALE * 1.15f), scaleTo(0.1f, SLOT_SCALE)));
}

// The sprite is a child of the chest and shares its scale: 1.5 on a chest at 0.7 shows as 1.05. It
// rises 40 + 300 + 100 = 440 points of the chest's own space in 0.6 seconds, then removes itself.
void addRisingReward(Node& chest, const std::string& picture, float wait) {
    Sprite* reward = chest.addChild(make<Sprite>(picture), REWARD_Z);
    reward->setScale(1.5f);
    appearAfter(*reward, wait,
                sequence(spawn(moveBy(0.1f, {0, 40}), fadeIn(0.1f)), moveBy(0.4f, {0, 300}),
                         spawn(moveBy(0.1f, {0, 100}), fadeOut(0.1f)), removeSelf()));
}

} // namespace

void MushroomHut::preload() {
    for (const char* file : CHEST_FILES)
        addArmatureFile(file);
}

void MushroomHut::unloadChests() {
    for (const char* file : CHEST_FILES)
        removeArmatureFile(file);
}

void MushroomHut::createChestArmature() {
    preload();
    // An empty slot borrows the bronze model, because the other methods expect an armature to
    // exist; updateChestStatus keeps it hidden.
    const std::string& tierName = gameState().mushroomInfos.at(isSlotEmpty() ? HUT_BRONZE : slot().type).name;
    chestArmature =
        layout->seek("imgPanel2Bg")->addChild(make<Armature>(tierName + "_chest_animation"), CHEST_Z);
    chestArmature->setName("ChestArmature0");
    chestArmature->setPosition(chestHome());
    chestArmature->setScale(SLOT_SCALE);
    chestArmature->setMovementCallback(
        [this](const std::string& movement) { onArmatureMovementEvent(movement); });
}

// Derives all visibility from the slot and chestMotion, so it can be called after any change and
// on every timer tick. While the chest flies or opens, both buttons and the timer stay hidden,
// whatever the status.
void MushroomHut::updateChestStatus() {
    const ChestStatus status = isSlotEmpty() ? ChestStatus::Empty : slot().status;
    const bool isResting = chestMotion == ChestMotion::Resting;
    const bool isTimed = status == ChestStatus::Opening && isResting;
    const bool canOpen = (status == ChestStatus::Won || status == ChestStatus::Ready) && isResting;

    chestArmature->setVisible(!isSlotEmpty());
    layout->seek("imgChest_0")->setVisible(isSlotEmpty());
    layout->seek("lbDisable_0")->setVisible(isSlotEmpty());
    layout->seek("shine_0")->setVisible(status == ChestStatus::Ready);
    layout->seek("btnChestOpen_0")->setVisible(canOpen);
    layout->seek("btnChestCoinOpen_0")->setVisible(isTimed);
    layout->seek("imgTimerBg_0")->setVisible(isTimed);
    setLabelNumber(*layout, "lbTicketNumber_0", gameState().mushroomInfos.at(HUT_BRONZE).livesCost);
    if (isTimed) {
        setLabelText(*layout, "lbTime_0", getTimeStr(slot().secRemainTime));
        setLabelNumber(*layout, "lbCoin_0", openingPrice());
    }
    // This runs on every tick; without the hasActions test each tick would add another endless
    // wobble to the running one.
    if (status == ChestStatus::Ready && isResting && !chestArmature->hasActions())
        chestArmature->runAction(wobble());
}

Vec2 MushroomHut::chestHome() const {
    return layout->seek("imgChest_0")->getPosition();
}

// Goes through world space because the armature lives inside a panel. The result holds for the
// panel's position at the time of the call.
Vec2 MushroomHut::screenCenterForChest() const {
    return chestArmature->getParent()->convertToNodeSpace(
        convertToWorldSpace({SC_WIDTH_HALF, SC_HEIGHT_HALF}));
}

void MushroomHut::setActiveChest() {
    LCommon& state = gameState();
    if (!state.isMushroomLevelWon || state.newChestSlot != 0 || isSlotEmpty())
        return;
    chestMotion = ChestMotion::Arriving;
    chestArmature->setPosition(screenCenterForChest());
    chestArmature->setScale(SHOW_SCALE);
    if (isEarnedBronzeChest())
        ++state.bronzeChestWonAfterTutorial;
}

void MushroomHut::runActiveChestAnimate() {
    gameState().isMushroomLevelWon = false;
    chestArmature->runAction(
        sequence(spawn(moveTo(FLIGHT_SECONDS, chestHome()), scaleTo(FLIGHT_SECONDS, SLOT_SCALE)),
                 call([this] { endActiveChestAnimate(); })));
}

void MushroomHut::endActiveChestAnimate() {
    chestMotion = ChestMotion::Resting;
    updateChestStatus();
    appearAfter(*layout->seek("chestControls"), 0, fadeIn(CONTROLS_FADE_SECONDS));
    scheduleOnce(&MushroomHut::handleTutorials, CONTROLS_FADE_SECONDS);
}

// The status becomes Ready before the show starts, so a chest left half-way can be opened again.
// chestMotion changes before updateChestStatus, which then hides the buttons and starts no new
// wobble.
void MushroomHut::onOpenMushroomChest() {
    if (chestMotion != ChestMotion::Resting || isSlotEmpty())
        return;
    slot().status = ChestStatus::Ready;
    chestMotion = ChestMotion::Opening;
    updateChestStatus();
    layout->seek("shine_0")->runAction(fadeOut(FLIGHT_SECONDS));
    // The wobble never ends by itself and sets the scale, so it would fight the flight's scaleTo.
    chestArmature->stopAllActions();
    chestArmature->runAction(
        sequence(spawn(moveTo(FLIGHT_SECONDS, screenCenterForChest()), scaleTo(FLIGHT_SECONDS, SHOW_SCALE)),
                 call([this] { runMushroomChestAnimation(); })));
}

// Paying ends the wait but does not open the chest. At a price of 50, a balance of 49 brings the
// purchase offer and changes nothing, while 50 is enough and leaves a Ready chest.
void MushroomHut::onPayForChest() {
    if (chestMotion != ChestMotion::Resting || isSlotEmpty() || slot().status != ChestStatus::Opening)
        return;
    LCommon& state = gameState();
    const int price = openingPrice();
    if (state.magicCount < price)
        return showBuyMagic();
    state.spendMagicCount(price);
    state.*COINS_SPENT_BY_TIER.at(slot().type) += price;
    slot().purchased = true;
    slot().status = ChestStatus::Ready;
    slot().secRemainTime = 0;
    state.saveState();
    updateChestStatus();
    refreshInfo();
}

void MushroomHut::runMushroomChestAnimation() {
    chestArmature->play(OPEN_MOVEMENT, false);
}

void MushroomHut::onCloseMushroomChest() {
    chestArmature->play(CLOSE_MOVEMENT, false);
}

// Carries the show on by movement name: the opening one leads to the pictures, the closing one to
// the flight home and the result. Outside an opening, movements are ignored.
void MushroomHut::onArmatureMovementEvent(const std::string& movement) {
    if (chestMotion != ChestMotion::Opening)
        return;
    if (movement == OPEN_MOVEMENT) {
        chestArmature->runAction(sequence(delay(0.3f), call([this] { runMushroomChestRewardAnim(); })));
    } else if (movement == CLOSE_MOVEMENT) {
        chestArmature->runAction(sequence(spawn(scaleTo(0.3f, SLOT_SCALE), moveTo(0.3f, chestHome())),
                                          call([this] { showResultPopup(); })));
    }
}

// The pictures are those of the chest being opened, so that they show only what it can give.
void MushroomHut::runMushroomChestRewardAnim() {
    float wait = 0;
    for (const MushroomAnimationInfo& content : contentsOfChest(gameState(), slot().type)) {
        addRisingReward(*chestArmature, content.image, wait);
        wait += REWARD_INTERVAL;
    }
    // After the loop, wait is one interval past the last start. Five pictures start at 0 to 0.4
    // seconds, wait is 0.5, and the chest closes at 1.5, when the last picture has been gone since
    // 1.0.
    chestArmature->runAction(
        sequence(delay(REWARD_SHOW_SECONDS + wait), call([this] { onCloseMushroomChest(); })));
    playEffect("Sounds/sfx/chest_open.mp3", SCREEN_EFFECT_VOLUME);
}

// Everything that needs the chest's type comes before the slot is cleared: the counter, the
// history entry and the draw. The save follows both the grant and the clearing, so it records the
// two together.
MushroomAnimationInfo MushroomHut::emptyChest() {
    LCommon& state = gameState();
    // Counted as it pays rather than as its show starts: a show left half-way plays again on return.
    if (isEarnedBronzeChest())
        ++state.bronzeChestOpenedAfterTutorial;
    state.addItemsWonToHistory(SOURCE_MUSHROOM_HUT, WON_BRONZE_CHEST + slot().type, 1);
    MushroomAnimationInfo reward = getMushroomChestReward(state, slot().type);
    addMushroomReward(state, reward);
    slot() = {};
    slot().name = state.mushroomInfos.at(HUT_BRONZE).name;
    state.saveState();

    chestMotion = ChestMotion::Resting;
    updateChestStatus();
    refreshInfo();
    return reward;
}

// Pays before the popup is built, so the reward does not depend on how the popup is closed. If the
// screen is already being left, nothing is paid and the chest stays Ready in its slot.
void MushroomHut::showResultPopup() {
    if (isLeaving())
        return;
    const MushroomAnimationInfo reward = emptyChest();
    const WidgetRef popup = makePrizePopup(chestRewardShown(reward));
    showPopup(popup, popup->seek("btnClose"), POPUP_CHEST_REWARD, BLACK, LIGHT_TINT);
    if (reward.item == REWARD_EXTRA_RENT)
        showDialog(DIALOG_TIER1_UNLOCKED, reward.count);
}
