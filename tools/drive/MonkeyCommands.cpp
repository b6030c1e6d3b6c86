// The `monkey` command: random play, with a check after every step of what must always hold.

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "framework/CBaseLayer.h"
#include "framework/Screens.h"
#include "state/GameState.h"
#include "tools/drive/Interpreter.h"
#include "tools/drive/MonkeyMoves.h"

#include <algorithm>
#include <cstdio>
#include <set>

using namespace engine;

namespace {

/// After this many steps on one screen no help comes from outside: the player has to find the way alone.
constexpr int STEPS_BEFORE_LEFT_ALONE = 500;
constexpr int STEPS_BEFORE_TRAPPED = 4000;
constexpr double MILLIS_PER_SECOND = 1000;

void checkBalances() {
    const LCommon& state = gameState();
    const std::pair<const char*, int> balances[] = {
        {"coins", state.magicCount},
        {"lives", state.liveCount},
        {"tickets", state.cntMushroomTicket},
        {"daily spins", state.spinCount},
        {"ticket spins", state.ticketSpinCount},
        {"golden passes", state.goldenPassCount},
        {"hut plays", state.cntMushroomPlay},
        {"boosts", std::ranges::min(state.boostCount)},
    };
    for (const auto& [name, amount] : balances) {
        if (amount < 0)
            throw CommandError(format("the player has %d %s", amount, name));
    }
}

/// Follows the monkey from screen to screen.
class Itinerary {
public:
    void noteStep() {
        CBaseLayer* running = runningScreen();
        if (running != screen.get()) {
            screen = running;
            stepsHere = 0;
        }
        if (++stepsHere > STEPS_BEFORE_TRAPPED)
            throw CommandError("there is no way out of " + describeScreen().toJson());
        if (!running)
            return;
        scenes.insert(running->getSceneID());
        for (const int popup : running->popupIds())
            popups.insert(popup);
    }

    bool isLingering() const { return stepsHere > STEPS_BEFORE_LEFT_ALONE; }

    std::set<int> scenes;
    std::set<int> popups;

private:
    Weak<CBaseLayer> screen;
    int stepsHere = 0;
};

/// Said aloud, a move goes to standard error as "step N: COMMAND", apart from the game's log. Step 0 is the
/// wait before the first, so that the moves of a run, played in order, are the run again.
void echo(int step, const std::string& line) {
    std::fprintf(stderr, "step %d: %s\n", step, line.c_str());
}

void play(Interpreter& interpreter, const MonkeyMoves::Lines& lines, int step, bool echoes) {
    for (const std::string& line : lines) {
        if (echoes)
            echo(step, line);
        const Value answer = interpreter.execute(line);
        if (const Value* error = answer.member("error"))
            throw CommandError(line + ": " + error->toText());
    }
}

Value monkey(Session& session, Arguments& arguments) {
    const int steps = arguments.integer();
    const bool echoes = arguments.rest() == "aloud";
    const std::int64_t settling = clock::nowMillis();
    session.settle();
    if (echoes)
        echo(0, format("wait %.3f", static_cast<double>(clock::nowMillis() - settling) / MILLIS_PER_SECOND));
    Interpreter interpreter(session);
    MonkeyMoves moves(session.seed() ^ (static_cast<std::uint64_t>(clock::nowSeconds()) << 32));
    Itinerary itinerary;
    for (int step = 1; step <= steps; ++step) {
        try {
            play(interpreter, itinerary.isLingering() ? moves.byPlayer() : moves.any(), step, echoes);
            itinerary.noteStep();
            checkBalances();
            if (!missingAssets().empty())
                throw CommandError(missingAssets().front() + " is missing");
        } catch (const CommandError& error) {
            throw CommandError(format("step %d: %s", step, error.what()));
        }
    }
    return Value::object({{"steps", steps},
                          {"scenes", Value::listOf(itinerary.scenes)},
                          {"popups", Value::listOf(itinerary.popups)}});
}

} // namespace

void addMonkeyCommands(CommandTable& table) {
    table.insert({"monkey", monkey});
}
