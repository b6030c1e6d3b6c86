/*
 * Measures what the engine adds to the cost of drawing, by showing the same quads through its
 * scene graph and through BareGlLoop. Both take their pictures, sizes and positions from
 * BareGlLoop, so a change there alters both sides alike. Every iteration times one engine frame
 * and one bare frame, and the sums become averages and a ratio.
 */
#include "benchmarks/BareGlLoop.h"
#include "benchmarks/Stopwatch.h"
#include "engine/Engine.h"
#include "proj.desktop/window/Window.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

/// The quads of the bare loop, as sprites that actions move.
Ref<Scene> makeSpriteScene() {
    auto scene = make<Scene>();
    const auto addSprite = [&](const Ref<SpriteFrame>& frame) {
        Sprite* sprite = scene->addChild(make<Sprite>());
        sprite->setFrame(frame);
        // BareGlLoop::place gives the bottom left corner, so the anchor has to be there too.
        sprite->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
        return sprite;
    };
    const auto layer = make<SpriteFrame>(make<Texture>(BareGlLoop::layerPicture()));
    for (int i = 0; i < BareGlLoop::LAYERS; ++i)
        addSprite(layer);

    const auto sheet = make<Texture>(BareGlLoop::sheetPicture());
    constexpr Size CELL{BareGlLoop::SPRITE_SIDE, BareGlLoop::SPRITE_SIDE};
    for (int i = 0; i < BareGlLoop::SPRITES; ++i) {
        // Sprite 5 takes column 5 % 4 = 1, which starts at x = 48.
        const Rect source{{i % BareGlLoop::SHEET_COLUMNS * BareGlLoop::SPRITE_SIDE, 0}, CELL};
        Sprite* sprite = addSprite(make<SpriteFrame>(sheet, source, Rect{{}, CELL}, CELL));
        // The progress is ignored: each call is one frame. Counting up before placing matches
        // drawFrame, whose first picture is also frame 1.
        const auto move = [sprite, i, frame = 0](float) mutable {
            sprite->setPosition(BareGlLoop::place(i, ++frame));
        };
        sprite->runAction(forever(tween(1000, move)));
    }
    return scene;
}

/// The two take turns, so that whatever else the machine does weighs on both alike.
void spritesAgainstBareGl(benchmark::State& state) {
    // Comes before the textures and `bare`, which need a current GL context.
    static const Window surface(BareGlLoop::SURFACE);
    Director& director = Director::instance();
    director.setDesignSize(BareGlLoop::SURFACE);
    director.runScene(makeSpriteScene());
    BareGlLoop bare;
    double engineMs = 0;
    double bareMs = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The finish is timed as well, to match the glFinish at the end of drawFrame.
        engineMs += millisecondsOf([&] {
            director.update(director.getFrameInterval());
            director.draw();
            Renderer::finish();
        });
        bareMs += millisecondsOf([&] { bare.drawFrame(); });
    }
    // The sum is divided by the number of iterations: 1500 ms over 500 of them shows as 3.
    state.counters["engineMs"] = {engineMs, benchmark::Counter::kAvgIterations};
    state.counters["bareMs"] = {bareMs, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = engineMs / bareMs;
    state.counters["drawCalls"] = director.getRenderer()->drawCalls();
}
// The benchmark's own time covers both frames of an iteration together, so the counters are what
// tells them apart.
BENCHMARK(spritesAgainstBareGl)->Iterations(500)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
