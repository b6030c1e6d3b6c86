/*
 * Runs a ring of equally spaced cells leftwards past a fixed pointer. start() sets speed and
 * target, and tick() moves the cells; after release() the speed decays to a creep until the wanted
 * prize is near enough to snap into place.
 */
#include "screens/wheel/SpinReel.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float CELL_WIDTH = 172;
constexpr float FIRST_CELL_X = -53;
constexpr float FULL_SPEED = 80;
constexpr float SLOWING_PER_TICK = 0.985f;
constexpr float CREEP_SPEED = 12;
/// More than CREEP_SPEED, so that no prize can creep past the pointer unnoticed.
constexpr float SNAP_DISTANCE = 15;

} // namespace

SpinReel::SpinReel(const std::vector<int>& prizes) {
    for (const int prize : prizes)
        cells.push_back({prize, FIRST_CELL_X + CELL_WIDTH * static_cast<float>(cells.size())});
}

void SpinReel::start(int targetPrize) {
    state = State::Running;
    speed = FULL_SPEED;
    target = targetPrize;
}

void SpinReel::release() {
    if (state == State::Running)
        state = State::SlowingDown;
}

bool SpinReel::tick() {
    // From 80 the speed first drops below 12 on the 126th slowing tick, at about 11.9, and then
    // stays there.
    if (state == State::SlowingDown && speed >= CREEP_SPEED)
        speed *= SLOWING_PER_TICK;
    if (state == State::SlowingDown && speed < CREEP_SPEED) {
        const Cell& next = nextAtPointer();
        const float distance = next.x - POINTER_X;
        if (distance < SNAP_DISTANCE && (target == NO_TARGET || next.prize == target)) {
            stoppedPrize = next.prize;
            moveLeft(distance);
            speed = 0;
            state = State::Idle;
            return true;
        }
    }
    moveLeft(speed);
    return false;
}

const SpinReel::Cell& SpinReel::nextAtPointer() const {
    // Cells already left of the pointer rank last, so the nearest one still to arrive wins. The
    // reel needs at least one cell, since the result is dereferenced.
    return *std::ranges::min_element(cells, {}, [](const Cell& cell) {
        return cell.x >= POINTER_X ? cell.x : std::numeric_limits<float>::max();
    });
}

void SpinReel::moveLeft(float distance) {
    for (Cell& cell : cells) {
        cell.x -= distance;
        // A whole strip length is added, which keeps the spacing: with ten cells, -90 becomes
        // 1630.
        if (cell.x < -CELL_WIDTH / 2)
            cell.x += CELL_WIDTH * static_cast<float>(cells.size());
    }
}
