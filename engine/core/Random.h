#pragma once

#include <cstdint>

namespace engine {

/// A stream of random numbers that is the same for a seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// From 0 to 2^31 - 1.
    int next();
    /// From `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high);
    /// From `low` up to `high`.
    float real(float low, float high);

private:
    std::uint64_t state;
};

/// The stream that the game's rules draw from. It is seeded from the time until `seedRandom` is called.
Random& gameRandom();
/// The stream for what is only seen, such as particles, so that drawing never changes a game.
Random& effectsRandom();
void seedRandom(std::uint64_t seed);

} // namespace engine
