#pragma once

#include "state/Constants.h"
#include "state/Kinds.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// One slot of a level table. Levels are downloaded, so `data` is empty until this one has arrived.
struct tagLevelData {
    std::string name; ///< The level's number and the letters of its goal: "58BA".
    std::vector<std::uint8_t> data;

    bool isLoaded() const { return !name.empty() && !data.empty(); }
};

extern std::array<tagLevelData, REGULAR_LEVEL_COUNT + 1> g_LevelData;
extern std::array<tagLevelData, VIP_WORLDS_LEVEL> g_VipLevelData;
extern std::array<tagLevelData, MUSHROOM_LEVEL_COUNT> g_MushroomLevelData;
extern std::array<tagLevelData, HALLOWEEN_WORLDS_LEVEL> g_HalloweenLevelData;
extern std::array<tagLevelData, XMAS_WORLDS_LEVEL> g_XmasLevelData;
extern std::array<tagLevelData, VALENTINE_WORLDS_LEVEL> g_ValentineLevelData;

// The names are kept apart as well, because the map shows a level's goal before the level is downloaded.
extern std::array<std::string, REGULAR_LEVEL_COUNT + 1> LEVELS_NAME;
extern std::array<std::string, VIP_WORLDS_LEVEL> VIP_LEVELS_NAME;
extern std::array<std::string, MUSHROOM_LEVEL_COUNT> MUSHROOM_LEVELS_NAME;
extern std::array<std::string, HALLOWEEN_WORLDS_LEVEL> HALLOWEEN_LEVELS_NAME;
extern std::array<std::string, XMAS_WORLDS_LEVEL> XMAS_LEVELS_NAME;
extern std::array<std::string, VALENTINE_WORLDS_LEVEL> VALENTINE_LEVELS_NAME;

/// The slots and names of one map, and the level id of its first slot.
struct LevelTable {
    std::span<tagLevelData> slots;
    std::span<std::string> names;
    int baseId = 0;

    bool hasIndex(int index) const { return index >= 0 && index < static_cast<int>(slots.size()); }
    bool hasId(int id) const { return id >= baseId && hasIndex(id - baseId); }
    /// Fills a slot and its name. False, with nothing stored, for an index outside the table.
    bool store(int index, const std::string& name, std::vector<std::uint8_t> data) const;
};

/// The boss battle shares the regular table.
LevelTable levelTableOf(MapMode mode);
/// The table in whose range of ids `id` lies; the table may be too short to hold it.
LevelTable levelTableOfId(int id);

/// The goal that the letters of a level's name stand for; ClearBoard when it has none.
LEVEL_TYPE levelTypeOfName(const std::string& name);

/// The chosen level's data is in its table.
inline bool g_receivedLevelData = false;

/// A regular level's line of the metadata file.
struct tagLevelMetaInfo {
    std::uint8_t metaValue3 = 0;
    std::uint8_t metaValue2 = 0;
    std::uint8_t metaValue1 = 0;
    std::uint16_t levelTimeSec = 0;
};

/// What the server says about a level before it is downloaded.
struct tagLevelInitInfo {
    int level = 0; ///< The level id.
    bool isHard = false;
};

struct aiLevelInfo {
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
};

/// A gate that closes a level of the regular map until the player invites friends, pays or waits.
struct tagLevelUnlockInfo {
    int level = 0;
    int friendsNeeded = 0;
    int invitedCount = 0;
    int period = 0;
    int secRemain = 0;
    bool unlocked = false;
    bool triggered = false; ///< The player has reached the gate, so its time runs.
    std::vector<std::string> invitedIds;
};
