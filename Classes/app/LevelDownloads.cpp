/*
 * Takes the level files that the host delivers, puts them into the level table they belong to and
 * answers with `Answer::LevelData` to tell whether that worked. Map levels pick their table by the
 * current map mode, while hut levels have their own entry and also update the hut's record. A
 * failed delivery still gets an answer, with 0.
 */
#include "app/Host.h"

#include "app/Records.h"
#include "engine/core/Log.h"
#include "state/GameState.h"

using namespace engine;

namespace {

constexpr std::size_t AI_LEVEL_FIELDS = 3;

// Any other answer id is ignored by both deliver functions, which then send no answer at all.
bool isLevelDelivery(Answer id) {
    if (id != Answer::LevelData)
        return false;
    logInfo("jniInterface:MSG_LEVEL_DATA_RES:msgType=%d", id);
    return true;
}

/// Puts the level into its slot of `table` and into the cache. False for an id that the table does not hold.
bool storeAndCache(const LevelTable& table, const bridge::LevelFile& file) {
    if (!table.hasId(file.levelId))
        return false;
    // Slots count from the table's first id: with a `baseId` of 500, level 503 goes to slot 3. The
    // check above keeps ids outside the table from becoming slots.
    table.store(file.levelId - table.baseId, file.levelName, {file.bytes.begin(), file.bytes.end()});
    gameState().saveLevelData(file.levelId, file.fileName);
    return true;
}

bool storeSeasonalLevel(MapMode mode, const bridge::LevelFile& file) {
    logInfo("XMAS start");
    logInfo("level_num=%d", file.levelId);
    const bool isStored = storeAndCache(levelTableOf(mode), file);
    logInfo(mode == MapMode::Xmas ? "XMAS end" : "Valentine end");
    return isStored;
}

bool storeMapLevel(const bridge::LevelFile& file) {
    switch (const MapMode mode = gameState().mapMode) {
    case MapMode::BossBattle: // Every battle takes the one slot, so none is cached.
        return levelTableOf(mode).store(BOSS_LEVEL_SLOT, file.levelName,
                                        {file.bytes.begin(), file.bytes.end()});
    case MapMode::MushroomHut: // The huts' own levels come through deliverHutLevel.
        return storeAndCache(levelTableOf(MapMode::Regular), file);
    case MapMode::Xmas:
    case MapMode::Valentine:
        return storeSeasonalLevel(mode, file);
    default:
        return storeAndCache(levelTableOf(mode), file);
    }
}

// The hut number is checked first because it indexes `mushroomInfos` below; a bad one leaves the
// table and the cache untouched.
bool storeHutLevel(const bridge::LevelFile& file, int hut) {
    if (hut < 0 || hut >= HUT_COUNT || !storeAndCache(levelTableOf(MapMode::MushroomHut), file))
        return false;
    tagMushroomInfo& info = gameState().mushroomInfos[hut];
    // Only a different level sets the time, so receiving the same level again keeps the time of
    // its first arrival.
    if (info.lastPlayedLevel != file.levelId) {
        info.lastPlayedLevel = file.levelId;
        info.secLastReceivedLevel = getTimeSec();
    }
    gameState().setCurMushroomLevel(file.levelId);
    return true;
}

} // namespace

void bridge::deliverLevel(Answer id, const LevelFile& file, int result) {
    if (!isLevelDelivery(id))
        return;
    // The tests run from left to right, so a zero result or an empty file never reaches the table.
    const bool isStored = result != 0 && !file.bytes.empty() && storeMapLevel(file);
    answer(Answer::LevelData, "", isStored ? result : 0);
}

void bridge::deliverHutLevel(Answer id, const LevelFile& file, int hut) {
    if (isLevelDelivery(id))
        answer(Answer::LevelData, "", !file.bytes.empty() && storeHutLevel(file, hut));
}

void bridge::setAiLevelInfos(const std::string& records) {
    // The new list replaces the old one, even when it is empty.
    gameState().aiLevelInfos.clear();
    for (const Record& fields : splitRecords(records, AI_LEVEL_FIELDS))
        gameState().aiLevelInfos.push_back(
            {textToInt(fields[0]), textToInt(fields[1]), textToInt(fields[2])});
}
