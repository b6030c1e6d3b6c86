/*
 * Reads the command line and the calibration table, and runs one of five commands. Plotting needs
 * the table alone. The others launch the game through Playtest and turn the list of failed levels
 * into the exit status. Proving and calibrating pass a shrinking list of ids along, so that
 * repairing is simply one after the other.
 */
#include "services/LevelCatalogue.h"
#include "state/Goals.h"
#include "tools/levels/play/Playtest.h"
#include "tools/levels/play/Plot.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <set>

namespace {

// Counts anew from the start of each map, so that each map gives at least its first level: a
// stride of 3 over 7 levels takes indices 0, 3 and 6.
std::vector<int> everyNthLevel(int stride) {
    std::vector<int> ids;
    for (const catalogue::IdRange& map : catalogue::ALL_RANGES) {
        for (int index = 0; index < map.count; index += stride)
            ids.push_back(map.first + index);
    }
    return ids;
}

// The set drops the repeats of levels that have several goals, and sorts the ids.
std::vector<int> levelsWithGoals() {
    std::set<int> levels;
    for (const tagGoalInfo& goal : g_GoalList)
        levels.insert(goal.level);
    return {levels.begin(), levels.end()};
}

} // namespace

// The handler covers the whole body. Locals are destroyed before it runs, so the temporary folder
// is removed after an exception too.
int main(int argc, char** argv) try {
    std::string tableFile = CALIBRATION_FILE;
    int processes = 8;
    int stride = 1;
    bool listsPlays = false;
    std::vector<int> ids;
    std::set<std::string> leftOut;

    CLI::App parser("Plays the levels with the autoplayer. See docs/levels.md.");
    // Set before the subcommands are added, since they inherit these settings. Falling through
    // lets a shared option such as --table stand after the command's name.
    parser.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
    parser.add_option("--table", tableFile, "The calibration table");
    parser.add_option("-j,--processes", processes, "Levels played at a time")->check(CLI::PositiveNumber);
    parser.add_option("--every", stride, "Take only every Nth level of each map")->check(CLI::PositiveNumber);
    auto* prove = parser.add_subcommand("prove", "Win each level with its recorded seed");
    auto* calibrate = parser.add_subcommand("calibrate", "Measure each level anew and rewrite its line");
    auto* repair = parser.add_subcommand("repair", "Calibrate the levels that their seeds no longer win");
    auto* plot = parser.add_subcommand("plot", "Print the win rates as an SVG picture");
    auto* goals = parser.add_subcommand("goals", "Meet each extra goal of the first levels in a play");
    prove->add_flag("--list", listsPlays, "Print a line for each play");
    goals->add_option("--leave-out", leftOut, "Goals, by their words, that another test meets");
    // One vector can serve all four, because just one command is accepted in a run.
    for (CLI::App* command : {prove, calibrate, repair, goals})
        command->add_option("ids", ids, "Level ids; all when none is given");
    // Returns from main on bad arguments, and also after printing the help.
    CLI11_PARSE(parser, argc, argv);

    // Must come before Playtest changes the working directory. A relative path would otherwise
    // lead into the temporary folder when the table is written.
    tableFile = std::filesystem::absolute(tableFile);
    Table table = readTable(tableFile);
    // Returns before the game is launched, so that nothing but the picture goes to stdout.
    if (*plot) {
        std::fputs(plotWinRates(table).c_str(), stdout);
        return EXIT_SUCCESS;
    }

    Playtest playtest(processes);
    // Without ids this takes the levels that have goals, and --every plays no part.
    if (*goals)
        return playtest.searchGoals(ids.empty() ? levelsWithGoals() : ids, table, leftOut).empty()
                   ? EXIT_SUCCESS
                   : EXIT_FAILURE;

    // Each step leaves the ids that it could not settle.
    std::vector<int> unsettled = ids.empty() ? everyNthLevel(stride) : ids;
    // For a repair, the levels that were not won go on to be calibrated, and the rest keep their
    // rows. If 6 alone fails among 5, 6 and 7, only 6 is measured anew.
    if (*prove || *repair)
        unsettled = playtest.prove(unsettled, table, listsPlays);
    if (*calibrate || *repair) {
        unsettled = playtest.recalibrate(unsettled, table);
        // Written even when some levels failed, so that the rows measured for the others are not
        // lost.
        writeTable(tableFile, table);
    }
    // After a repair this reflects the calibration, so levels that failed their proof but got a
    // new row count as settled.
    return unsettled.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "playtest: %s\n", error.what());
    return EXIT_FAILURE;
}
