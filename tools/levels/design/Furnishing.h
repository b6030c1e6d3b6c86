#pragma once

#include "tools/levels/design/Plan.h"

namespace design {

/// Puts the plan's mows, animals, special kinds and bonuses on a board of plain bubbles, keeping its
/// symmetry. False if one of them finds no place.
bool furnish(Sketch& sketch, const Plan& plan, Stream& stream);

} // namespace design
