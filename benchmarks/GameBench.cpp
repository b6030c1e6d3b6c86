// The whole game at 540 x 960, in one session. docs/performance.md has the aims and the figures.

#include "benchmarks/BareGlLoop.h"
#include "benchmarks/Stopwatch.h"
#include "engine/core/Format.h"
#include "engine/render/TexturePages.h"
#include "engine/scene/Director.h"
#include "framework/Screens.h"
#include "levelformat/LevelBytes.h"
#include "levelformat/LevelText.h"
#include "tests/support/Sandbox.h"
#include "tools/drive/Interpreter.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

using namespace engine;

namespace {

// Levels of the volcano world, whose background has the most particles.
constexpr int BUSY_LEVEL = 50;
constexpr int RAIN_LEVEL = 51;
// busiestBoard lets go of 13 shots in its 600 frames, so the level does not run out of them.
constexpr int SHOTS = 60;
constexpr double BYTES_PER_MEGABYTE = 1 << 20;

/// Full to the bottom of the view, with most kinds of bubble and bonus.
constexpr std::string_view BUSY_BOARD = R"(goal animals
    r  r  Fg g  b  b  b  y  Fy o  o
     p  r$ g  S  b  I  y  y& o  p
    p  p  Zr r  C  g  g  D  Zb b  b
     y  Fy o  o  U  Rg r  r  Fp p
    y  g  g  X  b  b  Nr2 r  V  o  o
     g  Fg b  b+3 y  y  S  p  p  o
    r  r  I  o  o  y*3 g  g  Zy y  b
     r  p  p  o  Fb b  g  r  r$ b
    g  g  p  y  y  b  o  o  r  p  p
     g  b  b  y  r  r  o  g  g  p
    o  o  b  p  p  r  y  y  g  b  b
     o  r  r  p  g  g  y  o  o  b
    y  y  r  b  b  g  p  p  o  r  r)";

/// One red shot straight up frees the friend, and the rest of the board rains down.
std::string rainBoard() {
    // Twelve mixed rows and the red one. The colours go in pairs and shift by one each row: row 0
    // starts p p b b, row 1 starts b b g g. None of them is red, so the shot matches only in the
    // bottom row, whose 11 places are written out by hand.
    constexpr int ROWS = 13;
    std::string text = "goal animals\n";
    for (int row = 0; row < ROWS - 1; ++row) {
        for (int column = 0; column < levelformat::columnsInRow(row); ++column)
            text += {"pbgyo"[(column / 2 + row) % 5], ' '};
        text += '\n';
    }
    return text + "r r r r r Fr r r r r r\n";
}

// Turns a board written as text into the encoded bytes that a catalogue level carries.
CatalogueLevel served(std::string_view board) {
    return {
        .name = "1A", .shots = SHOTS, .bytes = levelformat::encodeLevel(levelformat::parseLevelText(board))};
}

// The order of the members matters: options() runs while `session` is being built and reads
// `sandbox`, and `interpreter` needs the finished session. options() must therefore not touch the
// other two.
struct Game {
    Session::Options options() const {
        Session::Options chosen{.dataFolder = sandbox.folder(), .size = BareGlLoop::SURFACE};
        // Puts the two boards above in place of the game's own levels 50 and 51.
        chosen.host.levelOverrides = {{BUSY_LEVEL, served(BUSY_BOARD)}, {RAIN_LEVEL, served(rainBoard())}};
        return chosen;
    }

    // Throws when the answer holds an error, so that a mistyped or refused command ends the run
    // instead of leaving the wrong screen to be measured.
    void run(const std::string& command) {
        const Value answer = interpreter.execute(command);
        if (const Value* error = answer.member("error"))
            throw std::runtime_error(command + ": " + error->toText());
    }

    // Makes `level` both the current and the highest one, and leaves no seconds on the sale
    // countdown.
    void reach(int level) {
        run(format("set nCurLevel %d nMaxLevel %d secSaleActive 0 tutoMushroom1 1", level, level));
    }

    Sandbox sandbox;
    Session session{options()};
    Interpreter interpreter{session};
};

// The first call builds the game, and later calls share it, so each benchmark starts from the
// state that the one before left.
Game& game() {
    static Game running;
    return running;
}

/// Runs a frame of the game and one of the bare loop in turn; `beforeFrame` plays.
void measureFrames(benchmark::State& state, const std::function<void(int frame)>& beforeFrame) {
    // Needs the GL context that the session opens, so a caller must have used game() before it
    // comes here.
    static BareGlLoop bare;
    Session& session = game().session;
    // Taken and dropped, so that frames run before this benchmark do not count in its figures.
    session.takeFrameCosts();
    double bareMs = 0;
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        beforeFrame(frame++);
        session.runFrame();
        bareMs += millisecondsOf([] { bare.drawFrame(); });
    }
    const Session::FrameCosts costs = session.takeFrameCosts();
    // `frame` now equals the number of iterations: a total of 3000 over 600 frames gives 5. The
    // ratio needs no such division, as both sums cover equally many frames.
    state.counters["frameMs"] = costs.whole.total / frame;
    state.counters["worstMs"] = costs.whole.max;
    state.counters["updateMs"] = costs.update.total / frame;
    state.counters["ratio"] = costs.whole.total / bareMs;
    state.counters["drawCalls"] = costs.mostDrawCalls;
}

