/*
 * Fills a layer with a looping waiting scene: a sleeping cat with its dream bubble and drifting
 * letters, and a loading word followed by dots. Everything is placed relative to the cat or the
 * word, so those two are added first. The motion runs entirely on repeating actions, with no state
 * kept here.
 */
#include "framework/BusyIndicator.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "state/ScreenMetrics.h"

using namespace engine;

namespace {

constexpr float MARGIN = 25;
constexpr int DOT_COUNT = 5;
constexpr float DOT_SPACING = 20;

struct Snore {
    float scale;
    Vec2 fromCat;
    float wait;
};

constexpr Snore SNORES[] = {{0.7f, {-150, 120}, 0}, {0.4f, {-100, 80}, 0.5f}, {1.0f, {-40, 140}, 0.3f}};

Sprite* addPicture(Node& parent, std::string_view picture, Vec2 anchor, Vec2 position) {
    Sprite* sprite = parent.addChild(make<Sprite>(picture));
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    return sprite;
}

// One round lasts 1.2 seconds: a second of sliding, a short rest, and a jump back that takes no
// time.
ActionRef slideAndJumpBack(float distance) {
    return forever(sequence(moveBy(1, {distance, 0}), delay(0.2f), moveBy(0, {-distance, 0})));
}

/// A window slides over the dots while they slide the other way, so they stand still and appear in turn.
void addDots(Node& layer, Vec2 corner) {
    const auto dots = make<Node>();
    Size dotSize;
    for (int dot = 0; dot < DOT_COUNT; ++dot) {
        const Vec2 place{DOT_SPACING * static_cast<float>(dot), 0};
        dotSize =
            addPicture(*dots, "Image/home/loading_dot.png", ANCHOR_BOTTOM_LEFT, place)->getContentSize();
    }
    // The last of the five dots starts at 80 and the width is 100 plus one dot, so the whole row
    // fits in the window.
    const float width = dotSize.width + DOT_COUNT * DOT_SPACING;
    Layout* window = layer.addChild(make<Layout>(Size{width, 2 * dotSize.height}));
    window->setClipping(true);
    window->setPosition(corner - Vec2{width, 0});
    window->runAction(slideAndJumpBack(width));
    // The window starts one width left of the corner, and this offset puts the dots at the corner
    // itself, clipped until the window reaches them. Both slides need equal distance and timing,
    // or the dots would drift.
    window->addChild(dots)->setPosition({width, 0});
    dots->runAction(slideAndJumpBack(-width));
}

void addDream(Node& layer, const Sprite& cat) {
    // The cat's position is its bottom right corner, from which the bubble is offset; the letters
    // are offset from its centre instead.
    addPicture(layer, "Image/home/bubble.png", ANCHOR_BOTTOM_LEFT, cat.getPosition() + Vec2{-250, 133})
        ->runAction(forever(sequence(delay(0.1f), scaleTo(2, 1.2f), scaleTo(2, 1))));
    for (const Snore& snore : SNORES) {
        Sprite* letter = addPicture(layer, "Image/home/z.png", ANCHOR_CENTER,
                                    cat.getBoundingBox().center() + snore.fromCat);
        letter->setScale(snore.scale);
        letter->setOpacity(0);
        // Each round ends by undoing the rise and restoring the opacity at once, so the letter
        // does not climb further with every repeat.
        const ActionRef drift =
            forever(sequence(spawn(moveBy(2, {0, 100}), fadeOut(2)), moveBy(0, {0, -100}), fadeIn(0)));
        // The letters appear together after 2 seconds, then begin to drift at 2, 2.5 and 2.3
        // seconds.
        letter->runAction(sequence(delay(2), fadeIn(0), delay(snore.wait), drift));
    }
}

} // namespace

void buildBusyIndicator(Node& layer) {
    addDream(layer, *addPicture(layer, "Image/home/cat.png", {1, 0}, {SC_WIDTH - MARGIN, MARGIN}));
    const Sprite* word = addPicture(layer, "Image/home/loading.png", ANCHOR_BOTTOM_LEFT, {MARGIN, MARGIN});
    addDots(layer, {word->getBoundingBox().maxX() + DOT_SPACING, MARGIN});
}
