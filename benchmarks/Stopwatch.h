/*
 * Runs the given work once and returns its wall time in milliseconds, by a clock that never jumps
 * back.
 */
#pragma once

#include <chrono>

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
