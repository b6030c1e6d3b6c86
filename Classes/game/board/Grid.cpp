/*
 * Turns rows and columns into board points and back for a staggered grid of bubbles, and finds the
 * cell where a stopped shot rests. Row 0 has its centres at `ceiling`, and each further row lies
 * `rowPitch` lower, so y falls as the row number rises. The search in snap starts from the cell
 * that placeAt gives and measures candidates by centreOf. For a turned bee group the same
 * arithmetic serves: the point is turned back into the grid first, and each candidate centre is
 * turned out again.
 */
#include "game/board/Grid.h"

#include "levelformat/Cells.h"
#include "state/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace engine;
using levelformat::COLUMNS;

namespace {

/// Bubbles touch up to this many cells or rows apart, which holds in a turned grid too.
constexpr float LINK_REACH = 1.2f;
/// A cell is taken when a bubble's centre is nearer than this many cells.
constexpr float CLEARANCE = 0.75f;
constexpr float CEILING_TOLERANCE = 1;

} // namespace

// There is no lower limit on the board, so a row of any height from 0 on counts. The row is tested
// before columnsInRow is asked about it.
bool GridPlace::isInside() const {
    return row >= 0 && column >= 0 && column < levelformat::columnsInRow(row);
}

int GridPlace::cell() const {
    return isInside() ? row * COLUMNS + column : NO_CELL;
}

// NO_CELL becomes row 0, column -1, since division truncates towards zero, and so is outside
// again.
GridPlace GridPlace::ofCell(int cell) {
    return {cell / COLUMNS, cell % COLUMNS};
}

Vec2 GroupFrame::toBoard(Vec2 unturned) const {
    Vec2 turned;
    rotateAroundBy(centre, beeAngle, unturned, turned);
    return turned;
}

Vec2 GroupFrame::toGrid(Vec2 turned) const {
    return GroupFrame{centre, -beeAngle}.toBoard(turned);
}

float Grid::rightWall() const {
    return leftWall() + (COLUMNS - 1) * size;
}

// Places outside the grid are allowed: snap asks for negative rows and columns in a turned grid.
Vec2 Grid::centreOf(GridPlace place) const {
    const float shift = levelformat::rowShift(place.row) * size / 2;
    return {leftWall() + shift + place.column * size, ceiling - place.row * rowPitch};
}

GridPlace Grid::placeAt(Vec2 point) const {
    // floor, unlike a bare cast, keeps points above row 0 in negative rows. With a size of 64 and
    // a pitch of 56, a point 50 below the ceiling gives 82 / 56, which is row 1.
    const int row = static_cast<int>(std::floor((ceiling - point.y + size / 2) / rowPitch));
    const float firstCentre = centreOf({row, 0}).x;
    return {row, static_cast<int>(std::floor((point.x - firstCentre) / size + 0.5f))};
}

bool Grid::areAdjacent(Vec2 a, Vec2 b) const {
    return std::abs(a.y - b.y) <= LINK_REACH * rowPitch && std::abs(a.x - b.x) <= LINK_REACH * size;
}

bool Grid::hangsFromCeiling(Vec2 centre) const {
    return centre.y >= ceiling - CEILING_TOLERANCE;
}

Vec2 Grid::snap(Vec2 point, std::span<const Vec2> taken, const GroupFrame* frame) const {
    GridPlace start = placeAt(frame ? frame->toGrid(point) : point);
    if (!frame) {
        // The row is settled first, because the number of columns depends on it.
        start.row = std::max(start.row, 0);
        start.column = std::clamp(start.column, 0, levelformat::columnsInRow(start.row) - 1);
    }

    const float clearance = CLEARANCE * size;
    const auto isFree = [&](Vec2 centre) {
        return std::none_of(taken.begin(), taken.end(),
                            [&](Vec2 other) { return getDistance2(other, centre) < clearance * clearance; });
    };

    std::optional<Vec2> best;
    // Each pass widens the square around the start by one cell. It ends because rows go on
    // downwards without limit, so some cell is free in the end.
    for (int reach = 0; !best; ++reach) {
        for (int row = start.row - reach; row <= start.row + reach; ++row) {
            for (int column = start.column - reach; column <= start.column + reach; ++column) {
                const GridPlace place{row, column};
                if (!frame && !place.isInside())
                    continue;
                const Vec2 centre = frame ? frame->toBoard(centreOf(place)) : centreOf(place);
                // Distance is measured from the shot's point, not from the start cell. On a tie
                // the first cell found stays.
                const bool isNearer = !best || getDistance2(centre, point) < getDistance2(*best, point);
                if (isNearer && isFree(centre))
                    best = centre;
            }
        }
    }
    return *best;
}
