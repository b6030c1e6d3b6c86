// The board's work on 40 full rows. The aim is a preview within 50 microseconds, and a landing with its
// match and its drop search within half a millisecond.

#include "engine/core/Random.h"
#include "tests/support/BoardRig.h"
#include "tests/support/Sandbox.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using namespace engine;

constexpr int ROWS = 40;
constexpr Piece RED_SHOT{BubbleType::Plain, BubbleColor::Red};

/// Mixed colours, but for a red bottom row that any red shot pops.
std::string fullBoard() {
    Random random(1);
    std::string text;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < levelformat::columnsInRow(row); ++column)
            text += {row == ROWS - 1 ? 'r' : "pbgyo"[random.between(0, 4)], ' '};
        text += '\n';
    }
    return text;
}

struct FullBoard : Sandbox, BoardRig {
    FullBoard() { play(fullBoard()); }
};

/// A move of the finger, from the touch to the placed dots. The argument turns the Sniper's band on.
void aimPreview(benchmark::State& state) {
    FullBoard rig;
    rig.hasSniper = state.range(0) != 0;
    rig.board->updateSniperAim();
    rig.load(RED_SHOT);
    Director::instance().touchDown(rig.aimPoint(90));
    int step = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Director::instance().touchMove(rig.aimPoint(static_cast<float>(20 + step++ % 140)));
        rig.events[GameEvent::LookDirection].clear();
    }
}
BENCHMARK(aimPreview)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// The whole frame in which a shot lands and pops eleven bubbles.
void landing(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    FullBoard rig;
    for ([[maybe_unused]] auto iteration : state) {
        rig.launch(RED_SHOT, 80);
        Clock::time_point start;
        while (rig.board->isShotInFlight()) {
            start = Clock::now();
            rig.wait(rig.FRAME);
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        rig.board->undoMove();
        rig.waitUntilStill();
    }
}
BENCHMARK(landing)->UseManualTime()->Iterations(500)->Unit(benchmark::kMicrosecond);

/// A frame in which the bubbles only shine.
void idleFrame(benchmark::State& state) {
    const FullBoard rig;
    for ([[maybe_unused]] auto iteration : state)
        rig.wait(rig.FRAME);
}
BENCHMARK(idleFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
