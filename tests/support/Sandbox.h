#pragma once

#include <cstdint>
#include <string>

/// Isolates a test, benchmark or fuzz run for as long as it lives: an empty writable folder of its own, a
/// virtual clock and a fixed random seed.
class Sandbox {
public:
    /// Noon (UTC) on 15 January 2026.
    static constexpr std::int64_t START_TIME = 1768478400;

    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::string& folder() const { return path; }

private:
    std::string path;
};
