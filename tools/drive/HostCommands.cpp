/*
 * Carries out the script commands that act on the game from around it: passing time, host answers,
 * scene events, jackpot standings, going to the background and back, a failing store, and
 * measurements. Each handler takes its words from the arguments in the order they stand on the
 * line, passes them to the session, the clock or the bridge, and returns what it adds to the
 * answer. Bad input is thrown as a CommandError.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/TexturePages.h"
#include "engine/scene/Node.h"
#include "tools/drive/Commands.h"

using namespace engine;

namespace {

double takeSeconds(Arguments& arguments) {
    // A little over a hundred years. The limit holds both ways, so a negative time passes: "skip
    // -3600" hands -3600 to the clock.
    constexpr double A_CENTURY = 3.2e9;
    const double seconds = arguments.number();
    if (seconds < -A_CENTURY || seconds > A_CENTURY)
        throw CommandError("that is too long a time");
    return seconds;
}

Value wait(Session& session, Arguments& arguments) {
    // A negative time, or one under half a frame, runs no frame.
    session.runFor(takeSeconds(arguments));
    return {};
}

Value skip(Session&, Arguments& arguments) {
    // No frame runs here, so the game can only react to the new time in the frames that follow.
    clock::advance(takeSeconds(arguments));
    return {};
}

Value answer(Session&, Arguments& arguments) {
    const auto id = static_cast<Answer>(arguments.integer());
    // Read ahead of the text, because rest() takes all that is left of the line and the order in
    // which call arguments are evaluated is not fixed.
    const int value = arguments.integer();
    bridge::answer(id, arguments.rest(), value);
    return {};
}

Value event(Session& session, Arguments& arguments) {
    const auto id = static_cast<SceneEvent>(arguments.integer());
    session.app().sendEventToCurrentScene(id, "", arguments.integer());
    return {};
}

Value standings(Session&, Arguments& arguments) {
    bridge::setJackpotStandings(arguments.rest());
    return {};
}

Value background(Session& session, Arguments&) {
    session.app().applicationDidEnterBackground();
    return {};
}

Value foreground(Session& session, Arguments&) {
    session.app().applicationWillEnterForeground();
    return {};
}

Value store(Session& session, Arguments& arguments) {
    const std::string mood = arguments.word();
    if (mood != "fails" && mood != "works")
        throw CommandError("the store either fails or works");
    session.host().store().setFailing(mood == "fails");
    return {};
}

Value stats(Session& session, Arguments&) {
    const Session::FrameCosts costs = session.takeFrameCosts();
    const auto describe = [&](Session::FrameCosts::Milliseconds taken) {
        // Before the first frame this divides by 1 instead of 0. With drawing on every fourth
        // frame only, the mean of "frameMs" still spreads over all four.
        return Value::object({{"mean", taken.total / std::max(1, costs.frames)}, {"max", taken.max}});
    };
    return Value::object({{"frames", costs.frames},
                          {"updateMs", describe(costs.update)},
                          {"frameMs", describe(costs.whole)},
                          {"drawCalls", costs.mostDrawCalls},
                          {"nodes", Node::liveCount()},
                          {"textureBytes", glTextureBytes()},
                          {"missing", Value::listOf(missingAssets())}});
}

} // namespace

void addHostCommands(CommandTable& table) {
    table.insert({{"wait", wait},
                  {"skip", skip},
                  {"answer", answer},
                  {"event", event},
                  {"standings", standings},
                  {"background", background},
                  {"foreground", foreground},
                  {"store", store},
                  {"stats", stats}});
}
