/*
 * Keeps the bubbles that wait for their shot in slots, launcher first, and rolls them from slot to
 * slot. Once takeCurrentBubble() has emptied the launcher, sendNextBubble() moves the waiting
 * bubbles up one slot, and 0.3 seconds later prepareNextBubble() adds a new one at the far end
 * while enough shots are left. A rolling bubble belongs to no slot; the callback of its action
 * puts it into the target. `isReloading` stays set until a bubble reaches the launcher, which
 * keeps the queue from advancing twice.
 */
#include "game/screen/CBubbleGame.h"

#include "engine/Engine.h"
#include "game/screen/GameLook.h"
#include "state/GameState.h"

using namespace engine;

namespace {

/// The tag of the action that carries a bubble to its place.
constexpr int QUEUE_ACTION = 100;
constexpr Size SWITCH_AREA{150, 150};
constexpr Size FORESIGHT_AREA{100, 100};

Rect around(Vec2 centre, Size size) {
    return {centre - size.center(), size};
}

// A roll turns by a relative 360 degrees, so a bubble stopped halfway would stay tilted without
// the reset.
void stopRolling(CBubble& bubble) {
    bubble.stopActionByTag(QUEUE_ACTION);
    bubble.setRotation(0);
}

/// Rolls a bubble a little past `place`, and back onto it.
void roll(CBubble& bubble, Vec2 place, float overshoot, float seconds, float settleSeconds, float endScale,
          std::function<void()> onArrival) {
    stopRolling(bubble);
    // The moves have absolute targets, so a bubble may set off from wherever it was stopped. A
    // negative overshoot passes the place on the left.
    const ActionRef travel = spawn(moveTo(seconds, place + Vec2(overshoot, 0)), rotateBy(seconds, 360),
                                   scaleTo(seconds, endScale));
    bubble.runAction(sequence(travel, moveTo(settleSeconds, place), call(std::move(onArrival))),
                     QUEUE_ACTION);
}

// Empties the slot but leaves the bubble on its layer, so that it can roll on to another slot.
// Stopping the action also drops its arrival callback, which would otherwise store the bubble in a
// slot later.
Ref<CBubble> take(Ref<CBubble>& slot) {
    if (slot)
        stopRolling(*slot);
    return std::exchange(slot, nullptr);
}

void discard(Ref<CBubble>& slot) {
    if (const Ref<CBubble> bubble = take(slot))
        bubble->removeFromParent();
}

// `bubble` must not be the one already in the slot: discard() would take it off its layer before
// it is stored again.
void replace(Ref<CBubble>& slot, const Ref<CBubble>& bubble) {
    discard(slot);
    slot = bubble;
}

} // namespace

/// From the launcher outwards.
std::vector<CBubbleGame::Slot*> CBubbleGame::slotsInUse() {
    std::vector<Slot*> slots = {&currentBubble};
    // The index is the number of shots before a bubble's turn. With the overload boost, the next
    // bubble therefore rolls to the spare place and the spare one to the launcher.
    if (boostActive[BOOST_OVERLOAD])
        slots.push_back(&candiBubble);
    slots.push_back(&nextBubble);
    if (boostActive[BOOST_FORESIGHT])
        slots.insert(slots.end(), {&foresight1Bubble, &foresight2Bubble});
    return slots;
}

// Slots are told apart by address, so pass the member itself and not a copy. Anything unknown
// counts as the second foresight slot.
Vec2 CBubbleGame::placeOf(const Slot& slot) const {
    if (&slot == &currentBubble)
        return startPos;
    if (&slot == &candiBubble)
        return candiBubblePos;
    if (&slot == &nextBubble)
        return nextBubblePos;
    return &slot == &foresight1Bubble ? foresight1Pos : foresight2Pos;
}

float CBubbleGame::scaleOf(const Slot& slot) const {
    return &slot == &foresight1Bubble || &slot == &foresight2Bubble ? FORESIGHT_SCALE : CBubble::BBL_SCALE;
}

/// Without a bubble, the board draws one.
void CBubbleGame::fillSlot(Slot& slot, Ref<CBubble> bubble) {
    replace(slot, bubble ? std::move(bubble) : bubbleLayer->createNewBubble());
    slot->setPosition(placeOf(slot));
    slot->setScale(scaleOf(slot));
    queueLayer->addChild(slot, QUEUE_Z);
}

void CBubbleGame::initGame() {
    refillQueue();
    initPowerupsUse();
    character->setLookPos(CCharacter::LOOK_UP);
    character->setCharaState(0);
}

