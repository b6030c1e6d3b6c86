/*
 * Works out a shot's path as straight segments, without moving anything. getNextPoint takes a
 * Flight and returns it advanced by one segment, with its new point, its new angle, the reason the
 * segment ended and the counts that limit bouncing. Callers repeat this while goesOn() holds,
 * either at once, as traceShot does, or segment by segment as the shot travels. All state is in
 * the Flight and the FlightField that are passed in; angles are in radians.
 */
#include "game/board/FlightPath.h"

#include "state/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace engine;

namespace {

constexpr float MIN_AIM_SINE = 0.3f;
constexpr std::size_t MAX_PREVIEW_POINTS = 12;
// A fireball flies this far beyond the walls and the ceiling before its flight ends.
constexpr float FIREBALL_SIDE_REACH = 200;
constexpr float FIREBALL_TOP_REACH = 150;
constexpr float REPEL_ANGLE = PI / 4;
/// A shot is raised at least this much above the start of its segment where a magnet turns it.
constexpr float MIN_RISE_TO_TURN = 5;
constexpr float NEVER = std::numeric_limits<float>::infinity();

// In cells.
constexpr float HIT_RADIUS = 0.8f;
constexpr float MAGNET_REACH = 2;
/// A shot that would pass a magnet nearer than the root of this flies into it unaided.
constexpr float MAGNET_DEAD_ZONE_SQUARED = 1.0f / 3;

/// A half-line, and where points lie with respect to it.
struct Ray {
    Ray(Vec2 start, float angle)
        : from(start), direction(std::cos(angle), std::sin(angle)),
          heading(std::atan2(direction.y, direction.x)) {}

    Vec2 at(float distance) const { return from + direction * distance; }
    // Negative for a point behind the start.
    float along(Vec2 point) const { return (point - from).dot(direction); }
    // The cross product with a direction of length 1, which is the distance from the point to the
    // full line, also behind the start.
    float beside(Vec2 point) const {
        return std::abs((point.x - from.x) * direction.y - (point.y - from.y) * direction.x);
    }
    float distanceToSide(float left, float right) const {
        return distanceToBound(from.x, direction.x, left, right);
    }
    float distanceToFlat(float bottom, float top) const {
        return distanceToBound(from.y, direction.y, bottom, top);
    }

    // From 10 at a speed of 0.5 towards a bound at 20 the way is 20. Without movement on this axis
    // the bound is never met, and a start already past it gives 0, not a way backwards.
    static float distanceToBound(float start, float speed, float low, float high) {
        return speed == 0 ? NEVER : std::max(0.0f, ((speed > 0 ? high : low) - start) / speed);
    }

    /// The plain difference of the heading and the direction to `point`, which may exceed half a turn.
    float angleTo(Vec2 point) const { return std::abs(heading - getAlpha(from, point)); }

