#pragma once

#include "engine/core/Geometry.h"

/// Which way a shot turns a bee's wheel: by the side of the bee that it strikes, and when it strikes below
/// the bee, by the angle it flew at. A shot that came down from the ceiling flies at a negative angle, and so
/// always turns it back.
bool turnsBeeClockwise(engine::Vec2 bee, engine::Vec2 point, float flightAngle);
