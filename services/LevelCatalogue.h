#pragma once

#include "levelformat/Kinds.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// A level as the server keeps it.
struct CatalogueLevel {
    /// Its number and goal letters, such as "58BA".
    std::string name;
    int shots = 0;
    bool isHard = false;
    /// In the binary level format.
    std::vector<std::uint8_t> bytes;
};

/// Every level that the offline services can serve, by level id: the first id of its map plus its index.
namespace catalogue {

struct IdRange {
    int first = 0;
    int count = 0;

    constexpr bool contains(int id) const { return id >= first && id < first + count; }
};

inline constexpr IdRange REGULAR{0, 595};
inline constexpr IdRange VIP{2000, 180};
/// Bronze, silver and gold, a third each.
inline constexpr IdRange HUT{3000, 300};
inline constexpr IdRange HALLOWEEN{5000, 31};
inline constexpr IdRange CHRISTMAS{6000, 30};
inline constexpr IdRange VALENTINE{7000, 30};
/// One battle for each boss, by the boss's id.
inline constexpr IdRange BOSS{8000, 7};

inline constexpr IdRange ALL_RANGES[] = {REGULAR, VIP, HUT, HALLOWEEN, CHRISTMAS, VALENTINE, BOSS};

/// What calibration.txt says of a level.
struct Calibration {
    int shots = 0;
    bool isHard = false;
};

/// By level id, from the text of calibration.txt. A line begins with a level's id, its shots and its hard
/// flag; any other line is a comment.
std::map<int, Calibration> readCalibrations(const std::string& text);

std::optional<IdRange> rangeOf(int levelId);
/// A level's number on its map and the letters of its goal, such as "58BA".
std::string levelName(int levelId, levelformat::Goal goal);
/// The asset that holds a level in text form. The build writes it: see docs/levels.md.
std::string assetOf(int levelId);

/// Nothing for an id outside the ranges.
std::optional<CatalogueLevel> find(int levelId);
std::vector<int> hardLevelIds();

} // namespace catalogue