/// From the session's start, which opens the GL context, to the start screen's first picture.
void firstFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state)
        game().session.settle();
}
// One iteration, because only the first use of game() builds the session. This must stay the first
// benchmark registered, or another would bear that cost.
BENCHMARK(firstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// Plays in rounds of 45 frames: the finger goes down in frame 0 and lifts in frame 20, which
// leaves the rest for the shot to fly and land.
void busiestBoard(benchmark::State& state) {
    constexpr int FRAMES_PER_SHOT = 45;
    constexpr int FRAMES_OF_AIMING = 20;
    game().run(format("level %d", BUSY_LEVEL));
    measureFrames(state, [](int frame) {
        // Steps the aim by 97 a shot and wraps it within 100 to 669: shot 1 aims at 197, shot 5 at
        // 585, shot 6 at 100 + 582 % 570 = 112. The value holds for a whole round, so the finger
        // lifts where it touched.
        const Vec2 aim{100 + frame / FRAMES_PER_SHOT * 97 % 570, 700};
        if (frame % FRAMES_PER_SHOT == 0)
            Director::instance().touchDown(aim);
        else if (frame % FRAMES_PER_SHOT == FRAMES_OF_AIMING)
            Director::instance().touchUp(aim);
    });
}
BENCHMARK(busiestBoard)->Iterations(600)->Unit(benchmark::kMillisecond);

// The commands run ahead of the measured loop, which gets no input, so its frames show only what
// the one shot has set off.
void endOfLevelRain(benchmark::State& state) {
    for (const std::string& command :
         {format("level %d", RAIN_LEVEL), format("load 1 6"), format("shoot 90")})
        game().run(command);
    measureFrames(state, [](int) {});
}
BENCHMARK(endOfLevelRain)->Iterations(150)->Unit(benchmark::kMillisecond);

/// The argument is the index of the player's level, around which the map goes to and fro.
void scrollingMap(benchmark::State& state) {
    // The wheel turns once per 40 frames, by 3 and -3 in turn. The 320 iterations make eight
    // sweeps, four each way, so neither direction outweighs the other.
    constexpr int FRAMES_PER_SWEEP = 40;
    game().reach(static_cast<int>(state.range(0)));
    game().run("open 1002");
    Director& director = Director::instance();
    measureFrames(state, [&](int frame) {
        if (frame % FRAMES_PER_SWEEP == 0)
            director.turnWheel(director.getDesignSize().center(), frame / FRAMES_PER_SWEEP % 2 == 0 ? 3 : -3);
    });
}
BENCHMARK(scrollingMap)->Arg(1)->Arg(489)->Iterations(320)->Unit(benchmark::kMillisecond);

// screenChanges takes its round from the length of this list: with ten screens, its 200 iterations
// go round 20 times.
constexpr ScreenId SCREENS[] = {ScreenId::RegularMap, ScreenId::PreGame,
                                ScreenId::Game,       ScreenId::Wheel,
                                ScreenId::Hut,        ScreenId::VipMap,
                                ScreenId::XmasMap,    ScreenId::HalloweenMap,
                                ScreenId::MainMenu,   ScreenId::CharacterSelection};

/// Goes round the screens. A screen's pictures are decoded in its first frame.
void screenChanges(benchmark::State& state) {
    constexpr int FRAMES_ON_SCREEN = 5;
    constexpr int ROUND = std::size(SCREENS);
    game().reach(BUSY_LEVEL);
    Session& session = game().session;
    double slowestBuild = 0;
    double slowestShown = 0;
    int changes = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Director& director = Director::instance();
        const double built = millisecondsOf([&] { director.runScene(makeScene(SCREENS[changes % ROUND])); });
        slowestBuild = std::max(slowestBuild, built);
        // Adds the first frame to the build, since that is where the decoding falls. The frames
        // run below are in neither figure.
        slowestShown = std::max(slowestShown, built + millisecondsOf([&] { session.runFrame(); }));
        session.runFor(FRAMES_ON_SCREEN * Session::FRAME_SECONDS);
        // Samples only at the end of a round, when the same screen is always showing, so that the
        // counts can be compared.
        if (++changes % ROUND == 0) {
            // Changes 10 and 20 write the Early counters and 30 to 200 the Late ones, each
            // overwriting the last, so what remains is 20 against 200. Late figures well above the
            // early ones mean that nodes or textures pile up.
            const std::string when = changes <= 2 * ROUND ? "Early" : "Late";
            state.counters["nodes" + when] = Node::liveCount();
            state.counters["textureMB" + when] = static_cast<double>(glTextureBytes()) / BYTES_PER_MEGABYTE;
        }
    }
    constexpr double KILOBYTES_PER_MEGABYTE = 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["slowestBuildMs"] = slowestBuild;
    state.counters["withFirstFrameMs"] = slowestShown;
    // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process, so earlier
    // benchmarks count in it too.
    state.counters["peakResidentMB"] = static_cast<double>(usage.ru_maxrss) / KILOBYTES_PER_MEGABYTE;
}
BENCHMARK(screenChanges)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
