/*
 * Sets up the engine for a driven game and runs it frame by frame, at a fixed time step and as
 * fast as the machine allows. All waiting goes through runFrame(), which moves the game on, draws
 * when due and records the costs in real time. The host's requests are collected on the side until
 * a command takes them.
 */
#include "tools/drive/Session.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "screens/Launch.h"
#include "tools/drive/Arguments.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>

using namespace engine;

namespace {

/// More than this many unread requests are dropped, oldest first, so that long runs stay small.
constexpr std::size_t MAX_KEPT_REQUESTS = 2000;

void record(Session::FrameCosts::Milliseconds& into, std::chrono::steady_clock::time_point start) {
    const double taken =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    into.total += taken;
    into.max = std::max(into.max, taken);
}

} // namespace

// The folder, clock, seed and frame size are set while the members are built, hence before the
// screens are installed and the app launches. prepareEngine() gets the member `options`, which
// must therefore be declared ahead of `surface`.
Session::Session(Options sessionOptions)
    : options(std::move(sessionOptions)), surface(prepareEngine(options)), offlineHost(hostOptions()) {
    installScreens();
    shell.setWindowed();
    shell.applicationDidFinishLaunching();
}

std::optional<Window> Session::prepareEngine(const Options& options) {
    if (!files::setWritableFolder(options.dataFolder))
        throw std::runtime_error("cannot use " + options.dataFolder +
                                 " as the data folder: " + std::strerror(errno));
    files::setSyncOnWrite(false);
    clock::setVirtual(options.clock);
    seedRandom(options.seed);
    Director::instance().setFrameSize(options.size);
    // Without rendering there is no window, and runFrame() then skips all drawing.
    return options.renders ? std::optional<Window>(std::in_place, options.size) : std::nullopt;
}

OfflineHost::Options Session::hostOptions() {
    OfflineHost::Options watched = options.host;
    // The callback holds `this`, so the session must not be moved or copied while the host can
    // call it.
    watched.onRequest = [this](Request id, const std::string& text, int value) {
        // Drops 1000 at once, so that the costly erase at the front is needed only once in 1000
        // further requests.
        if (requests.size() == MAX_KEPT_REQUESTS)
            requests.erase(requests.begin(), requests.begin() + MAX_KEPT_REQUESTS / 2);
        requests.push_back(Value::object({{"id", id}, {"value", value}, {"text", text}}));
    };
    return watched;
}

void Session::runFrame() {
    Director& director = Director::instance();
    const auto start = std::chrono::steady_clock::now();
    // When the director stands still the clock moves on by a frame all the same, so a `wait` lasts
    // as long as it says.
    if (director.isAnimating())
        director.update(FRAME_SECONDS);
    else
        clock::advance(FRAME_SECONDS);
    record(costs.update, start);
    // With drawEvery at 3, frames 3, 6 and 9 are drawn.
    if (surface && ++frameCount % options.drawEvery == 0) {
        director.draw();
        Renderer::finish();
        costs.mostDrawCalls = std::max(costs.mostDrawCalls, director.getRenderer()->drawCalls());
    }
    // Measured from the same start as the update, so it includes the update and any drawing.
    record(costs.whole, start);
    ++costs.frames;
}

void Session::runFor(double seconds) {
    for (long frames = std::lround(seconds / FRAME_SECONDS); frames > 0; --frames)
        runFrame();
}

bool Session::runUntil(const std::function<bool()>& isDone, double seconds) {
    // The question comes before each frame and once more after the last: a limit of 2 frames asks
    // up to 3 times, and a condition that already holds costs no frame.
    for (long frames = std::lround(seconds / FRAME_SECONDS); !isDone(); --frames) {
        if (frames <= 0)
            return false;
        runFrame();
    }
    return true;
}

void Session::settle() {
    const Director& director = Director::instance();
    if (!runUntil([&] { return director.getRunningScene() && !director.isChangingScene(); }))
        throw CommandError("no screen came to rest");
}

void Session::tapAt(Vec2 point) {
    // Down and up arrive with no frame between them; the two frames after that let the game
    // respond before the next command.
    Director::instance().touchDown(point);
    Director::instance().touchUp(point);
    runFrame();
    runFrame();
}
