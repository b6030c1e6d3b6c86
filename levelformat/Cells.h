#pragma once

#include <array>
#include <limits>

/// The numbering of the board's cells: `row * COLUMNS + column`, from the top. Odd rows are shifted right
/// by half a cell and leave their last column unused.
namespace levelformat {

inline constexpr int COLUMNS = 11;
inline constexpr int NO_ROW_LIMIT = std::numeric_limits<int>::max();

enum class Direction { UpLeft, UpRight, Right, DownRight, DownLeft, Left };

inline constexpr std::array<Direction, 6> DIRECTIONS = {Direction::UpLeft,   Direction::UpRight,
                                                        Direction::Right,    Direction::DownRight,
                                                        Direction::DownLeft, Direction::Left};

/// What getEdgeIndex answers where there is no cell.
inline constexpr int EDGE_BOTTOM = -1;
inline constexpr int EDGE_SIDE = -2;
inline constexpr int EDGE_TOP = -3;

/// 1 for the shifted rows, 0 for the others; rows above the ceiling carry the pattern on.
constexpr int rowShift(int row) {
    return row & 1;
}

constexpr int columnsInRow(int row) {
    return COLUMNS - rowShift(row);
}

/// The cell next to `cell`, or one of the negative edge codes.
constexpr int getEdgeIndex(int cell, Direction direction, int rowLimit = NO_ROW_LIMIT) {
    int row = cell / COLUMNS;
    int column = cell % COLUMNS;
    const int shift = rowShift(row);
    switch (direction) {
    case Direction::UpLeft:
    case Direction::DownLeft:
        column += shift - 1;
        row += direction == Direction::UpLeft ? -1 : 1;
        break;
    case Direction::UpRight:
    case Direction::DownRight:
        column += shift;
        row += direction == Direction::UpRight ? -1 : 1;
        break;
    case Direction::Right:
        ++column;
        break;
    case Direction::Left:
        --column;
        break;
    }
    if (row < 0)
        return EDGE_TOP;
    if (column < 0 || column >= COLUMNS)
        return EDGE_SIDE;
    return row < rowLimit ? row * COLUMNS + column : EDGE_BOTTOM;
}

} // namespace levelformat
