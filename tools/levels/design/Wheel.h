#pragma once

#include "tools/levels/design/Plan.h"

namespace design {

/// Adds a bee in the middle of an even row, and `radius` rings around it that look the same from six sides.
void addWheel(Sketch& sketch, int row, int radius, const Palette& palette, Stream& stream);

/// The spot `sixths` of a turn further round the hub.
Spot turned(Spot spot, Spot hub, int sixths);

} // namespace design
