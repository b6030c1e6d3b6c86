/*
 * Builds a level on demand from its text asset: `find` checks the id's range, reads and parses the
 * text, and encodes it in the binary format. Shots and the hard flag come from a calibration table
 * that is read once and shared by all calls.
 */
#include "services/LevelCatalogue.h"

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "levelformat/LevelBytes.h"
#include "levelformat/LevelText.h"

#include <sstream>

using namespace engine;

namespace {

/// In the order of levelformat::Goal.
constexpr std::array GOAL_LETTERS = {"A", "C", "M", "B", "BA", "BM"};

// Without the asset the table is empty: levels then use their own shot counts and none is hard.
const std::map<int, catalogue::Calibration>& calibrations() {
    static const auto table =
        catalogue::readCalibrations(files::readAsset("services/levels/calibration.txt").value_or(""));
    return table;
}

} // namespace

std::map<int, catalogue::Calibration> catalogue::readCalibrations(const std::string& text) {
    std::map<int, Calibration> table;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        int levelId = 0;
        Calibration calibration;
        // The flag must be 0 or 1, or the line is skipped. Text after it is ignored, and the last
        // line for an id wins.
        if (std::istringstream(line) >> levelId >> calibration.shots >> calibration.isHard)
            table[levelId] = calibration;
    }
    return table;
}

std::optional<catalogue::IdRange> catalogue::rangeOf(int levelId) {
    for (const IdRange& ids : ALL_RANGES) {
        if (ids.contains(levelId))
            return ids;
    }
    return std::nullopt;
}

std::string catalogue::levelName(int levelId, levelformat::Goal goal) {
    // Throws for an id outside the ranges, so `find` checks first. Id 2057 gives 2057 - 2000 + 1 =
    // 58.
    const int number = levelId - rangeOf(levelId).value().first + 1;
    return engine::format("%d%s", number, GOAL_LETTERS.at(static_cast<std::size_t>(goal)));
}

std::string catalogue::assetOf(int levelId) {
    return engine::format("services/levels/%d.txt", levelId);
}

std::optional<CatalogueLevel> catalogue::find(int levelId) {
    const auto text = rangeOf(levelId) ? files::readAsset(assetOf(levelId)) : std::nullopt;
    if (!text)
        return std::nullopt;
    levelformat::Settings settings;
    const levelformat::Level level = levelformat::parseLevelText(*text, &settings);
    const auto measured = calibrations().find(levelId);
    // An uncalibrated level must state its shots, since `std::stoi` throws on text without a
    // number.
    const Calibration calibration =
        measured != calibrations().end() ? measured->second : Calibration{std::stoi(settings["shots"])};
    return CatalogueLevel{levelName(levelId, level.goal), calibration.shots, calibration.isHard,
                          levelformat::encodeLevel(level)};
}

std::vector<int> catalogue::hardLevelIds() {
    std::vector<int> hardIds;
    for (const auto& [levelId, calibration] : calibrations()) {
        if (calibration.isHard)
            hardIds.push_back(levelId);
    }
    return hardIds;
}
