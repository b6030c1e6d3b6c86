/*
 * Slides banners across the screen before play and when few shots are left, and holds touches back
 * meanwhile. Each start method puts up a blocking popup and gives every sprite its own timed
 * sequence, which ends by removing that sprite. The band's sequence also calls the follow-up
 * method, so the game goes on when the band has run through.
 */
#include "game/screen/CBubbleGame.h"

#include "engine/Engine.h"
#include "game/screen/GameLook.h"
#include "state/GameState.h"

using namespace engine;

namespace {

constexpr float READY_GO_SCALE = 1.3f;
constexpr float FEW_SHOTS_SCALE = 1.15f;
constexpr float MOW_LAUGH_INTERVAL = 3.5f;

/// Where a banner's words wait, right of the screen, and where they leave to.
Vec2 wings() {
    return {SC_WIDTH * 1.5f, SC_HEIGHT_HALF};
}

Vec2 wayOut() {
    return {-SC_WIDTH_HALF, SC_HEIGHT_HALF};
}

Vec2 fromCentre(float x, float y) {
    return {SC_WIDTH_HALF + x, SC_HEIGHT_HALF + y};
}

// Overshoots the middle by 25 and drops back, which takes 0.4 s in all. The target x is 0, so a
// band that starts at SC_WIDTH comes in slanting from the right, and one that starts at 0 rises
// straight up.
ActionRef riseToMiddle() {
    return sequence(moveTo(0.3f, {0, SC_HEIGHT_HALF + 25}), moveBy(0.1f, {0, -25}));
}

} // namespace

Sprite* CBubbleGame::addAnimationObj(std::string_view picture, float pictureScale, Vec2 start) {
    Sprite* sprite = popupLayer->addChild(make<Sprite>(picture), BANNER_Z);
    sprite->setScale(pictureScale);
    sprite->setPosition(start);
    return sprite;
}

// The popup is an empty widget. An older blocker is taken down first, since touchBlocker remembers
// just one.
void CBubbleGame::blockTouches() {
    unblockTouches();
    showPopup(make<Widget>(), Popup::Plain, WHITE, 0);
    touchBlocker = topPopupWidget();
}

// By now the popup may be closed already, or lie under another.
void CBubbleGame::unblockTouches() {
    // The blocker is removed by identity and not as the top popup, so a popup opened above it
    // stays. The local reference keeps the widget alive after the stack has let go of it.
    if (const WidgetRef blocker = touchBlocker.get()) {
        std::erase_if(popupStack, [&](const WidgetRef& open) { return open.get() == blocker.get(); });
        blocker->removeFromParent();
    }
}

void CBubbleGame::startReadyGo() {
    blockTouches();
    Sprite* band = addAnimationObj("Image/game/readygo_bg.png", READY_GO_SCALE, {SC_WIDTH, -225});
    band->setAnchorPoint({0, 0.5f});
    // Read after the scale is set. With the anchor on the left edge, an x of -bandEnd puts the
    // band's right edge at the screen's left edge.
    const float bandEnd = band->getBoundingBox().width;
    // The band takes 0.4 + 1.5 + 0.5 + 1 + 0.3 = 3.7 s, just as long as the sequence of go.png
    // below, so change their times together.
    band->runAction(sequence(riseToMiddle(), moveBy(1.5f, {-50, 0}), moveBy(0.5f, {-SC_WIDTH, 0}),
                             moveBy(1, {-50, 0}), moveTo(0.3f, {-bandEnd, SC_HEIGHT_HALF}),
                             call([this] { afterReadyGo(); }), removeSelf()));
    addAnimationObj("Image/game/ready.png", READY_GO_SCALE, wings())
        ->runAction(sequence(delay(0.35f), moveTo(0.2f, fromCentre(-15, -15)), moveBy(0.05f, {15, 0}),
                             delay(1.2f), moveBy(0.1f, {15, 0}), moveTo(0.5f, wayOut()), removeSelf()));
    addAnimationObj("Image/game/go.png", READY_GO_SCALE, wings())
        ->runAction(sequence(delay(1.9f), moveTo(0.5f, fromCentre(-15, -10)), moveBy(0.1f, {15, 0}),
                             delay(0.8f), moveBy(0.1f, {15, 0}), moveTo(0.3f, wayOut()), removeSelf()));
    playEffect("Sounds/sfx/ready_go.mp3", 0.6f);
}

void CBubbleGame::afterReadyGo() {
    // The blocker must go before play begins, as isReadyToShoot wants an empty popupStack.
    unblockTouches();
    if (isHutLevel() && gameState().tutoMushroom3 && !gameState().tutoMushroom4)
        showTutorial(Tutorial::HutLevels);
    beginPlay();
}

void CBubbleGame::startAnimeLeft10Bubbles() {
    if (!bubbleLayer->isPlaying())
        return;
    blockTouches();
    Sprite* band = addAnimationObj("Image/game/bubbles_left_bg.png", FEW_SHOTS_SCALE, {0, -225});
    band->setAnchorPoint({0, 0.5f});
    const float bandEnd = band->getBoundingBox().width;
    band->runAction(sequence(riseToMiddle(), moveBy(1.7f, {-50, 0}), moveTo(0.1f, {-bandEnd, SC_HEIGHT_HALF}),
                             call([this] { afterAnimLeft10Bubbles(); }), removeSelf()));
    addAnimationObj("Image/game/bubbles_left_5.png", FEW_SHOTS_SCALE, wings())
        ->runAction(sequence(delay(0.35f), moveTo(0.2f, fromCentre(-30, -10)), moveBy(0.1f, {15, 0}),
                             delay(1.2f), moveBy(0.15f, {15, 0}), moveTo(0.1f, wayOut()), removeSelf()));
    bubbleLayer->schedule(&CBubbleLayer::morLaugh, MOW_LAUGH_INTERVAL);
}
