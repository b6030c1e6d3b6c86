#include "game/board/ColorSpawn.h"

#include "game/board/Grid.h"

#include <algorithm>

using levelformat::COLUMNS;
using levelformat::Direction;
using levelformat::DIRECTIONS;

namespace {

/// From this many failures on, the kinder pair of weights holds.
constexpr int FAILURES_FOR_HELP = 3;

enum class Cell : std::uint8_t { Enclosed, Occupied, Open };

/// Every row down to the lowest bubble, and one more from which the open space spreads.
std::vector<Cell> mapCells(std::span<const SpawnBubble> bubbles) {
    int lastCell = 0;
    for (const SpawnBubble& bubble : bubbles)
        lastCell = std::max(lastCell, bubble.cell);
    const int rows = lastCell / COLUMNS + 2;

    std::vector<Cell> cells(static_cast<std::size_t>(rows) * COLUMNS, Cell::Enclosed);
    for (const SpawnBubble& bubble : bubbles) {
        if (bubble.cell != NO_CELL)
            cells[bubble.cell] = Cell::Occupied;
    }

    cells.back() = Cell::Open;
    std::vector<int> frontier = {rows * COLUMNS - 1};
    while (!frontier.empty()) {
        const int cell = frontier.back();
        frontier.pop_back();
        for (Direction direction : DIRECTIONS) {
            const int next = getEdgeIndex(cell, direction, rows);
            if (next >= 0 && cells[next] == Cell::Enclosed) {
                cells[next] = Cell::Open;
                frontier.push_back(next);
            }
        }
    }
    return cells;
}

bool isReachable(const std::vector<Cell>& cells, int cell) {
    // A bubble without a cell has landed on the outside of a bee group.
    if (cell == NO_CELL)
        return true;
    return std::any_of(DIRECTIONS.begin(), DIRECTIONS.end(), [&](Direction direction) {
        const int next = getEdgeIndex(cell, direction);
        return next >= 0 && cells[next] == Cell::Open;
    });
}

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
    const std::vector<Cell> cells = mapCells(bubbles);
    PerColor totals;
    for (const SpawnBubble& bubble : bubbles) {
        if (isPlayColor(bubble.color))
            totals[bubble.color] += isReachable(cells, bubble.cell) ? weights.reachable : weights.unreachable;
    }
    return totals;
}
