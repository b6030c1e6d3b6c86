/*
 * Tests what happens to level data that arrives from the host. A good download goes into the slot
 * of its map's array, is cached under a file name in the user defaults and raises one event with
 * the value 1. A bad one raises the same event with 0 and leaves slots, cache and hut records
 * untouched. The map mode in the state has to be set before a delivery, since it helps to choose
 * the slot.
 */
#include "engine/core/Clock.h"
#include "engine/io/UserDefaults.h"
#include "tests/app/AppTest.h"

using namespace engine;

namespace {

using LevelDownloads = AppTest;

// Holds a 0 and a 255, so that data cut off at a zero byte or treated as text would not compare
// equal.
const std::vector<std::uint8_t> BYTES{1, 0, 255};
const Raised ARRIVED{SceneEvent::LevelData, "", 1};
const Raised FAILED{SceneEvent::LevelData, "", 0};

bool isCached(int levelId) {
    return !UserDefaults::instance().getString("file_name_" + toString(levelId)).empty();
}

TEST_F(LevelDownloads, ALevelFillsItsMapsSlotAndIsCachedUnlessItIsABattle) {
    // A slot is the level's number less its map's base: 2007 goes to 7 and 5030 to 30. A battle
    // always uses slot 595, whatever its level.
    const std::tuple<MapMode, int, tagLevelData*> cases[] = {
        {MapMode::Regular, 594, &g_LevelData[594]}, {MapMode::BossBattle, 12, &g_LevelData[595]},
        {MapMode::Vip, 2007, &g_VipLevelData[7]},   {MapMode::Halloween, 5030, &g_HalloweenLevelData[30]},
        {MapMode::Xmas, 6000, &g_XmasLevelData[0]}, {MapMode::Valentine, 7029, &g_ValentineLevelData[29]}};
    for (const auto& [mode, levelId, slot] : cases) {
        SCOPED_TRACE(levelId);
        state.mapMode = mode;
        bridge::deliverLevel(Answer::LevelData, {levelId, "8BA", "file", BYTES}, 1);
        EXPECT_THAT(*slot, testing::FieldsAre("8BA", BYTES));
        EXPECT_EQ(isCached(levelId), mode != MapMode::BossBattle);
        EXPECT_THAT(takeEvents(), ElementsAre(ARRIVED));
    }
}

TEST_F(LevelDownloads, ABadDownloadIsReportedAndKeptNowhere) {
    state.mapMode = MapMode::Vip;
    bridge::deliverLevel(Answer::LevelData, {2007, "8C", "file", BYTES}, 0);
    bridge::deliverLevel(Answer::LevelData, {2007, "8C", "file", {}}, 1);
    bridge::deliverLevel(Answer::LevelData, {2180, "8C", "file", BYTES}, 1);
    // Taking a map's base away from this number would overflow an int, so the range has to be
    // checked first.
    bridge::deliverLevel(Answer::LevelData, {INT32_MIN, "8C", "file", BYTES}, 1);
    bridge::deliverHutLevel(Answer::LevelData, {3012, "8C", "file", {}}, 1);
    bridge::deliverHutLevel(Answer::LevelData, {3012, "8C", "file", BYTES}, 3);
    bridge::deliverHutLevel(Answer::LevelData, {3300, "8C", "file", BYTES}, 1);
    app.downloadMushroomLevelInfo(-1);
    // Seven deliveries and the request for hut -1 each report one failure.
    EXPECT_EQ(takeEvents(), std::vector(8, FAILED));

    // Level information sent down the path for level data is ignored: it raises no event, not even
    // a failure.
    bridge::deliverLevel(Answer::LevelInfo, {2007, "8C", "file", BYTES}, 1);
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_FALSE(g_VipLevelData[7].isLoaded() || g_MushroomLevelData[12].isLoaded());
    EXPECT_FALSE(isCached(2007) || isCached(2180) || isCached(3012));
    EXPECT_EQ(state.mushroomInfos[1].lastPlayedLevel, 0);
}

TEST_F(LevelDownloads, AHutIsStampedOnlyWhenItsLevelChanges) {
    const int firstArrival = getTimeSec();
    // The same level arrives twice, 100 seconds apart. Both arrivals raise an event, but the time
    // stays that of the first.
    for (int download = 0; download < 2; ++download) {
        bridge::deliverHutLevel(Answer::LevelData, {3012, "13C", "file", BYTES}, 1);
        clock::advance(100);
    }
    EXPECT_EQ(g_MushroomLevelData[12].data, BYTES);
    EXPECT_EQ(state.curMushroomLevel, 3012);
    EXPECT_EQ(state.mushroomInfos[1].lastPlayedLevel, 3012);
    EXPECT_EQ(state.mushroomInfos[1].secLastReceivedLevel, firstArrival);
    EXPECT_THAT(takeEvents(), ElementsAre(ARRIVED, ARRIVED));
}

} // namespace
