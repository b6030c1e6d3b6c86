#include "game/board/ColorSpawn.h"

#include "game/board/Grid.h"

#include <algorithm>

using levelformat::COLUMNS;
using levelformat::Direction;
using levelformat::DIRECTIONS;

namespace {

/// From this many failures on, the kinder pair of weights holds.
constexpr int FAILURES_FOR_HELP = 3;

/// Which empty cells a shot could get to from below the board.
class OpenSpace {
public:
    explicit OpenSpace(std::span<const SpawnBubble> bubbles) {
        set_BubbleExistArr(bubbles);
        set_OuterEmptyBubblesArr(spawnCellCount - 1);
    }

    bool borders(int cell) const {
        // A bubble without a cell has landed on the outside of a bee group.
        if (cell == NO_CELL)
            return true;
        return std::any_of(DIRECTIONS.begin(), DIRECTIONS.end(), [&](Direction direction) {
            const int next = getEdgeIndex(cell, direction);
            return next >= 0 && cellOpen[next];
        });
    }

private:
    /// Covers every row down to the lowest bubble, and one more.
    void set_BubbleExistArr(std::span<const SpawnBubble> bubbles) {
        int lastCell = 0;
        for (const SpawnBubble& bubble : bubbles)
            lastCell = std::max(lastCell, bubble.cell);
        spawnCellCount = (lastCell / COLUMNS + 2) * COLUMNS;
        cellOccupied.assign(spawnCellCount, false);
        for (const SpawnBubble& bubble : bubbles) {
            if (bubble.cell != NO_CELL)
                cellOccupied[bubble.cell] = true;
        }
    }

    /// Opens that cell and every empty one that can be reached from it.
    void set_OuterEmptyBubblesArr(int start) {
        cellOpen.assign(spawnCellCount, false);
        cellOpen[start] = true;
        for (std::vector<int> frontier = {start}; !frontier.empty();) {
            const int cell = frontier.back();
            frontier.pop_back();
            for (Direction direction : DIRECTIONS) {
                const int next = getEdgeIndex(cell, direction, spawnCellCount / COLUMNS);
                if (next >= 0 && !cellOccupied[next] && !cellOpen[next]) {
                    cellOpen[next] = true;
                    frontier.push_back(next);
                }
            }
        }
    }

    int spawnCellCount = 0;
    std::vector<bool> cellOccupied;
    std::vector<bool> cellOpen;
};

} // namespace

SpawnWeights getBubbleSpawnMultiplier(const SpawnTable& table, float completion, float shotsLeft,
                                      int failures) {
    for (const auto& band : table) {
        for (const tagBubbleSpawnInfo& row : band) {
            const bool applies = row.lcMin <= completion && completion <= row.lcMax &&
                                 row.rbMin <= shotsLeft && shotsLeft <= row.rbMax;
            if (applies)
                return failures < FAILURES_FOR_HELP ? SpawnWeights{row.w1, row.w2}
                                                    : SpawnWeights{row.w3, row.w4};
        }
    }
    return {};
}

PerColor weighColors(std::span<const SpawnBubble> bubbles, SpawnWeights weights) {
    const OpenSpace space(bubbles);
    PerColor totals;
    for (const SpawnBubble& bubble : bubbles) {
        if (isPlayColor(bubble.color))
            totals[bubble.color] += space.borders(bubble.cell) ? weights.reachable : weights.unreachable;
    }
    return totals;
}
