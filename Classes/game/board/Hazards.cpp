// Lasers and spikes, which pop bubbles by their own clocks.

#include "game/board/BubbleArt.h"
#include "game/board/CBubbleLayer.h"

#include <algorithm>
#include <cmath>

using namespace engine;

// The beam runs the whole width: what counts is only that a centre lies less than half a cell
// above or below the laser's. Other lasers and creatures are spared.
void CBubbleLayer::popBubblesOnLaserBeam(const CBubble& laser) {
    if (!isPlaying())
        return;
    const BubbleList struck = findAll([&](const CBubble& bubble) {
        return bubble.type != BubbleType::Laser && !bubble.isCreature() &&
               std::abs(bubble.getPosition().y - laser.getPosition().y) < grid.size / 2;
    });
    if (struck.empty())
        return;
    playEffect(sounds::LASER);
    popEach(struck);
}

std::optional<Vec2> CBubbleLayer::updateByLaserBeam(Vec2 from, Vec2 to) const {
    // The whole way is tested, since one frame may carry a shot clean across a beam.
    std::optional<float> first;
    for (const CBubble* laser : lasers) {
        const float beamY = laser->getPosition().y;
        // This is the height on the shot's way that comes closest to the beam. From y 100 to 200
        // with a beam at 150 it is 150, so the progress is 0.5; with a beam at 210 it is 200, and
        // the shot is caught at the end of the way if 10 is under half a cell.
        const float nearestY = std::clamp(beamY, std::min(from.y, to.y), std::max(from.y, to.y));
        if (!laser->laserOn || std::abs(nearestY - beamY) >= grid.size / 2)
            continue;
        // A level flight would divide by zero; it is caught where it starts.
        const float progress = from.y == to.y ? 0 : (nearestY - from.y) / (to.y - from.y);
        first = std::min(first.value_or(progress), progress);
    }
    if (!first)
        return std::nullopt;
    return mix(from, to, *first);
}

void CBubbleLayer::onSpikeGrown(CBubble& spike) {
    if (popBubbleOnSpike(spike))
        afterExplodeProc(true);
}

bool CBubbleLayer::popBubbleOnSpike(CBubble& spike) {
    bool popped = false;
    // The list is emptied before the loop, so removing and bursting the shots cannot disturb the
    // iteration, and no shot is popped twice.
    for (CBubble* shot : std::exchange(spike.stuckBubbles, {})) {
        if (shot && shot->isOnBoard) {
            removeBubbleFromList(*shot);
            burst(*shot);
            popped = true;
        }
    }
    if (popped)
        playEffect(sounds::SPIKE);
    return popped;
}
