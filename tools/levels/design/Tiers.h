#pragma once

#include "tools/levels/design/Plan.h"

/// A board that hangs from the ceiling is a stack of tiers. A tier is an outline filled with a pattern, or a
/// drawn figure. Each of these functions adds one below what the sketch holds.
namespace design {

/// A wide tier for the ceiling.
void addCanopy(Sketch& sketch, int rows, const Palette& palette, Stream& stream);
void addPatternedTier(Sketch& sketch, const Palette& palette, Stream& stream);
/// The plan's figure, a little apart so that it stands out.
void addFigure(Sketch& sketch, const Plan& plan);

/// Tiers start on even rows, which have a middle cell.
inline int nextTierRow(const Sketch& sketch) {
    return (sketch.rowCount() + 1) / 2 * 2;
}

/// Ties whatever would fall to what is above it, by thin stems: the weak points of a board.
void hangLooseParts(Sketch& sketch, const Palette& palette, Stream& stream);

} // namespace design