    Vec2 from;
    Vec2 direction;
    /// The direction as `getAlpha` gives it.
    float heading;
};

float distanceToBubble(const FlightField& field, const Ray& ray) {
    const float radius = HIT_RADIUS * field.grid.size;
    float nearest = NEVER;
    for (Vec2 centre : field.solids) {
        const float beside = ray.beside(centre);
        if (beside > radius)
            continue;
        // `along` reaches the point beside the centre; the contact comes earlier by half the
        // chord. With a radius of 40, 24 beside and 100 along, that is 100 - 32 = 68. Bubbles
        // level with the start or behind it are skipped.
        const float along = ray.along(centre);
        if (along > 0)
            nearest = std::min(nearest, along - std::sqrt(radius * radius - beside * beside));
    }
    // A start already within the radius of a bubble ahead would give a negative way, so it ends at
    // once.
    return std::max(nearest, 0.0f);
}

struct Turn {
    Vec2 point;
    float angle = 0;
};

/// The nearest magnet ahead that the ray passes no nearer than `deadZone` and within reach.
std::optional<Vec2> findMagnet(const FlightField& field, const std::vector<Vec2>& magnets, const Ray& ray,
                               float deadZone) {
    std::optional<Vec2> found;
    // Starting from the range itself rules out magnets farther away. Of two equally near ones the
    // later in the list wins.
    float best = field.magnetRange;
    for (Vec2 magnet : magnets) {
        const float beside = ray.beside(magnet);
        const float distance = getDistance(ray.from, magnet);
        const bool isFelt = beside >= deadZone && beside <= MAGNET_REACH * field.grid.size;
        if (isFelt && ray.along(magnet) >= 0 && distance <= best) {
            best = distance;
            found = magnet;
        }
    }
    return found;
}

/// The point `distance` along the ray, raised to a little above its start, if that leaves enough of a
/// segment of `length` to turn in. A turn point may lie behind the start, so it is first kept between the
/// walls and below the ceiling, which a segment that begins at one of them would otherwise leave.
std::optional<Vec2> findTurnPoint(const Grid& grid, const Ray& ray, float length, float distance) {
    Vec2 point = ray.at(distance);
    point.x = std::clamp(point.x, grid.leftWall(), grid.rightWall());
    // The rise is applied last, so it prevails over the ceiling.
    point.y = std::max(std::min(point.y, grid.ceiling), ray.from.y + MIN_RISE_TO_TURN);
    // More than half a cell must remain. With cells of 50 and a length of 100, a point 60 away
    // leaves 40 and is taken, while one 80 away leaves 20 and is not.
    if (length - getDistance(ray.from, point) <= grid.size / 2)
        return std::nullopt;
    return point;
}

std::optional<Turn> findAttraction(const FlightField& field, const Ray& ray, float length) {
    const float deadZone = field.grid.size * std::sqrt(MAGNET_DEAD_ZONE_SQUARED);
    const std::optional<Vec2> magnet = findMagnet(field, field.magnets, ray, deadZone);
    if (!magnet)
        return std::nullopt;
    const float reach = getDistance(ray.from, *magnet);
    const float off = ray.angleTo(*magnet);
    // The way along the ray to the magnet minus its distance beside the ray, so the shot turns by
    // 45 degrees. For a magnet 100 along and 40 beside, it turns after 60, with 40 left in both
    // directions. Where findTurnPoint shifts the point, the angle is taken anew from there.
    const auto point = findTurnPoint(field.grid, ray, length, reach * std::cos(off) - reach * std::sin(off));
    if (!point)
        return std::nullopt;
    return Turn{*point, getAlpha(*point, *magnet)};
}

std::optional<Turn> findRepulsion(const FlightField& field, const Ray& ray, float length) {
    // The dead zone is zero, so a reverse magnet also turns a shot that heads straight for it.
    const std::optional<Vec2> magnet = findMagnet(field, field.reverseMagnets, ray, 0);
    if (!magnet)
        return std::nullopt;
    const float reach = getDistance(ray.from, *magnet);
    // The turn comes two cells before the shot would be level with the magnet: with cells of 50
    // and a magnet 180 along, after 80.
    const float distance = reach * std::cos(ray.angleTo(*magnet)) - MAGNET_REACH * field.grid.size;
    const auto point = findTurnPoint(field.grid, ray, length, distance);
    if (!point)
        return std::nullopt;
    const float toMagnet = getAlpha(*point, *magnet);
    const float onCourse = getAlpha(*point, ray.at(length));
    // A magnet 45 degrees or more off the course is passed without a turn.
    if (std::abs(toMagnet - onCourse) >= REPEL_ANGLE)
        return std::nullopt;
    // The new course keeps 45 degrees from the magnet, on the side where the old one passed. A
    // magnet at 100 degrees and a course of 90 give 55; a shot exactly at the magnet is turned to
    // the left, by adding.
    return Turn{*point, toMagnet > onCourse ? toMagnet - REPEL_ANGLE : toMagnet + REPEL_ANGLE};
}

std::optional<Turn> findTurn(const FlightField& field, const Ray& ray, float length) {
    const std::optional<Turn> attraction = findAttraction(field, ray, length);
    // An attracting magnet comes first; a reverse magnet is looked for only when none attracts the
    // shot.
    return attraction ? attraction : findRepulsion(field, ray, length);
}

SegmentEnd flatEnd(const FlightField& field, const Ray& ray) {
    if (ray.direction.y < 0)
        return SegmentEnd::Floor;
    return field.ceilingBounces ? SegmentEnd::CeilingBounce : SegmentEnd::Ceiling;
}

} // namespace

bool isSteepEnough(float angle) {
    // The limit is about 17.5 degrees above the horizontal on either side, so angles from about
    // 17.5 to 162.5 degrees pass.
    return std::sin(angle) >= MIN_AIM_SINE;
}

