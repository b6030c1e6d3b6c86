#pragma once

#include "tools/levels/design/Sketch.h"

#include <optional>
#include <string>

namespace design {

/// Why a board would fall apart by itself or could not be won, as far as that shows without playing it.
std::optional<std::string> findFlaw(const Sketch& sketch, Goal goal);

/// Equal for boards that differ only by an exchange of colours, by mirroring or by their bonuses.
std::string fingerprint(const Sketch& sketch);

/// A generous number of shots, for a level that has not been calibrated.
int estimateShots(const Sketch& sketch);

} // namespace design
