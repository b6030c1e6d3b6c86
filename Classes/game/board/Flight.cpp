// A shot from the launcher to the end of its path, and what a fireball burns on the way.

#include "game/board/BubbleArt.h"
#include "game/board/CBubbleLayer.h"
#include "state/GameState.h"
#include "state/PlaneGeometry.h"

#include <algorithm>

using namespace engine;

namespace {

/// A fireball burns what is nearer to its path than this many cells.
constexpr float BURN_RADIUS = 0.55f;

/// Flattens a shot for a moment against what it bounced off.
void squash(CBubble& shot, bool againstWall) {
    // Against a wall the shot becomes narrow and tall, against the floor or the ceiling wide and
    // low.
    const float narrow = 0.8f * CBubble::BBL_SCALE;
    const float wide = 1.12f * CBubble::BBL_SCALE;
    shot.setScale(againstWall ? narrow : wide, againstWall ? wide : narrow);
    // A nudge still running would go on scaling the shot against the new one.
    shot.stopActionByTag(CBubble::NUDGE_ACTION);
    shot.runAction(eased(ease::backOut, scaleTo(0.15f, CBubble::BBL_SCALE)), CBubble::NUDGE_ACTION);
}

} // namespace

// A snapshot of the board for the path functions, which see no bubbles themselves. It goes stale
// as soon as a bubble goes or the board scrolls, so updateAngle takes a new one for each segment.
FlightField CBubbleLayer::getFlightField() const {
    FlightField field;
    field.grid = grid;
    field.floor = visibleRect.minY();
    field.ceilingBounces = levelType == LEVEL_TYPE::SaveBee || levelType == LEVEL_TYPE::BeeAndAnimals;
    field.magnetRange = SC_HEIGHT;
    field.solids.reserve(bubbles.size());
    for (const CBubble* bubble : bubbles) {
        // Small spikes are left out, so a shot flies through them. Magnets are solid as well as
        // being listed by their kind.
        if (!bubble->isSmallSpike())
            field.solids.push_back(bubble->getPosition());
        if (bubble->type == BubbleType::Magnet)
            field.magnets.push_back(bubble->getPosition());
        else if (bubble->type == BubbleType::ReverseMagnet)
            field.reverseMagnets.push_back(bubble->getPosition());
    }
    return field;
}

// Returns false when no shot may leave now. The notices, the aim line and mowHit are reset even
// then, but the bubble is taken from the launcher only after every check has passed.
bool CBubbleLayer::launchBubble() {
    game->resetCanShootNotices();
    showAimLayer(false);
    mowHit = false;
    if (!isPlaying() || isBusy() || isBeeRotating() || !game->getCurrentBubble() || !isSteepEnough(aimAngle))
        return false;

    flyingBubble = game->takeCurrentBubble();
    const BubbleType type = flyingBubble->type;
    bringBubble(flyingBubble);
    flyingBubble->setPosition(getStartPos());
    flyingBubble->setRotation(0);
    beginUndoStep();
    if (type == BubbleType::Fireball) {
        flyingBubble->changeTo(type, flyingBubble->color); // its flames went out with the change of parent
        mowsBurned = 0;
    } else {
        undoStep.lastShot = flyingBubble->toPiece();
    }

    // updateAngle reads both flyingBubble and flight, so both must be set before it works out the
    // first segment.
    flight = Flight(getStartPos(), aimAngle);
    updateAngle();
    schedule(&CBubbleLayer::advanceShot);

    // Only a plain bubble uses up a shot; a rainbow or a fireball is counted as a used boost
    // instead.
    if (type == BubbleType::Plain)
        updateRemainCount(-1);
    else if (type == BubbleType::Rainbow)
        ::gameState().countBoostsUsed(BOOST_RAINBOW);
    else if (type == BubbleType::Fireball)
        ::gameState().countBoostsUsed(BOOST_FIREBALL);
    game->onShotLaunched();
    game->procGameEvent(GameEvent::RecallCountdownChanged);
    return true;
}

void CBubbleLayer::updateAngle() {
    if (flyingBubble->type == BubbleType::Fireball)
        flight = getNextPointForFireball(getFlightField(), flight, false);
    else
        flight = getNextPoint(getFlightField(), flight);
}

