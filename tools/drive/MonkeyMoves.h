#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

#include <map>
#include <string>
#include <vector>

/// Makes up what a careless player and a moody host do next, as lines of a driver script. It has a random
/// stream of its own, so the lines play the same game again without it.
class MonkeyMoves {
public:
    using Lines = std::vector<std::string>;

    explicit MonkeyMoves(std::uint64_t seed) : random(seed) {}

    /// A touch or a wait, or now and then something from outside.
    Lines any();
    /// A touch or a wait: all that a player who is stuck can try.
    Lines byPlayer();

private:
    bool onceIn(int times) { return random.between(1, times) == 1; }
    template <class Items>
    const auto& oneOf(const Items& items) {
        return items[random.between(0, static_cast<int>(std::size(items)) - 1)];
    }

    engine::Vec2 pointIn(engine::Rect area);
    std::optional<engine::Vec2> pointOnButton();
    std::optional<engine::Vec2> pointToShootAt();
    std::string shortWait();
    Lines tap(engine::Vec2 point);
    Lines swipe();
    Lines fromOutside();
    std::string hostAnswer();

    engine::Random random;
    /// How often each button was tapped, so that the rare ones get their turn.
    std::map<std::string, int> taps;
};
