#pragma once

#include "engine/core/Geometry.h"

/// The straight line y = k * x + c.
struct Line {
    float k = 0;
    float c = 0;
};

/// The squared distance of two points.
float getDistance2(engine::Vec2 a, engine::Vec2 b);
float getDistance(engine::Vec2 a, engine::Vec2 b);
/// The direction from `a` to `b`, in radians.
float getAlpha(engine::Vec2 a, engine::Vec2 b);
/// The point `distance` away from `point` in the direction `angle` (radians).
engine::Vec2 getDistPoint(engine::Vec2 point, float angle, float distance);

/// The squared distance of `point` from the infinite line through `a` and `b`.
float getDistFromLine2(engine::Vec2 point, engine::Vec2 a, engine::Vec2 b);
float getDistFromLine(engine::Vec2 point, engine::Vec2 a, engine::Vec2 b);

/// Where the line through `a` and `b` crosses a circle, nearest to `a`. False, with `out` untouched, when
/// it misses.
bool getAcrossPoint(engine::Vec2 centre, float radius, engine::Vec2 a, engine::Vec2 b, engine::Vec2& out);
/// The line through two points, which must differ in x.
void getLineEquationFromTwoPoints(engine::Vec2 a, engine::Vec2 b, Line& line);
/// False when the lines are parallel.
bool getCrossPointFromTwoLines(Line first, Line second, engine::Vec2& out);
/// Projects `point` onto the line through `a` and `b`. True when it falls between them.
bool getProjectPointOntoLine(engine::Vec2 a, engine::Vec2 b, engine::Vec2 point, engine::Vec2& out);
/// Turns `point` clockwise about `centre`.
void rotateAroundBy(engine::Vec2 centre, float degrees, engine::Vec2 point, engine::Vec2& out);
