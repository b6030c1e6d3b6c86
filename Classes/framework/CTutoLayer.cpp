/*
 * Shows a tutorial step: a darkened screen with a spotlight, a speech box and a moving hand, until
 * a touch dismisses it. showTutorial cuts the hole first, because addHoleBack also returns the
 * hand's position, from which showTutorialCommon decides where the box goes. The spotlight and the
 * hand are free functions that work on any parent node.
 */
#include "framework/CTutoLayer.h"

#include "engine/action/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "framework/DialogParts.h"
#include "state/LocalizeLang.h"
#include "state/ScreenMetrics.h"

using namespace engine;

namespace {

constexpr int OVERLAY_DARKNESS = 200;
constexpr std::size_t LONGEST_SHORT_TEXT = 80;

struct SpeechBox {
    std::string_view picture;
    /// From the picture's centre.
    Rect textArea;
};

constexpr SpeechBox WIDE_SPEECH_BOX{"Image/game/tuto_box0.png", {-64, -85, 342, 105}};
constexpr SpeechBox TALL_SPEECH_BOX{"Image/game/tuto_box1.png", {-56, -54, 281, 140}};

} // namespace

CTutoLayer::CTutoLayer() {
    setTouchPriority(TouchPriority::Front);
}

void CTutoLayer::showTutorial(const std::string& textKey, Vec2 point, int boxKind, bool big) {
    showTutorialCommon(textKey, addHoleBack(point, big), boxKind, false);
}

Vec2 CTutoLayer::addHoleBack(Vec2 point, bool big) {
    addSpotlight(*this, big ? "Image/game/tuto_point1.png" : "Image/game/tuto_point.png", point, 1,
                 OVERLAY_DARKNESS);
    // The hand stands 100 to the left of the target and points right at it: a target at x 300 puts
    // it at x 200.
    return point - Vec2{100, 0};
}

void CTutoLayer::showTutorialCommon(const std::string& textKey, Vec2 hand, int boxKind, bool keepCenter) {
    setTouchEnabled(true);

    const SpeechBox& kind = boxKind == WIDE_BOX ? WIDE_SPEECH_BOX : TALL_SPEECH_BOX;
    // Moves the box into the half without the hand, by a third of half the height: with a half of
    // 480, a hand at y 200 moves it up by 160.
    const float awayFromHand = (hand.y < SC_HEIGHT_HALF ? SC_HEIGHT_HALF : -SC_HEIGHT_HALF) / 3;
    Sprite* box = addChild(make<Sprite>(kind.picture));
    box->setPosition({SC_WIDTH_HALF, SC_HEIGHT_HALF + (keepCenter ? 0 : awayFromHand)});
    box->setScale(1.2f);

    // Converts the offset from the centre into the picture's own coordinates. For a picture of 400
    // by 200, the wide box's area would start at (200 - 64, 100 - 85) = (136, 15).
    const Rect area{box->getContentSize().center() + kind.textArea.origin(), kind.textArea.size()};
    const int fontSize = textKey.size() <= LONGEST_SHORT_TEXT ? 22 : 20;
    addPanelText(*box, LocalizeLang::sharedInstance()->getLocaleLangByKey(textKey), fontSize, area)
        ->setColor(BLACK);

    // No hand is shown near the left or bottom edge. After the shift in addHoleBack, a target
    // needs an x above 200 to get one.
    if (hand.x > 100 && hand.y > 10)
        addPointingHand(*this, hand, false);
}

void CTutoLayer::hideTutorial() {
    removeAllChildren();
    setTouchEnabled(false);
    setVisible(false);
    // Runs last, so the callback finds the layer already emptied, hidden and closed to touches.
    if (callback)
        callback();
}

bool CTutoLayer::onTouchBegan(const Touch&) {
    hideTutorial();
    return true;
}

void addSpotlight(Node& parent, std::string_view picture, Vec2 point, float scale, int darkness) {
    const auto sheet = make<LayerColor>(BLACK, darkness, Size{SC_WIDTH, SC_HEIGHT});
    // Without a picture there is no hole, and the whole screen is darkened evenly.
    if (picture.empty()) {
        parent.addChild(sheet);
        return;
    }
    // Two equal sprites are needed, one as the stencil and one to be drawn; sharing position and
    // scale makes the drawn one fit the hole.
    const auto placedPicture = [&] {
        auto sprite = make<Sprite>(picture);
        sprite->setPosition(point);
        sprite->setScale(scale);
        return sprite;
    };
    ClippingNode* outsideHole = parent.addChild(make<ClippingNode>());
    // Inverted, the stencil keeps the dark sheet out of the picture's shape instead of confining
    // it there.
    outsideHole->setInverted(true);
    outsideHole->setStencil(placedPicture());
    outsideHole->addChild(sheet);
    parent.addChild(placedPicture())->setOpacity(darkness);
}

void addPointingHand(Node& parent, Vec2 point, bool flipped) {
    Sprite* hand = parent.addChild(make<Sprite>("Image/game/tuto_hand.png"));
    hand->setName("tutorialHand");
    hand->setPosition(point);
    hand->setFlippedX(flipped);
    // The two moves cancel out, so the hand does not drift however long it runs.
    hand->runAction(forever(sequence(moveBy(1.0f, {10, 0}), moveBy(1.0f, {-10, 0}))));
}
