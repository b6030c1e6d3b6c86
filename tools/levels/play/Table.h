#pragma once

#include <map>
#include <string>

/// A level's win rate is measured over the seeds from 1 to this.
constexpr int SEED_COUNT = 20;

/// A line of calibration.txt.
struct Row {
    int shots = 0;
    bool isHard = false;
    /// A seed with which the autoplayer wins.
    int seed = 0;
    int wins = 0;
};

/// By level id.
using Table = std::map<int, Row>;

// Both throw when the file cannot be used.

Table readTable(const std::string& path);
void writeTable(const std::string& path, const Table& table);
