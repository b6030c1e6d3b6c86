/*
 * Holds the served levels against the committed calibration table: shots and hardness must agree
 * between catalogue and table, the level's own text must name the same shots, and the measured
 * wins must reach a floor. A second check walks the table alone to see that play eases after a
 * hard level.
 */
#include "engine/io/Files.h"
#include "levelformat/LevelText.h"
#include "services/LevelCatalogue.h"
#include "tools/levels/play/Table.h"

#include <gtest/gtest.h>

namespace {

Table committedTable() {
    return readTable(engine::files::assetPath("services/levels/calibration.txt"));
}

TEST(Calibration, EveryLevelIsServedAndWrittenAsMeasuredAndIsFair) {
    const Table table = committedTable();
    for (const catalogue::IdRange& map : catalogue::ALL_RANGES) {
        for (int id = map.first; map.contains(id); ++id) {
            SCOPED_TRACE(id);
            ASSERT_TRUE(table.contains(id));
            const CatalogueLevel served = catalogue::find(id).value();
            EXPECT_EQ(served.shots, table.at(id).shots);
            EXPECT_EQ(served.isHard, table.at(id).isHard);
            levelformat::Settings written;
            levelformat::parseLevelText(engine::files::readAsset(catalogue::assetOf(id)).value(), &written);
            EXPECT_EQ(written["shots"], std::to_string(served.shots));
            // Ids 0 to 9 may miss a win on one seed at most; from id 10 a quarter of the seeds,
            // rounded down, is enough.
            EXPECT_GE(table.at(id).wins, id < 10 ? SEED_COUNT - 1 : SEED_COUNT / 4);
        }
    }
}

TEST(Calibration, AnEasierLevelFollowsEachHardOne) {
    const Table table = committedTable();
    int waves = 0;
    for (const auto& [id, row] : table) {
        // A hard row with no row at the next id has nothing to be compared with and is passed
        // over.
        const auto next = table.find(id + 1);
        if (!row.isHard || next == table.end())
            continue;
        ++waves;
        EXPECT_FALSE(next->second.isHard) << id;
        EXPECT_GE(next->second.wins, row.wins) << id;
    }
    // Without this, a table with no hard rows would pass with nothing compared.
    EXPECT_GT(waves, 0);
}

} // namespace
