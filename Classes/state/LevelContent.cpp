/*
 * Turns the host's answers about a level into either a filled slot of a level table or a request
 * to download, and keeps level data in the user defaults. An answer is split at "|", its id picks
 * the table, and the cache is tried before the listener is asked to download; boss battles and
 * mushroom levels go without that cache lookup. saveLevelData copies out of the table, so the slot
 * must be filled before it is called. The metadata text is read line by line into LCommon.
 */
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/UserDefaults.h"
#include "state/CSaveUtil.h"
#include "state/LCommon.h"
#include "state/StateListener.h"
#include "state/Text.h"

#include <algorithm>

using namespace engine;

namespace {

/// The keys under which the user defaults cache one level.
struct CacheKeys {
    // Keys use the whole level id, not the slot index, so slot 0 of two maps does not share an
    // entry.
    explicit CacheKeys(int id)
        : fileName(format("file_name_%d", id)), levelName(format("level_name_%d", id)),
          levelData(format("level_data_%d", id)) {}

    std::string fileName;
    std::string levelName;
    std::string levelData;
};

/// The fields of the host's answers about a level.
enum LevelInfoField : std::size_t { FILE_NAME, LEVEL_NAME, NUMBER, HUT };

void reportUnusableAnswer(StateListener& listener, const std::string& text, int id) {
    logError("unusable information for level %d: \"%s\"", id, text);
    listener.levelDataArrived(false);
}

void readLevelLine(LCommon& state, int number, const std::vector<std::string>& values) {
    constexpr std::size_t VALUE_COUNT = 4;
    if (number < 1 || number > REGULAR_LEVEL_COUNT || values.size() < VALUE_COUNT)
        return;
    // Capped in minutes before the multiplication, so that the product in seconds still fits the
    // 16 bits of levelTimeSec.
    const int minutes = std::clamp(textToInt(values[3]), 0, UINT16_MAX / ONEMINUTE);
    tagLevelMetaInfo& info = state.levelMetaInfo[number - 1];
    // The casts keep the low eight bits: 255 survives, 256 becomes 0.
    info.metaValue1 = static_cast<std::uint8_t>(textToInt(values[0]));
    info.metaValue2 = static_cast<std::uint8_t>(textToInt(values[1]));
    info.metaValue3 = static_cast<std::uint8_t>(textToInt(values[2]));
    info.levelTimeSec = static_cast<std::uint16_t>(minutes * ONEMINUTE);
}

/// A line is three letters for its kind, a number, "=" and values separated by commas: "map3=1,2,3,4".
void readMetadataLine(LCommon& state, const std::string& line) {
    constexpr std::size_t KIND_LENGTH = 3;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos || equals < KIND_LENGTH)
        return;
    // For "map3=1,2,3,4" the "=" is at 4, so the number is the one character from 3, "3", and the
    // values land in levelMetaInfo[2] with a time of four minutes.
    const int number = textToInt(line.substr(KIND_LENGTH, equals - KIND_LENGTH));
    const std::vector<std::string> values = splitString(line.substr(equals + 1), ",");
    if (line.starts_with("map"))
        readLevelLine(state, number, values);
    else if (line.starts_with("mgc") && !values.empty())
        state.magicCostList.push_back({number, values.front()});
}

} // namespace

void LCommon::saveLevelData(int id, const std::string& fileName) {
    const LevelTable table = levelTableOfId(id);
    if (!table.hasId(id))
        return;
    const tagLevelData& level = table.slots[id - table.baseId];
    const CacheKeys keys(id);
    UserDefaults& cache = UserDefaults::instance();
    cache.setString(keys.fileName, fileName);
    cache.setString(keys.levelName, level.name);
    cache.setBytes(keys.levelData, level.data);
    cache.flush();
}

void LCommon::dropLevelData(int id) {
    const LevelTable table = levelTableOfId(id);
    if (!table.hasId(id))
        return;
    // Emptying the bytes is enough to make isLoaded() false. The names stay, so the map can still
    // show the level's goal.
    table.slots[id - table.baseId].data.clear();
    const CacheKeys keys(id);
    UserDefaults& cache = UserDefaults::instance();
    for (const std::string& key : {keys.fileName, keys.levelName, keys.levelData})
        cache.remove(key);
    cache.flush();
}

