#pragma once

#include "tools/levels/design/Sketch.h"
#include "tools/levels/design/Stream.h"

#include <optional>

namespace design {

enum class Theme { None, Halloween, Christmas, Valentine };

/// The regular level, counted from 1, that first holds a kind. It is the level of its tutorial, if it has
/// one.
struct Debut {
    BubbleType type;
    int level;
};

inline constexpr Debut DEBUTS[] = {
    {BubbleType::Bee, 4},
    {BubbleType::Friend, 11},
    {BubbleType::Ice, 17},
    {BubbleType::Mow, 21},
    {BubbleType::Stone, 26},
    {BubbleType::Mirror, 44},
    {BubbleType::Zombie, 50},
    {BubbleType::Candy, 59},
    {BubbleType::Magnet, 74},
    {BubbleType::Dynamite, 90},
    {BubbleType::NumberedFriend, 129},
    {BubbleType::Spike, 134},
    {BubbleType::ReverseMagnet, 140},
    {BubbleType::Laser, 185},
    {BubbleType::RandomColor, 225},
};

/// What a generated level is to be, before any bubble is placed.
struct Plan {
    Goal goal = Goal::ClearBoard;
    Theme theme = Theme::None;
    Palette palette;
    /// Which figure hangs at the bottom, if any: figures of the theme are counted round and round.
    std::optional<int> figure;
    /// The length of a play, as countPops measures it.
    int pops = 0;
    /// The special kinds to use.
    std::vector<BubbleType> kinds;
    /// Each goes on one bubble.
    std::vector<Bonus> bonuses;

    bool uses(BubbleType type) const;
};

Plan planLevel(int levelId, Stream& stream);

bool hasBee(Goal goal);
bool hasAnimals(Goal goal);
bool hasMows(Goal goal);

} // namespace design
