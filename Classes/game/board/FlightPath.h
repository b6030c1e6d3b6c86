#pragma once

#include "game/board/Grid.h"

#include <vector>

// The way a shot flies, on plain values. Angles are radians, 0 pointing right, counter-clockwise.

/// What a shot can meet.
struct FlightField {
    Grid grid;
    float floor = 0;
    bool ceilingBounces = false;
    /// Magnets farther from the start of a segment than this are not felt.
    float magnetRange = 0;
    /// The centres of the bubbles that stop a shot.
    std::vector<engine::Vec2> solids;
    std::vector<engine::Vec2> magnets;
    std::vector<engine::Vec2> reverseMagnets;
};

enum class SegmentEnd {
    Wall,
    Floor,
    CeilingBounce,
    MagnetTurn,
    Bubble,  ///< The shot lands against a bubble.
    Ceiling, ///< The shot lands at the ceiling.
    Spent,   ///< The shot would not land within a flight worth watching, and is given up.
    Away,    ///< A fireball has left the board.
};

/// One shot on its way: the segment that it was last sent along, and where it heads from there.
struct Flight {
    /// A shot that has met the ceiling or the floor this often without landing is given up. Where the
    /// ceiling sends shots back, a path that misses every bubble would go on for ever; nearly every shot
    /// that lands does so within a few crossings of the board, and at the flattest aim twelve crossings of
    /// a tall board take half a minute.
    static constexpr int MAX_FLAT_HITS = 12;
    /// A shot is also given up after bouncing this often from wall to wall with nothing else between, which
    /// only a turn by a magnet can make it do: a shot steep enough to fire crosses the board between two
    /// flat surfaces in a few bounces.
    static constexpr int MAX_WALL_RUN = 20;

    Flight() = default;
    Flight(engine::Vec2 start, float launchAngle) : point(start), angle(launchAngle) {}

    /// The end of the last segment.
    engine::Vec2 point;
    float angle = 0;
    SegmentEnd end = SegmentEnd::Wall;
    int segments = 0;
    int flatHits = 0;
    /// The walls met since the last other end of a segment.
    int wallRun = 0;
    bool magnetUsed = false;
    /// The last flat surface met was the floor, as it counts at launch. A wall bounce keeps the angle on
    /// the side of 0 that this gives it.
    bool floorHit = true;

    bool flatHit() const { return end == SegmentEnd::Floor || end == SegmentEnd::CeilingBounce; }
    bool lands() const { return end == SegmentEnd::Bubble || end == SegmentEnd::Ceiling; }
    bool goesOn() const { return !lands() && end != SegmentEnd::Spent && end != SegmentEnd::Away; }
};

/// Flatter shots than this can be neither aimed nor fired.
bool isSteepEnough(float angle);

/// The flight one segment further on.
Flight getNextPoint(const FlightField& field, Flight flight);

/// A fireball's only segment, which runs through everything. Its `preview` ends at the first bubble.
Flight getNextPointForFireball(const FlightField& field, Flight flight, bool preview);

/// A whole flight at once.
Flight traceShot(const FlightField& field, engine::Vec2 start, float angle);

/// The corners of the path that the aim shows, without its start. It ends at the ceiling or the floor.
std::vector<engine::Vec2> previewPath(const FlightField& field, engine::Vec2 start, float angle);

/// Where the avatar looks for an aim: from 0, far left, to 6, far right.
int lookDirection(float angle);
