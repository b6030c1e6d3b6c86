#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace design {

/// The generator's random numbers (SplitMix64). The standard library's distributions and shuffle differ
/// between platforms, and a level must not. For the same reason, never draw twice in one expression.
class Stream {
public:
    explicit Stream(std::uint64_t seed) : state(seed) {}

    /// Both ends included.
    int between(int least, int most) {
        return least + static_cast<int>(next() % static_cast<std::uint64_t>(most - least + 1));
    }

    bool chance(int percent) { return between(0, 99) < percent; }

    template <class List>
    auto pick(const List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

    template <class List>
    void shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
            std::swap(list[last], list[between(0, last)]);
    }

private:
    std::uint64_t next() {
        std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
        return mixed ^ mixed >> 31;
    }

    std::uint64_t state;
};

} // namespace design
