/*
 * Moves the ball with the finger, down only, and reports long pulls and the release to its owner.
 */
#include "screens/wheel/Lever.h"

#include "engine/action/Actions.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float STARTING_PULL = 300;
constexpr float LONGEST_PULL = 460;
/// For the longest pull.
constexpr float RETURN_SECONDS = 0.15f;

} // namespace

Lever::Lever(std::string_view picture) : ImageView(picture) {
    setTouchEnabled(true);
}

bool Lever::onTouchBegan(const Touch&) {
    // Refused during the spring back too, or home would be taken from a point halfway.
    if (isHeld || hasActions() || !canGrab())
        return false;
    isHeld = true;
    home = getPosition();
    return true;
}

void Lever::onTouchMoved(const Touch& touch) {
    const float pull = std::clamp(touch.worldStart.y - touch.world.y, 0.0f, LONGEST_PULL);
    setPositionY(home.y - pull);
    if (pull > STARTING_PULL)
        onPulled();
}

void Lever::letGo() {
    isHeld = false;
    // The time shrinks with the pull, so the speed stays even: 230 takes 0.075 seconds.
    runAction(moveTo(RETURN_SECONDS * (home.y - getPosition().y) / LONGEST_PULL, home));
    onReleased();
}