bool LCommon::loadLevelData(int id, const std::string& fileName) {
    const LevelTable table = levelTableOfId(id);
    if (!table.hasId(id) || table.baseId == MUSHROOM_LEVEL_ID_BASE)
        return false;
    const CacheKeys keys(id);
    const UserDefaults& cache = UserDefaults::instance();
    // The file name acts as the version of the entry: when the host names another file, the cached
    // level is passed over and downloaded anew.
    if (cache.getString(keys.fileName) != fileName)
        return false;
    // Serving an entry that has lost its bytes would close the level for good.
    std::vector<std::uint8_t> data = cache.getBytes(keys.levelData);
    // With no bytes, store is not reached and the slot keeps what it had.
    return !data.empty() && table.store(id - table.baseId, cache.getString(keys.levelName), std::move(data));
}

void LCommon::receivedLevelInfo(const std::string& text, int id) {
    const bool isBossBattle = mapMode == MapMode::BossBattle;
    const std::vector<std::string> fields = splitString(text, "|");
    // A boss's level goes into BOSS_LEVEL_SLOT whatever its id.
    const bool isUsable =
        isBossBattle ? fields.size() > NUMBER : fields.size() > LEVEL_NAME && levelTableOfId(id).hasId(id);
    if (!isUsable) {
        reportUnusableAnswer(listener(), text, id);
        return;
    }
    if (isBossBattle) {
        // The boss's level number comes from the third field, which is why a boss answer needs
        // three fields where another needs two.
        extraLevelNumber = textToInt(fields[NUMBER]);
    } else if (loadLevelData(id, fields[FILE_NAME])) {
        listener().levelDataArrived(true);
        return;
    }
    listener().downloadLevelData(id, fields[FILE_NAME], fields[LEVEL_NAME]);
}

void LCommon::receivedMushroomLevelInfo(const std::string& text, int id) {
    const LevelTable table = levelTableOf(MapMode::MushroomHut);
    const std::vector<std::string> fields = splitString(text, "|");
    if (fields.size() <= HUT || !table.hasId(id)) {
        reportUnusableAnswer(listener(), text, id);
        return;
    }
    setCurMushroomLevel(textToInt(fields[NUMBER]));
    // Stored ahead of the download, so getLevelType can tell the goal while the slot is still
    // empty.
    table.names[id - table.baseId] = fields[LEVEL_NAME];
    listener().downloadMushroomLevelData(id, fields[FILE_NAME], fields[LEVEL_NAME], textToInt(fields[HUT]));
}

LEVEL_TYPE LCommon::getLevelType(int index) const {
    const LevelTable table = levelTableOf(mapMode);
    return table.hasIndex(index) ? levelTypeOfName(table.names[index]) : LEVEL_TYPE::ClearBoard;
}

tagLevelInitInfo LCommon::getLevelInitInfo(int id) const {
    const auto info = std::ranges::find(levelInitInfos, id, &tagLevelInitInfo::level);
    // An id that is not listed gives a default entry, whose level is 0 and not the id asked for.
    return info == levelInitInfos.end() ? tagLevelInitInfo() : *info;
}

bool LCommon::loadGameDataViaNet() {
    const std::string text = files::readAsset("map/metadata.txt").value_or("");
    CSaveUtil::saveToFile(text, files::writablePath("qelmetadata.plist"));
    // Empty text leaves the earlier metadata and isGameDataLoaded as they were, though the result
    // is true all the same.
    if (!text.empty())
        loadFromMetaData(text);
    return true;
}

void LCommon::loadFromMetaData(const std::string& text) {
    // Magic costs are appended, so a second reading would double them without this. Level entries
    // are overwritten in place, and a level without a line keeps its old values.
    magicCostList.clear();
    for (const std::string& line : splitString(text, "\n"))
        readMetadataLine(*this, line);
    isGameDataLoaded = true;
}
