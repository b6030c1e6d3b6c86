/*
 * Fetches a level once and then plays it in forked copies of the process. The constructor leaves
 * the process in the level's folder with the level fetched, and each play starts from that same
 * state. The child does the playing and measuring, and sends its Outcome back through forkEach.
 */
#include "tools/levels/play/Trial.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/screen/CBubbleGame.h"
#include "state/GameState.h"
#include "tools/drive/GameCommands.h"
#include "tools/levels/play/Processes.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

using namespace engine;

namespace {

/// The only other popup after a win is the empty one that holds off touches.
bool showsResult(const CBubbleGame& game) {
    const Widget* top = game.topPopupWidget();
    return top && !top->getChildren().empty();
}

Outcome playHere(Session& session, const Trial& trial) {
    const std::clock_t start = std::clock();
    // The result is dropped, so that the count taken after the play covers its own frames.
    session.takeFrameCosts();
    if (trial.shots)
        gameState().setLevelAI(*trial.shots);
    // Seeded just before the level is entered, so that a seed stands for the same play each time.
    seedRandom(trial.seed);
    enterLevel(session);

    Outcome outcome{autoplay(session, trial.manner)};
    const CBubbleGame& game = runningGame();
    // Only a win has an ending to wait for. If the wait gives up, the play counts as broken, not
    // as lost.
    if (outcome.won && trial.watchesEnding && !session.runUntil([&game] { return showsResult(game); }))
        throw std::runtime_error("no result was shown");
    if (!missingAssets().empty())
        throw std::runtime_error("an asset is missing");

    outcome.score = game.getScore();
    // One star for each score asked for that was reached: with 100, 200 and 300 asked, a score of
    // 250 earns two.
    outcome.stars = static_cast<int>(
        std::ranges::count_if(game.getBoard().starScores, [&](int asked) { return outcome.score >= asked; }));
    outcome.gameSeconds = session.takeFrameCosts().frames * double{Session::FRAME_SECONDS};
    outcome.processorSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    // Copies the flags in the order of g_GoalList, so both share an index.
    std::ranges::transform(g_GoalList, outcome.goalsAchieved.begin(), &tagGoalInfo::achieved);
    return outcome;
}

} // namespace

// Moves the whole process into the level's folder and does not move it back. A second level built
// in the same process would get its folder inside the first, so Playtest builds each in a job of
// its own.
TestedLevel::TestedLevel(Session& launched, int levelId) : id(levelId), session(launched) {
    // The data folder is the working directory, so that levels played side by side can each have their own.
    std::filesystem::create_directory(std::to_string(id));
    std::filesystem::current_path(std::to_string(id));
    fetchLevel(session, id);
}

Outcome TestedLevel::play(const Trial& trial) const {
    const auto outcome = forkEach(1, 1, [&](std::size_t) { return playHere(session, trial); }).front();
    // Empty when the child threw or crashed. What an exception said has already gone to stderr,
    // and this adds the level, seed and shots that repeat it.
    if (!outcome)
        throw std::runtime_error(engine::format("level %d broke down with seed %d and %d shots", id,
                                                trial.seed, trial.shots.value_or(gameState().levelAI)));
    return *outcome;
}
