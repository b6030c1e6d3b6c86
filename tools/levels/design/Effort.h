#pragma once

#include "tools/levels/design/Sketch.h"

namespace design {

/// How many pops clear a board of plain bubbles and bees, for a player who always has the right colour and
/// takes the exposed group that brings down most. Unlike the number of bubbles, this sees short cuts.
int countPops(const Sketch& sketch);

} // namespace design