Flight getNextPoint(const FlightField& field, Flight flight) {
    const Ray ray(flight.point, flight.angle);
    const float toWall = ray.distanceToSide(field.grid.leftWall(), field.grid.rightWall());
    const float toFlat = ray.distanceToFlat(field.floor, field.grid.ceiling);
    const float toBubble = distanceToBubble(field, ray);
    const float length = std::min({toWall, toFlat, toBubble});
    // A flight turns for a magnet once at most, as magnetUsed stays set. The turn replaces
    // whatever the segment would have met, since findTurnPoint accepts only points well before its
    // end.
    const std::optional<Turn> turn = flight.magnetUsed ? std::nullopt : findTurn(field, ray, length);

    flight.point = turn ? turn->point : ray.at(length);
    if (turn) {
        flight.end = SegmentEnd::MagnetTurn;
        flight.angle = turn->angle;
        // The comparisons below are exact because `length` is a copy of one of the three values.
        // In a tie a bubble comes before a wall, and a wall before the floor or ceiling.
        flight.magnetUsed = true;
    } else if (length == toBubble) {
        flight.end = SegmentEnd::Bubble;
    } else if (length == toWall) {
        flight.end = SegmentEnd::Wall;
        // Both forms mirror the course left to right and differ by a full turn: 60 degrees becomes
        // -240 or 120, the same direction.
        flight.angle = (flight.floorHit ? PI : -PI) - flight.angle;
    } else {
        flight.end = flatEnd(field, ray);
        flight.floorHit = flight.end == SegmentEnd::Floor;
    }
    if (flight.flatHit()) {
        // Mirrors the course top to bottom, so 60 degrees becomes -60.
        flight.angle = -flight.angle;
        ++flight.flatHits;
    }

    ++flight.segments;
    // Counts wall hits in a row; any other end starts the count again.
    flight.wallRun = flight.end == SegmentEnd::Wall ? flight.wallRun + 1 : 0;
    const bool isWorn = flight.flatHits >= Flight::MAX_FLAT_HITS || flight.wallRun >= Flight::MAX_WALL_RUN;
    // Ends a flight that would bounce on for too long. An end that already stops the shot is kept,
    // so a landing on the last permitted segment still counts.
    if (isWorn && flight.goesOn())
        flight.end = SegmentEnd::Spent;
    return flight;
}

// A fireball has a single segment and never bounces. In a preview it stops at the first bubble, to
// show what is aimed at; in flight bubbles do not hold it up.
Flight getNextPointForFireball(const FlightField& field, Flight flight, bool preview) {
    const Ray ray(flight.point, flight.angle);
    const float toWall = ray.distanceToSide(field.grid.leftWall() - FIREBALL_SIDE_REACH,
                                            field.grid.rightWall() + FIREBALL_SIDE_REACH);
    const float toTop = ray.distanceToFlat(field.floor, field.grid.ceiling + FIREBALL_TOP_REACH);
    flight.point = ray.at(std::min({toWall, toTop, preview ? distanceToBubble(field, ray) : NEVER}));
    flight.end = SegmentEnd::Away;
    ++flight.segments;
    return flight;
}

Flight traceShot(const FlightField& field, Vec2 start, float angle) {
    Flight flight(start, angle);
    // Ends because getNextPoint limits both the flat hits and the wall hits in a row.
    while (flight.goesOn())
        flight = getNextPoint(field, flight);
    return flight;
}

std::vector<Vec2> previewPath(const FlightField& field, Vec2 start, float angle) {
    std::vector<Vec2> path;
    Flight flight(start, angle);
    // Shows the path up to the first hit on the floor or a bouncing ceiling, that point included,
    // and at most MAX_PREVIEW_POINTS points. The start is not among them.
    while (flight.goesOn() && !flight.flatHit() && path.size() < MAX_PREVIEW_POINTS) {
        flight = getNextPoint(field, flight);
        path.push_back(flight.point);
    }
    return path;
}

int lookDirection(float angle) {
    constexpr int LEFTMOST_DEGREES = 165;
    constexpr int DEGREES_PER_LOOK = 22;
    constexpr int RIGHTMOST_LOOK = 6;
    // Straight up, 90 degrees, gives 75 / 22 = 3, the middle of the seven looks. 30 degrees gives
    // 6, and 10 degrees would give 7, which is clamped to 6.
    const int look = (LEFTMOST_DEGREES - static_cast<int>(toDegrees(angle))) / DEGREES_PER_LOOK;
    return std::clamp(look, 0, RIGHTMOST_LOOK);
}
