/*
 * Holds the table of spawn weights and lets a settings file adjust it. The table starts from
 * built-in weights, with bounds computed from each row's position. Loading then writes over single
 * values in place, so whatever the file leaves out keeps its current value. Text given to
 * loadBubbleSpawnAlgParamsFromString takes the same path through the file's store.
 */
#include "state/SpawnTable.h"

#include "engine/core/Format.h"
#include "state/CSaveUtil.h"
#include "state/LCommon.h"
#include "state/Text.h"

using namespace engine;

namespace {

constexpr const char* SPAWN_FILE = "spawn_alg.plist";
// Five bands over 100 percent make each 20 wide.
constexpr float BAND_WIDTH = 100.0f / SPAWN_BAND_COUNT;

/// The level's completion rises down the rows; the remaining bubbles fall along each row.
constexpr int BUILT_IN_WEIGHTS[SPAWN_BAND_COUNT][SPAWN_BAND_COUNT][4] = {
    {{4, 1, 8, 1}, {8, 1, 12, 1}, {12, 1, 16, 1}, {16, 1, 20, 1}, {20, 1, 24, 1}},
    {{4, 1, 8, 1}, {6, 1, 10, 1}, {8, 1, 12, 1}, {10, 1, 14, 1}, {12, 1, 16, 1}},
    {{1, 1, 2, 1}, {2, 1, 4, 1}, {4, 1, 8, 1}, {6, 1, 12, 1}, {8, 1, 16, 1}},
    {{1, 10, 1, 5}, {1, 8, 1, 4}, {1, 6, 1, 3}, {1, 4, 1, 2}, {1, 2, 1, 1}},
    {{1, 20, 1, 10}, {1, 18, 1, 9}, {1, 16, 1, 8}, {1, 14, 1, 7}, {1, 12, 1, 6}},
};

SpawnTable builtInTable() {
    SpawnTable table;
    for (int completion = 0; completion < SPAWN_BAND_COUNT; ++completion) {
        for (int remaining = 0; remaining < SPAWN_BAND_COUNT; ++remaining) {
            const auto [w1, w2, w3, w4] = BUILT_IN_WEIGHTS[completion][remaining];
            const float lcMin = completion * BAND_WIDTH;
            // The remaining bands run downwards: column 0 covers 80 to 100 percent and column 4
            // covers 0 to 20. Row 1, column 0 therefore gets completion 20 to 40, remaining 80 to
            // 100 and the weights 4, 1, 8, 1.
            const float rbMax = (SPAWN_BAND_COUNT - remaining) * BAND_WIDTH;
            table[completion][remaining] = {lcMin, lcMin + BAND_WIDTH, rbMax - BAND_WIDTH, rbMax, w1, w2, w3,
                                            w4};
        }
    }
    return table;
}

/// Applies "rbMin|rbMax|w1|w2|w3|w4" as far as the text goes.
void applyRemainingBand(tagBubbleSpawnInfo& row, const std::string& text) {
    // The pieces are taken strictly in order, so "80|100|4" sets both bounds and w1 and leaves w2
    // to w4 alone. Bounds are read as whole numbers, and pieces after the sixth are ignored.
    const std::vector<std::string> pieces = splitString(text, "|");
    auto piece = pieces.begin();
    for (float* bound : {&row.rbMin, &row.rbMax}) {
        if (piece != pieces.end())
            *bound = static_cast<float>(textToInt(*piece++));
    }
    for (int* weight : {&row.w1, &row.w2, &row.w3, &row.w4}) {
        if (piece != pieces.end())
            *weight = textToInt(*piece++);
    }
}

} // namespace

// Filled during static initialisation, so static initialisers in other files cannot count on its
// contents.
SpawnTable g_bubble_spawn_info = builtInTable();

// Entry 0 is a blank that lets the difficulties 1 to 3 serve directly as indices.
const std::array<std::string, 4> spawn_alg_desc{" ", "spawn_algorithm_easy", "spawn_algorithm_medium",
                                                "spawn_algorithm_hard"};

void LCommon::loadBubbleSpawnAlgParamsFromString(const std::string& text) {
    // This store and the one opened by loadBubbleSpawnAlgParams are separate objects that share
    // only the file name.
    CSaveUtil(SPAWN_FILE).loadFromString(text);
    loadBubbleSpawnAlgParams();
}

void LCommon::loadBubbleSpawnAlgParams() {
    const CSaveUtil store(SPAWN_FILE);
    for (int completion = 0; completion < SPAWN_BAND_COUNT; ++completion) {
        // The file's keys count from 1: row 0 reads level_completion_data_1. A missing band leaves
        // its whole row unchanged.
        const Dictionary* band = store.getObjectForKey(format("level_completion_data_%d", completion + 1));
        if (!band)
            continue;
        for (int remaining = 0; remaining < SPAWN_BAND_COUNT; ++remaining) {
            tagBubbleSpawnInfo& row = g_bubble_spawn_info[completion][remaining];
            // The completion bounds belong to the band, so the same pair goes into all five of its
            // entries. The current value is passed as the fallback.
            row.lcMin = band->number("level_completion_min", row.lcMin);
            row.lcMax = band->number("level_completion_max", row.lcMax);
            applyRemainingBand(row, band->text(format("remain_bubble_data_%d", remaining + 1)));
        }
    }
}
