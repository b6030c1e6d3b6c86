/*
 * Moves the creature by timed action sequences that end in the caller's callback, and picks the
 * movement to play when one finishes. The three actions that callers start all go through takeOff,
 * which cancels what is running and marks the creature as travelling. Landing on a mow makes it
 * seated, while flying out only ends the travelling. These flags are updated before the callback
 * runs, so the board's reaction sees the new state.
 */
#include "game/board/MowCreature.h"

#include "engine/action/Actions.h"
#include "state/ScreenMetrics.h"

using namespace engine;

namespace {

constexpr float SCARED_SECONDS = 1.7f;
// The creature moves this many times slower than a shot.
constexpr float HOP_SLOWNESS = 3;
constexpr float EXIT_SLOWNESS = 5;
/// The point that the creature is placed at lies a little right of its middle.
constexpr Vec2 SEAT_ANCHOR{0.6f, 0.5f};

} // namespace

MowCreature::MowCreature() : Armature("Mor-Normal"), mowCreatureScale(SC_TYPE == 1 ? 0.175f : 0.25f) {
    setScale(mowCreatureScale);
    setAnchorPoint(SEAT_ANCHOR);
    setMovementCallback([this](const std::string& finished) { morAnimationComplete(finished); });
    morNormal();
}

void MowCreature::morPrejump(std::function<void()> then) {
    // The creature counts as travelling from here on, though it stays in place during the fright.
    takeOff();
    play("Scared");
    runAction(sequence(delay(SCARED_SECONDS), call(std::move(then))));
}

void MowCreature::morJump(Vec2 mowTargetPos, std::function<void()> then) {
    takeOff();
    play("Jump");
    const float seconds = mowFlightTime(mowTargetPos, HOP_SLOWNESS);
    // Growing to double size and back suggests a leap. The targets are absolute, so a jump cut
    // short does not distort the size for good.
    const ActionRef arc = sequence(eased(ease::sineOut, scaleTo(seconds / 2, 2 * mowCreatureScale)),
                                   eased(ease::sineIn, scaleTo(seconds / 2, mowCreatureScale)));
    // Must run before `then`: the board's seatMowCreature ignores a creature that is not seated.
    const auto sitDown = [this] {
        seated = true;
        travelling = false;
        morNormal();
    };
    runAction(sequence(spawn(moveTo(seconds, mowTargetPos), arc), call(sitDown), call(std::move(then))));
}

void MowCreature::flyAway(Vec2 exit, std::function<void()> then) {
    takeOff();
    const float seconds = mowFlightTime(exit, EXIT_SLOWNESS);
    const ActionRef flight =
        spawn(scaleTo(seconds, 2.5f * mowCreatureScale), rotateBy(seconds, 360), moveTo(seconds, exit));
    const auto leave = [this] { travelling = false; };
    runAction(sequence(flight, delay(0.1f), hide(), call(leave), call(std::move(then))));
}

void MowCreature::morAnimationComplete(const std::string& finished) {
    // The flag is read at the end of each laugh, so clearing it lets the current one finish.
    if (finished == "Laugh" && mowKeepsLaughing)
        morLaugh();
    else
        morNormal();
}

void MowCreature::takeOff() {
    stopAllActions();
    seated = false;
    travelling = true;
}

// The time grows with the distance from the present position, so the speed is the same for near
// and far mows.
float MowCreature::mowFlightTime(Vec2 mowTargetPos, float speedDivisor) const {
    return getPosition().distance(mowTargetPos) / (BUBBLE_SPEED / speedDivisor);
}
