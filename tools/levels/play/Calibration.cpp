#include "tools/levels/play/Calibration.h"

#include "engine/core/Format.h"
#include "tools/levels/play/Difficulty.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr int MAX_SHOTS = 99;
/// Plays with the most shots, which show how many a level takes.
constexpr int SCOUTING_PLAYS = 8;

/// A figure that depends on a level's pressure.
struct Scale {
    double relaxed;
    double pressed;

    double at(double pressure) const { return std::lerp(relaxed, pressed, pressure); }
};

/// Shots above the autoplayer's mean for bad luck, in standard deviations.
constexpr Scale FOR_LUCK = {1.3, 0};
/// Shots above it for people, who aim worse: a part of the mean, and a few more.
constexpr Scale FOR_AIM = {0.3, 0};
constexpr Scale FOR_SLIPS = {4, 0};
/// The autoplayer finds a weak point at once, and a person may never.
constexpr Scale FEWEST_SHOTS = {25, 12};
constexpr Scale FEWEST_WINS = {20, 11};
/// A hard level that is won more often than this does not deserve its mark.
constexpr int MOST_WINS_WHEN_HARD = 18;

int fewestShotsOf(int levelId, double pressure) {
    // These two have the extra goal of winning with 20 shots in hand.
    constexpr int SHOTS_FOR_THRIFT_GOAL = 32;
    if (levelId == 4 || levelId == 7)
        return SHOTS_FOR_THRIFT_GOAL;
    return static_cast<int>(std::lround(FEWEST_SHOTS.at(pressure)));
}

int estimateShots(const TestedLevel& level, double pressure) {
    double sum = 0;
    double sumOfSquares = 0;
    for (int seed = 1; seed <= SCOUTING_PLAYS; ++seed) {
        // Zombies take shots and bonuses give them, so what was needed is not what was fired.
        const Outcome outcome = level.play({seed, MAX_SHOTS});
        const double needed = outcome.won ? MAX_SHOTS - outcome.shotsLeft : MAX_SHOTS;
        sum += needed;
        sumOfSquares += needed * needed;
    }
    const double mean = sum / SCOUTING_PLAYS;
    const double deviation = std::sqrt(std::max(sumOfSquares - sum * mean, 0.0) / (SCOUTING_PLAYS - 1));
    const double spare =
        FOR_LUCK.at(pressure) * deviation + FOR_AIM.at(pressure) * mean + FOR_SLIPS.at(pressure);
    return static_cast<int>(std::ceil(mean + spare));
}

/// Nothing as soon as `fewestWins` is out of reach. The row's seed is that of the clearest win, which a small
/// change to the rules is least likely to spoil.
std::optional<Row> measure(const TestedLevel& level, int shots, int fewestWins) {
    Row row{.shots = shots};
    int mostLeft = -1;
    for (int seed = 1; seed <= SEED_COUNT; ++seed) {
        const Outcome outcome = level.play({seed, shots});
        row.wins += outcome.won ? 1 : 0;
        if (row.wins + SEED_COUNT - seed < fewestWins)
            return std::nullopt;
        if (outcome.won && outcome.shotsLeft > mostLeft) {
            mostLeft = outcome.shotsLeft;
            row.seed = seed;
        }
    }
    return row;
}

int stepFrom(int shots) {
    return std::max(shots / 10, 1);
}

Row loosenUntilFair(const TestedLevel& level, int shots, int fewestWins) {
    for (; shots < MAX_SHOTS; shots += stepFrom(shots)) {
        if (const std::optional<Row> row = measure(level, shots, fewestWins))
            return *row;
    }
    if (const std::optional<Row> row = measure(level, MAX_SHOTS, static_cast<int>(FEWEST_WINS.pressed)))
        return *row;
    throw std::runtime_error(
        engine::format("level %d is mostly lost even with %d shots", level.id, MAX_SHOTS));
}

Row tightenUntilHard(const TestedLevel& level, Row row, int fewestWins) {
    while (row.wins > MOST_WINS_WHEN_HARD && row.shots > FEWEST_SHOTS.pressed) {
        const std::optional<Row> tighter = measure(level, row.shots - stepFrom(row.shots), fewestWins);
        if (!tighter)
            break;
        row = *tighter;
    }
    return row;
}

} // namespace

Row calibrate(const TestedLevel& level) {
    const auto [pressure, isHard] = difficultyOf(level.id);
    const int fewestWins = static_cast<int>(std::lround(FEWEST_WINS.at(pressure)));
    const int shots = std::max(estimateShots(level, pressure), fewestShotsOf(level.id, pressure));
    Row row = loosenUntilFair(level, shots, fewestWins);
    if (isHard) {
        // A level that is too short to be made hard keeps its shots, and goes unmarked.
        const Row tight = tightenUntilHard(level, row, fewestWins);
        if (tight.wins <= MOST_WINS_WHEN_HARD) {
            row = tight;
            row.isHard = true;
        }
    }
    return row;
}