void CBubbleGame::refillQueue() {
    for (Slot* slot : slotsInUse())
        fillSlot(*slot);
}

// Bubbles on the roll are missing here, since no slot holds them.
std::vector<CBubble*> CBubbleGame::getWaitingBubbles() const {
    std::vector<CBubble*> waiting = {candiBubble, nextBubble, foresight1Bubble, foresight2Bubble};
    std::erase(waiting, nullptr);
    return waiting;
}

Ref<CBubble> CBubbleGame::takeCurrentBubble() {
    return take(currentBubble);
}

// Takes the next bubble before the spare one, unlike the order of slotsInUse(), and returns null
// once all four slots are empty.
Ref<CBubble> CBubbleGame::takeWaitingBubble() {
    for (Slot* slot : {&nextBubble, &candiBubble, &foresight1Bubble, &foresight2Bubble}) {
        if (*slot)
            return take(*slot);
    }
    return nullptr;
}

/// Every bubble moves up one place, and those for which no shot is left go.
void CBubbleGame::sendNextBubble() {
    const std::vector<Slot*> slots = slotsInUse();
    const bool isOver = !bubbleLayer->isPlaying();
    // After the end of play this check is skipped, so that the waiting bubbles go even while one
    // sits on the launcher.
    if (!isOver && (currentBubble || isReloading))
        return;

    const int shotsLeft = isOver ? 0 : bubbleLayer->remainShots;
    // With five slots and two shots left, places 1 and 2 advance, and 3 and 4 are discarded. Going
    // outwards from the launcher empties each slot before the bubble behind it sets off.
    for (int place = 1; place < std::ssize(slots); ++place) {
        if (place <= shotsLeft)
            advance(*slots[place], *slots[place - 1]);
        else
            discard(*slots[place]);
    }
    if (!isOver) {
        procGameEvent(GameEvent::QueueAdvanced);
        scheduleOnce(&CBubbleGame::prepareNextBubble, 0.3f);
    }
}

void CBubbleGame::advance(Slot& from, Slot& to) {
    if (!from)
        fillSlot(from);
    const Ref<CBubble> bubble = take(from);
    // The last bubbles of a colour may have left the board while this one waited; it then gets a
    // colour chosen by the present board.
    if (!bubbleLayer->isThisColorInBoard(bubble->color))
        bubble->changeTo(BubbleType::Plain, bubbleLayer->getNewBubbleColorByBoardState());
    isReloading = true;
    // The callback holds a bare pointer; `queueLayer` keeps the bubble alive while no slot does.
    roll(*bubble, placeOf(to), 5, 0.5f, 0.1f, scaleOf(to),
         std::bind_front(arrivalAt(to), this, bubble.get()));
}

// The second foresight slot has no case, because it is the far end and nothing rolls into it.
CBubbleGame::Arrival CBubbleGame::arrivalAt(const Slot& slot) const {
    if (&slot == &currentBubble)
        return &CBubbleGame::setCurrentBubble;
    if (&slot == &candiBubble)
        return &CBubbleGame::setCandiBubble;
    return &slot == &nextBubble ? &CBubbleGame::setNextBubble : &CBubbleGame::setForesight1Bubble;
}

void CBubbleGame::setCurrentBubble(CBubble* bubble) {
    setCurrentBubbleBySwitch(bubble);
    noticeCanShoot();
}

void CBubbleGame::setCurrentBubbleBySwitch(CBubble* bubble) {
    replace(currentBubble, bubble);
    isReloading = false;
}

void CBubbleGame::setCandiBubble(CBubble* bubble) {
    replace(candiBubble, bubble);
}

void CBubbleGame::setNextBubble(CBubble* bubble) {
    replace(nextBubble, bubble);
}

void CBubbleGame::setForesight1Bubble(CBubble* bubble) {
    replace(foresight1Bubble, bubble);
}

/// Adds a bubble at the far end, unless the queue holds all that can still be shot.
void CBubbleGame::prepareNextBubble() {
    const int shotsLeft = bubbleLayer->remainShots;
    scheduleCharacterAnimation(shotsLeft <= FEW_SHOTS ? CharaAnimation::Worry : CharaAnimation::Idle, 1.5f);
    const std::vector<Slot*> slots = slotsInUse();
    // The shots left include the bubbles on show: with three slots, three shots left fill the last
    // one, and two leave it empty.
    if (shotsLeft < std::ssize(slots))
        return;

    Slot& last = *slots.back();
    const Vec2 place = placeOf(last);
    const bool risesFromHole = &last == &nextBubble;
    fillSlot(last);
    last->setPosition(place + (risesFromHole ? Vec2(0, -67) : Vec2(-50, 20)));
    last->setRotation(-90);
    const Vec2 overshoot = risesFromHole ? Vec2(0, 10) : Vec2(5, 0);
    last->runAction(sequence(spawn(moveTo(0.3f, place + overshoot), rotateTo(0.3f, 0)), moveTo(0.1f, place)),
                    QUEUE_ACTION);
}

