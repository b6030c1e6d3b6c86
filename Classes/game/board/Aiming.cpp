// From the player's finger to an angle, and the path shown for it.

#include "game/board/CAimLayer.h"
#include "game/board/CBubbleLayer.h"
#include "state/LCommon.h"
#include "state/PlaneGeometry.h"

using namespace engine;

// A touch that begins while the board is busy is still accepted, so it can start to aim in
// onTouchMoved once the board is free. In pin mode the touch acts at once and is not followed any
// further.
bool CBubbleLayer::onTouchBegan(const Touch& touch) {
    if (isBusy())
        return true;
    if (!isInAimBand(touch))
        return false;
    if (pinMode) {
        pinPopBubble(touch.location);
        return false;
    }
    aimAt(touch.location);
    return true;
}

void CBubbleLayer::onTouchMoved(const Touch& touch) {
    if (pinMode || isBusy())
        return;
    if (isInAimBand(touch))
        aimAt(touch.location);
    else
        showAimLayer(false);
}

// Lifting the finger outside the band gives up the shot, and so does lifting it while a bee's
// wheel is turning.
void CBubbleLayer::onTouchEnded(const Touch& touch) {
    if (isBusy())
        return;
    if (!isInAimBand(touch) || isBeeRotating()) {
        showAimLayer(false);
        return;
    }
    if (::gameState().isTapToShoot)
        game->procGameEvent(GameEvent::FireRequest);
}

void CBubbleLayer::onTouchCancelled(const Touch&) {
    showAimLayer(false);
}

// This only switches the sniper aim on; it does not switch it off when neither condition holds.
void CBubbleLayer::updateSniperAim() {
    if (game->isSniperActive() || ::gameState().spinBonusQueenKaliSec > 0)
        aimLayer->setSniperAim(true);
}

// The band reaches one grid.size beyond the board's maxY. Neither the other end nor the sides are
// limited.
bool CBubbleLayer::isInAimBand(const Touch& touch) const {
    return toScreen(touch.location).y <= boardRect.maxY() + grid.size;
}

void CBubbleLayer::aimAt(Vec2 point) {
    aimAngle = getAlpha(getStartPos(), point);
    updateTargetMove();
}

void CBubbleLayer::updateTargetMove() {
    const CBubble* shot = game->getCurrentBubble();
    if (!shot || !isPlaying())
        return;
    // Too shallow an angle hides the path, although aimAngle keeps the value.
    if (!isSteepEnough(aimAngle)) {
        showAimLayer(false);
        return;
    }

    const FlightField field = getFlightField();
    const Vec2 start = getStartPos();
    // A fireball's path is a single point, the next one on its flight; other shots get the whole
    // preview.
    const std::vector<Vec2> aimPath =
        shot->type == BubbleType::Fireball
            ? std::vector{getNextPointForFireball(field, {start, aimAngle}, true).point}
            : previewPath(field, start, aimAngle);
    aimLayer->setDrawInfo(start, aimPath);
    showAimLayer(true);
    game->procGameEvent(GameEvent::LookDirection, lookDirection(aimAngle));
}

// Showing needs a current bubble, for its colour; updateTargetMove makes sure of one first.
void CBubbleLayer::showAimLayer(bool shown) {
    if (shown)
        aimLayer->startAimDotsAnim(game->getCurrentBubble()->color);
    else
        aimLayer->stopAimDotsAnim();
}
