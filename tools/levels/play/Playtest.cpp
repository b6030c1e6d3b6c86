/*
 * Runs one forked job per level and lets the parent collect, print and judge the results. The
 * constructor launches the session once, and each job inherits it ready to play. A job builds its
 * own TestedLevel, which changes the working directory, but only in its own process. What a job
 * changes in memory is lost when it ends, so it hands back a plain value, and the parent alone
 * updates the table and the list of failed ids.
 */
#include "tools/levels/play/Playtest.h"

#include "game/screen/CBubbleGame.h"
#include "tools/levels/play/Calibration.h"
#include "tools/levels/play/GoalSearch.h"
#include "tools/levels/play/Processes.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace {

// Changes the working directory of the whole process, so relative paths must be made absolute
// before this runs. mkdtemp overwrites the X's in place, which is why the pattern holds the real
// folder name afterwards.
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
        // There are places for 0 to 3 stars, and at() throws for more.
        ++byStars.at(win.stars);
        gameSeconds += win.gameSeconds;
        processorSeconds += win.processorSeconds;
    }
    std::printf("Won %zu of %zu levels: %d with three stars, %d with two, %d with one, %d with none.\n",
                wins.size(), levelCount, byStars[3], byStars[2], byStars[1], byStars[0]);
    // The time is 0 when no level was won, and would be divided by below.
    if (processorSeconds > 0)
        std::printf("%.0f s of play took %.1f s of processor time: %.0f times real time.\n", gameSeconds,
                    processorSeconds, gameSeconds / processorSeconds);
}

/// Those that meet each goal of a level, or 0 for none.
using GoalSeeds = std::array<int, LEVEL_GOAL_COUNT>;

/// The plays given to each goal before it is taken to be out of reach.
constexpr int GOAL_SEED_COUNT = 40;

} // namespace

// Members are initialised in the order of their declaration, so the new folder is the working
// directory by the time the session is given "." as its data folder.
Playtest::Playtest(int processCount)
    : processes(processCount), dataFolder(enterNewFolder()), session({.dataFolder = ".", .renders = false}) {
    session.settle();
    // Once here, and not in every play.
    CBubbleGame::loadSharedArt();
}

// Forked jobs leave by _exit and never get here, so none of them deletes the folder that the
// others still use. The error code keeps a failed removal from throwing out of the destructor.
Playtest::~Playtest() {
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

std::vector<int> Playtest::prove(const std::vector<int>& ids, const Table& table, bool listsPlays) {
    const auto outcomes = forkEach(ids.size(), processes, [&](std::size_t index) {
        const auto row = table.find(ids[index]);
        // Thrown inside the job, this ends that job alone: its message goes to stderr, and the
        // level counts as failed.
        if (row == table.end())
            throw std::runtime_error("level " + std::to_string(ids[index]) + " has not been calibrated");
        return TestedLevel(session, ids[index]).play({row->second.seed, row->second.shots, true});
    });

    std::vector<Outcome> wins;
    std::vector<int> failed;
    for (std::size_t index = 0; index < ids.size(); ++index) {
        // A job that threw or crashed left no outcome, so a default one stands in and the level is
        // listed as not won.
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
        // Printed by the job itself, so the lines come in the order in which levels finish, not in
        // that of the ids.
        std::printf("level %d: %d shots, %d wins of %d\n", ids[index], row.shots, row.wins, SEED_COUNT);
        return row;
    });

    std::vector<int> failed;
    for (std::size_t index = 0; index < ids.size(); ++index) {
        // A level that could not be calibrated keeps the row it had, if any.
        if (rows[index])
            table[ids[index]] = *rows[index];
        else
            failed.push_back(ids[index]);
    }
    return failed;
}

std::vector<int> Playtest::searchGoals(const std::vector<int>& ids, const Table& table,
                                       const std::set<std::string>& leftOut) {
    const auto isOfLevel = [](int level) {
        return [level](const tagGoalInfo& goal) { return goal.level == level; };
    };
    const auto isPlayedFor = [&leftOut](const tagGoalInfo& goal) {
        return !leftOut.contains(goal.description);
    };
    // Goals are tried one after another within a level's job, each with up to 40 plays of its own:
    // a level with two goals may take 80.
    const auto found = forkEach(ids.size(), processes, [&](std::size_t index) {
        const auto row = table.find(ids[index]);
        if (row == table.end())
            throw std::runtime_error("level " + std::to_string(ids[index]) + " has not been calibrated");
        const TestedLevel level(session, ids[index]);
        // Indexed like g_GoalList, as goalsAchieved is. Seeds start at 1, so 0 can mean that none
        // was found.
        GoalSeeds seeds{};
        for (std::size_t goal = 0; goal < g_GoalList.size(); ++goal) {
            if (g_GoalList[goal].level != ids[index] || !isPlayedFor(g_GoalList[goal]))
                continue;
            const Manner manner = mannerFor(g_GoalList[goal]);
            // The search for a goal ends with the first seed that meets it.
            for (int seed = 1; seed <= GOAL_SEED_COUNT && seeds[goal] == 0; ++seed) {
                // The ending has to be watched (the `true`), since goals are judged during it.
                if (level.play({seed, row->second.shots, true, manner}).goalsAchieved[goal])
                    seeds[goal] = seed;
            }
        }
        return seeds;
    });

    std::vector<int> failed;
    for (std::size_t index = 0; index < ids.size(); ++index) {
        // A job that failed counts as having found no seed, so each goal that was played for is
        // reported as not met.
        const GoalSeeds seeds = found[index].value_or(GoalSeeds{});
        // False for a level that has no goals at all, so such an id fails when it is asked for. A
        // level whose goals are all left out stays true and passes.
        bool isMet = std::ranges::any_of(g_GoalList, isOfLevel(ids[index]));
        for (std::size_t goal = 0; goal < g_GoalList.size(); ++goal) {
            const tagGoalInfo& each = g_GoalList[goal];
            if (each.level != ids[index])
                continue;
            const std::string manner = describe(mannerFor(each));
            if (!isPlayedFor(each)) {
                std::printf("level %d, \"%s\": left out\n", ids[index], each.description.c_str());
                continue;
            }
            if (seeds[goal] > 0)
                std::printf("level %d, \"%s\": met with seed %d, %s\n", ids[index], each.description.c_str(),
                            seeds[goal], manner.c_str());
            else
                std::printf("level %d, \"%s\": NOT MET, %s\n", ids[index], each.description.c_str(),
                            manner.c_str());
            isMet = isMet && seeds[goal] > 0;
        }
        if (!isMet)
            failed.push_back(ids[index]);
    }
    return failed;
}
