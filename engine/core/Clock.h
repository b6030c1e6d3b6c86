#pragma once

#include <cstdint>

/// The time of day. It is the system's until `setVirtual` replaces it; from then on it moves only with
/// the director's frames and through `advance`.
namespace engine::clock {

/// Whole seconds since the epoch.
std::int64_t nowSeconds();
/// Milliseconds since the epoch.
std::int64_t nowMillis();

void setVirtual(std::int64_t epochSeconds);
/// Moves a virtual clock on; does nothing to the system's.
void advance(double seconds);

} // namespace engine::clock
