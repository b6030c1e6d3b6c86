#include "tools/levels/play/Playtest.h"

#include "game/screen/CBubbleGame.h"
#include "tools/levels/play/Calibration.h"
#include "tools/levels/play/Processes.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace {

std::string enterNewFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a data folder");
    std::filesystem::current_path(pattern);
    return pattern;
}

void printSummary(const std::vector<Outcome>& wins, std::size_t levelCount) {
    std::array<int, 4> byStars{};
    double gameSeconds = 0;
    double processorSeconds = 0;
    for (const Outcome& win : wins) {
        ++byStars.at(win.stars);
        gameSeconds += win.gameSeconds;
        processorSeconds += win.processorSeconds;
    }
    std::printf("Won %zu of %zu levels: %d with three stars, %d with two, %d with one, %d with none.\n",
                wins.size(), levelCount, byStars[3], byStars[2], byStars[1], byStars[0]);
    if (processorSeconds > 0)
        std::printf("%.0f s of play took %.1f s of processor time: %.0f times real time.\n", gameSeconds,
                    processorSeconds, gameSeconds / processorSeconds);
}

} // namespace

Playtest::Playtest(int processCount)
    : processes(processCount), dataFolder(enterNewFolder()), session({.dataFolder = ".", .renders = false}) {
    session.settle();
    // Once here, and not in every play.
    CBubbleGame::loadSharedArt();
}

Playtest::~Playtest() {
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

std::vector<int> Playtest::prove(const std::vector<int>& ids, const Table& table, bool listsPlays) {
    const auto outcomes = forkEach(ids.size(), processes, [&](std::size_t index) {
        const auto row = table.find(ids[index]);
        if (row == table.end())
            throw std::runtime_error("level " + std::to_string(ids[index]) + " has not been calibrated");
        return TestedLevel(session, ids[index]).play({row->second.seed, row->second.shots, true});
    });

    std::vector<Outcome> wins;
    std::vector<int> failed;
    for (std::size_t index = 0; index < ids.size(); ++index) {
        const Outcome outcome = outcomes[index].value_or(Outcome{});
        if (!outcome.won) {
            std::printf("level %d: NOT WON\n", ids[index]);
            failed.push_back(ids[index]);
            continue;
        }
        wins.push_back(outcome);
        if (listsPlays)
            std::printf("level %d: %d shots fired, %d left, score %d, %d stars\n", ids[index],
                        outcome.shotsUsed, outcome.shotsLeft, outcome.score, outcome.stars);
    }
    printSummary(wins, ids.size());
    return failed;
}

std::vector<int> Playtest::recalibrate(const std::vector<int>& ids, Table& table) {
    const auto rows = forkEach(ids.size(), processes, [&](std::size_t index) {
        const Row row = calibrate(TestedLevel(session, ids[index]));
        std::printf("level %d: %d shots, %d wins of %d\n", ids[index], row.shots, row.wins, SEED_COUNT);
        return row;
    });

    std::vector<int> failed;
    for (std::size_t index = 0; index < ids.size(); ++index) {
        if (rows[index])
            table[ids[index]] = *rows[index];
        else
            failed.push_back(ids[index]);
    }
    return failed;
}