void CBubbleLayer::advanceShot(float dt) {
    // What is left of a frame's way carries over into the next segment, so a bounce costs no time.
    float way = BUBBLE_SPEED * dt;
    // With 30 to go in this frame and 10 left in the segment, the shot moves 10, turns, and spends
    // the other 20 on the next segment. The loop also ends when reachSegmentEnd has landed or lost
    // the shot.
    while (flyingBubble) {
        const Vec2 from = flyingBubble->getPosition();
        const float remaining = from.distance(flight.point);
        // A segment of length zero counts as reached, so the division below never has a zero
        // divisor.
        const bool arrives = remaining <= way;
        moveShotTo(arrives ? flight.point : mix(from, flight.point, way / remaining));
        // moveShotTo may have lost the shot to a laser beam, which leaves flyingBubble null.
        if (!arrives || !flyingBubble)
            return;
        way -= remaining;
        reachSegmentEnd();
    }
}

// A fireball burns what lies between the two points and ignores laser beams; any other shot is
// checked against the beams over the same stretch, so a fast one cannot jump across.
void CBubbleLayer::moveShotTo(Vec2 point) {
    const Vec2 from = flyingBubble->getPosition();
    flyingBubble->setPosition(point);
    if (flyingBubble->type == BubbleType::Fireball) {
        processFireballMoving(from);
    } else if (const std::optional<Vec2> struck = updateByLaserBeam(from, point)) {
        // Put back to where the beam was crossed, so that it bursts there and not at the end of
        // the frame's way.
        flyingBubble->setPosition(*struck);
        playEffect(sounds::LASER);
        loseShot();
    }
}

// Decides what follows a segment. The order matters: a lost shot or a finished game is dealt with
// before landing, and a landing on a bubble needs one to be there still. What remains at the end
// are bounces and magnet turns, after which the flight goes on.
void CBubbleLayer::reachSegmentEnd() {
    if (flight.end == SegmentEnd::Away) {
        finishedMovingForFireball();
    } else if (flight.end == SegmentEnd::Spent || !isPlaying()) {
        loseShot();
    } else if (flight.end == SegmentEnd::Bubble && getBubblesAround(flight.point).empty()) {
        updateAngle(); // what it was heading for has gone meanwhile
    } else if (flight.lands()) {
        finishedMoving();
    } else {
        if (flight.end == SegmentEnd::MagnetTurn)
            playEffect(sounds::MAGNET);
        else
            squash(*flyingBubble, flight.end == SegmentEnd::Wall);
        updateAngle();
    }
}

// Clears flyingBubble, which stops the loop in advanceShot, and hands the reference to the caller,
// who now keeps the bubble alive.
Ref<CBubble> CBubbleLayer::endFlight() {
    unschedule(&CBubbleLayer::advanceShot);
    flyingBubble->prepareDrop();
    return std::exchange(flyingBubble, nullptr);
}

void CBubbleLayer::loseShot() {
    // The returned reference lives to the end of this statement, so the bubble outlasts the call
    // of burst().
    burst(*endFlight());
    resolveShot(true);
}

void CBubbleLayer::processFireballMoving(Vec2 lastFlightPos) {
    const Vec2 to = flyingBubble->getPosition();
    // Without movement there is no line to project bubbles onto.
    if (lastFlightPos == to || !isPlaying())
        return;
    const auto isScorched = [&](const CBubble& bubble) {
        Vec2 foot;
        return cameraRect.contains(bubble.getPosition()) &&
               getProjectPointOntoLine(lastFlightPos, to, bubble.getPosition(), foot) &&
               foot.distance(bubble.getPosition()) < BURN_RADIUS * grid.size;
    };

    PopList pops;
    for (CBubble* bubble : findAll(isScorched)) {
        // A fireball burns one mow at most, but all of its pieces at once. The count is reset at
        // launch and not per frame, so a second mow further along the path is spared too.
        if (bubble->isMowTarget && mowsBurned == 0) {
            ++mowsBurned;
            for (CBubble* piece : bubble->wholeMow())
                pops.push_back({piece, PopCause::Fireball});
        } else if (!bubble->isCreature() && !bubble->numberChanged) {
            pops.push_back({bubble, PopCause::Fireball});
        }
    }
    // Most frames may burn nothing, and then no round of pops is begun.
    if (pops.empty())
        return;
    beginPops(1);
    processExplodeBubble(pops);
    afterExplodeProcForFireballMoving();
}

void CBubbleLayer::finishedMovingForFireball() {
    // A fireball leaves without bursting, yet its shot is resolved just as a lost one is.
    endFlight()->removeFromParent();
    resolveShot(true);
}