// Turns the bubble on the launcher into `type` and pushes its old colour down the queue. With blue
// on the launcher and red and green waiting, the waiting ones become blue and red, and green is
// lost.
void CBubbleGame::rollbackCurBubble(BubbleType type, BubbleColor shade) {
    if (!currentBubble)
        return;
    const BubbleType oldType = currentBubble->type;
    BubbleColor pushed = currentBubble->color;
    currentBubble->changeTo(type, shade);
    // A special shot has pushed its colour down already; it goes back into the stock instead.
    if (oldType == BubbleType::Rainbow || oldType == BubbleType::Fireball) {
        ++gameState().boostCount[oldType == BubbleType::Rainbow ? BOOST_RAINBOW : BOOST_FIREBALL];
        refreshBoostButtons();
        return;
    }

    for (Slot* slot : slotsInUse()) {
        if (slot == &currentBubble)
            continue;
        if (!*slot) {
            fillSlot(*slot, make<CBubble>(BubbleType::Plain, pushed));
            return;
        }
        const BubbleColor displaced = (*slot)->color;
        (*slot)->changeTo(BubbleType::Plain, std::exchange(pushed, displaced));
    }
}

void CBubbleGame::addSwitchArea(std::string_view areaName, Rect area, std::function<void()> onTap) {
    Layout* widget = actionBarLayer->addChild(make<Layout>(area.size()));
    widget->setName(areaName);
    widget->setPosition(area.origin());
    widget->setTouchEnabled(true);
    if (onTap)
        widget->onClick(std::move(onTap));
}

void CBubbleGame::addSwitchAreas() {
    addSwitchArea("switchNext", around(nextBubblePos, SWITCH_AREA), [this] { switchBubble(); });
    // Reaches from the bottom edge up to the launcher, and 75 to either side of it.
    addSwitchArea("switchLauncher", {startPos.x - SWITCH_AREA.width / 2, 0, SWITCH_AREA.width, startPos.y},
                  [this] { switchBubble(); });
}

// While the two bubbles roll, both slots are empty, so a second tap returns at the check below. A
// special shot on the launcher cannot be swapped.
void CBubbleGame::animSwitchBubble(Slot& chosen) {
    if (!chosen || !currentBubble || currentBubble->type != BubbleType::Plain)
        return;
    const Ref<CBubble> incoming = take(chosen);
    const Ref<CBubble> outgoing = take(currentBubble);
    // Keeps sendNextBubble() from taking the empty launcher for a fired shot.
    isReloading = true;
    roll(*incoming, startPos, 5, 0.3f, 0.05f, CBubble::BBL_SCALE,
         std::bind_front(&CBubbleGame::setCurrentBubbleBySwitch, this, incoming.get()));
    roll(*outgoing, placeOf(chosen), -5, 0.3f, 0.05f, CBubble::BBL_SCALE,
         std::bind_front(arrivalAt(chosen), this, outgoing.get()));
}

void CBubbleGame::equipOverload() {
    fillSlot(candiBubble);
    addSwitchArea("switchSpare", around(candiBubblePos, SWITCH_AREA), [this] { switchExtraBubble(); });
}

void CBubbleGame::equipForesight() {
    constexpr float FRAME_SCALE = 0.8f;
    Sprite* foresightFrame1 = queueLayer->addChild(make<Sprite>("Image/game/foresight_frame_1.png"), CHUTE_Z);
    foresightFrame1->setPosition({65, 75});
    foresightFrame1->setScale(FRAME_SCALE);
    Sprite* foresightFrame2 = queueLayer->addChild(make<Sprite>("Image/game/foresight_frame_2.png"), RAIL_Z);
    foresightFrame2->setPosition({48, 58});
    foresightFrame2->setScale(FRAME_SCALE);
    for (Slot* slot : {&foresight1Bubble, &foresight2Bubble}) {
        fillSlot(*slot);
        addSwitchArea("foresightArea", around(placeOf(*slot), FORESIGHT_AREA), nullptr);
    }
}
