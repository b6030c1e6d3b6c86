#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

// Stamps and counts come from a save file or a wrong clock, so arithmetic on them must not overflow.

/// The seconds from `stamp` to `now`; negative for a stamp in the future.
constexpr std::int64_t secondsBetween(int stamp, int now) {
    return std::int64_t{now} - stamp;
}

/// The nearest value that an int can hold.
constexpr int saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

constexpr void addSaturating(int& total, std::int64_t amount) {
    total = saturated(total + amount);
}

/// What is left of a countdown after `elapsed` seconds; never below 0.
constexpr int secondsLeft(int countdown, std::int64_t elapsed) {
    return saturated(std::max<std::int64_t>(countdown - elapsed, 0));
}
