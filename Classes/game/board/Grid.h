#pragma once

#include "engine/core/Geometry.h"

#include <span>

/// The cell number of a bubble that sits outside the grid, as one in a turned bee group may.
constexpr int NO_CELL = -1;

/// A row and a column, which may lie outside the grid.
struct GridPlace {
    int row = 0;
    int column = 0;

    bool isInside() const;
    /// The cell's number, or NO_CELL outside the grid.
    int cell() const;
    static GridPlace ofCell(int cell);
};

/// How far a bee group has turned, clockwise, about its bee. Its bubbles sit on a grid turned with it.
struct GroupFrame {
    engine::Vec2 centre;
    float beeAngle = 0;

    engine::Vec2 toBoard(engine::Vec2 unturned) const;
    engine::Vec2 toGrid(engine::Vec2 turned) const;
};

/// Where the cells lie, in the board's coordinates.
struct Grid {
    float size = 0;     ///< The width of a cell and of a bubble.
    float rowPitch = 0; ///< The distance between two rows.
    float margin = 0;   ///< From the screen's left edge to the first cell's.
    float ceiling = 0;  ///< The y of the centres of row 0.

    /// The lines between which the centre of a flying bubble stays.
    float leftWall() const { return margin + size / 2; }
    float rightWall() const;

    engine::Vec2 centreOf(GridPlace place) const;
    GridPlace placeAt(engine::Vec2 point) const;
    bool areAdjacent(engine::Vec2 a, engine::Vec2 b) const;
    bool hangsFromCeiling(engine::Vec2 centre) const;

    /// Where a shot that stopped at `point` comes to rest: in the cell there, or else in the nearest one
    /// that none of the bubbles at `taken` is in the way of. With a `frame` the cells are those of that
    /// turned grid, which has no edges.
    engine::Vec2 snap(engine::Vec2 point, std::span<const engine::Vec2> taken,
                      const GroupFrame* frame = nullptr) const;
};
