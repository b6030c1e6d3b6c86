/*
 * Computes distances, directions, crossings, projections and rotations in the plane, without any
 * shared state. Angles are in radians for getAlpha() and getDistPoint() but in degrees for
 * rotateAroundBy(). Several functions divide by a difference of coordinates, so they either branch
 * on the zero case first or need points that differ.
 */
#include "state/PlaneGeometry.h"

#include <cfloat>
#include <cmath>

using namespace engine;

float getDistance2(Vec2 a, Vec2 b) {
    return (b - a).lengthSquared();
}

float getDistance(Vec2 a, Vec2 b) {
    return std::sqrt(getDistance2(a, b));
}

// The result lies between -pi and pi. Passing it to getDistPoint() with the distance of the two
// points leads from `a` back to `b`, up to rounding.
float getAlpha(Vec2 a, Vec2 b) {
    return std::atan2(b.y - a.y, b.x - a.x);
}

Vec2 getDistPoint(Vec2 point, float angle, float distance) {
    return point + Vec2(std::cos(angle), std::sin(angle)) * distance;
}

float getDistFromLine2(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 offset = point - a;
    if (a.y == b.y)
        return offset.y * offset.y;
    // The cross product stays accurate for a steep line, where a slope and an offset would not.
    const double alongX = b.x - a.x;
    const double alongY = b.y - a.y;
    // For a = (0, 0), b = (3, 4) and point = (5, 0) the cross product is 3 * 0 - 4 * 5 = -20, and
    // 400 / 25 gives 16, a distance of 4. The horizontal case has returned above, so the divisor
    // is not zero.
    const double cross = alongX * offset.y - alongY * offset.x;
    return static_cast<float>(cross * cross / (alongX * alongX + alongY * alongY));
}

float getDistFromLine(Vec2 point, Vec2 a, Vec2 b) {
    return std::sqrt(getDistFromLine2(point, a, b));
}

bool getAcrossPoint(Vec2 centre, float radius, Vec2 a, Vec2 b, Vec2& out) {
    // A horizontal line has no x = slope * y form, as the slope would divide by zero. The nearer
    // crossing is the one on the side of the centre where `a` lies.
    if (a.y == b.y) {
        const float height = a.y - centre.y;
        if (std::abs(height) > radius)
            return false;
        const float halfChord = std::sqrt(radius * radius - height * height);
        out = {a.x < centre.x ? centre.x - halfChord : centre.x + halfChord, a.y};
        return true;
    }

    // With the line as x = slope * y + offset about the centre, the crossings solve a quadratic in y.
    const double slope = (double{a.x} - b.x) / (double{a.y} - b.y);
    const double offset = (double{a.x} - centre.x) - slope * (double{a.y} - centre.y);
    const double steepness = 1 + slope * slope;
    // With the centre at (0, 0), radius 5, a = (8, 7) and b = (4, 3), slope and offset are 1,
    // steepness is 2 and the discriminant is 2 * 25 - 1 = 49. The roots -7 and 7 give (-3, -4) and
    // (4, 3), and the latter is nearer to `a`. A tangent has discriminant 0 and gives one point
    // twice.
    const double discriminant = steepness * radius * radius - offset * offset;
    if (discriminant < 0)
        return false;

    const auto crossing = [&](double root) {
        const double y = (root - slope * offset) / steepness;
        return Vec2(centre.x + offset + slope * y, centre.y + y);
    };
    const Vec2 lower = crossing(-std::sqrt(discriminant));
    const Vec2 upper = crossing(std::sqrt(discriminant));
    out = getDistance2(a, lower) < getDistance2(a, upper) ? lower : upper;
    return true;
}

void getLineEquationFromTwoPoints(Vec2 a, Vec2 b, Line& line) {
    line.k = (b.y - a.y) / (b.x - a.x);
    line.c = a.y - line.k * a.x;
}

bool getCrossPointFromTwoLines(Line first, Line second, Vec2& out) {
    // Slopes this close count as parallel, which also covers two equal lines; `out` then keeps its
    // old value.
    if (std::abs(first.k - second.k) <= FLT_EPSILON)
        return false;
    out.x = (second.c - first.c) / (first.k - second.k);
    out.y = first.k * out.x + first.c;
    return true;
}

bool getProjectPointOntoLine(Vec2 a, Vec2 b, Vec2 point, Vec2& out) {
    const double alongX = double{b.x} - a.x;
    const double alongY = double{b.y} - a.y;
    // The share is 0 at `a` and 1 at `b`: for a = (0, 0), b = (10, 0) and point = (3, 4) it is
    // 0.3, which projects to (3, 0). `a` and `b` must differ, or the squared length is zero. `out`
    // is written even when the result is false.
    const double share = (alongX * (double{point.x} - a.x) + alongY * (double{point.y} - a.y)) /
                         (alongX * alongX + alongY * alongY);
    out = {a.x + share * alongX, a.y + share * alongY};
    return share >= 0 && share <= 1;
}

void rotateAroundBy(Vec2 centre, float degrees, Vec2 point, Vec2& out) {
    const float cosine = std::cos(toRadians(degrees));
    const float sine = std::sin(toRadians(degrees));
    // `point` is passed by value, so a caller may give the same variable as `point` and `out`.
    const Vec2 arm = point - centre;
    out = centre + Vec2(cosine * arm.x + sine * arm.y, cosine * arm.y - sine * arm.x);
}
