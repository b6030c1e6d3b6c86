/*
 * Reads the system's time until a start second is set, and from then on answers with that start
 * plus the seconds added since.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace engine::clock {
namespace {

constexpr std::int64_t MILLIS_PER_SECOND = 1000;

std::optional<std::int64_t> virtualStart;
double virtualElapsed = 0;

} // namespace

std::int64_t nowSeconds() {
    return nowMillis() / MILLIS_PER_SECOND;
}

std::int64_t nowMillis() {
    // A start of 100 with 0.25 seconds elapsed gives 100250.
    if (virtualStart)
        return *virtualStart * MILLIS_PER_SECOND + std::llround(virtualElapsed * MILLIS_PER_SECOND);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

void setVirtual(std::int64_t epochSeconds) {
    virtualStart = epochSeconds;
    // Seconds also add up while the system's time is in use, so they are cleared here.
    virtualElapsed = 0;
}

void advance(double seconds) {
    virtualElapsed += seconds;
}

} // namespace engine::clock
