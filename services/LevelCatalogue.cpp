#include "services/LevelCatalogue.h"

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "levelformat/LevelBytes.h"
#include "levelformat/LevelText.h"

using namespace engine;

namespace {

/// There is one board for each goal letter, and the levels of a map take them in this order.
constexpr std::string_view GOAL_CYCLE = "CCCBBCCCBCAAABCACCCBM";
constexpr int LEVELS_PER_HARD_LEVEL = 15;

bool isHard(int index) {
    return (index + 1) % LEVELS_PER_HARD_LEVEL == 0;
}

std::optional<CatalogueLevel> load(int index, bool isBoss) {
    const std::string goal(1, isBoss ? 'C' : GOAL_CYCLE[index % GOAL_CYCLE.size()]);
    const auto text = files::readAsset(engine::format("services/levels/%s.txt", isBoss ? "boss" : goal));
    if (!text)
        return std::nullopt;
    levelformat::Settings settings;
    const levelformat::Level level = levelformat::parseLevelText(*text, &settings);
    return CatalogueLevel{engine::format("%d%s", index + 1, goal), std::stoi(settings["shots"]),
                          isHard(index), levelformat::encodeLevel(level)};
}

} // namespace

std::optional<CatalogueLevel> catalogue::find(int levelId) {
    for (const IdRange& ids : ALL_RANGES) {
        if (ids.contains(levelId))
            return load(levelId - ids.first, BOSS.contains(levelId));
    }
    return std::nullopt;
}

std::vector<int> catalogue::hardLevelIds() {
    std::vector<int> hardIds;
    for (const IdRange& ids : ALL_RANGES) {
        for (int index = 0; index < ids.count; ++index) {
            if (isHard(index))
                hardIds.push_back(ids.first + index);
        }
    }
    return hardIds;
}
