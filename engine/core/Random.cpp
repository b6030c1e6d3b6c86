/*
 * Produces repeatable random numbers from a 64-bit state, through two separate streams that can be
 * seeded together.
 */
#include "engine/core/Random.h"

#include "engine/core/Clock.h"

namespace engine {

int Random::next() {
    // SplitMix64, of which the top 31 bits are used.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // Shifting by 33 leaves 31 bits, so the int is never negative.
    return static_cast<int>((bits ^ (bits >> 31)) >> 33);
}

int Random::between(int low, int high) {
    if (high <= low)
        return low;
    // In 64 bits, since the span of a wide range overflows an int. From 1 to 6 the span is 6, and
    // a draw of 13 gives 1 + 1 = 2.
    const std::int64_t span = std::int64_t{high} - low + 1;
    return static_cast<int>(low + next() % span);
}

float Random::real(float low, float high) {
    constexpr double RANGE = 2147483648.0;
    return low + static_cast<float>(next() / RANGE) * (high - low);
}

Random& gameRandom() {
    static Random stream(static_cast<std::uint64_t>(clock::nowMillis()));
    return stream;
}

Random& effectsRandom() {
    static Random stream(0);
    return stream;
}

void seedRandom(std::uint64_t seed) {
    // Assigning replaces the state in place, so references to the streams stay valid.
    gameRandom() = Random(seed);
    effectsRandom() = Random(~seed);
}

} // namespace engine
