#pragma once

#include <array>
#include <cstdint>

namespace levelformat {

/// What a bubble is. The numbers are those of level files and of picture names.
enum class BubbleType : std::uint8_t {
    None = 0,
    Plain = 1,
    Candy = 2,
    Dynamite = 3,
    Magnet = 4,
    Ice = 5,
    Stone = 6,
    Zombie = 7,
    Friend = 8,
    Mow = 9, ///< The centre when it has a colour, else one of the six parts around it.
    Bee = 10,
    Nuke = 11,
    Rainbow = 12,
    Repellent = 13,
    Fireball = 14,
    Laser = 15,
    Mirror = 16,
    Spike = 17,
    NumberedFriend = 18,
    ReverseMagnet = 19,
    RandomColor = 20,
};

enum class BubbleColor : std::uint8_t { None, Purple, Blue, Green, Yellow, Orange, Red, Any };

/// What a plain bubble may carry. The codes from FirstBoost to LastBoost are the nine boost icons.
enum class Bonus : std::uint8_t {
    None = 0,
    Coin = 21,
    Life = 22,
    FirstBoost = 23,
    LastBoost = 31,
    ExtraShots = 32,
};

enum class Goal : std::uint8_t { FreeAnimals, ClearBoard, DefeatMows, SaveBee, BeeAndAnimals, MowsAndBee };

inline constexpr int BOOST_ICON_COUNT = 9;
inline constexpr int MAX_BEES = 10;

/// The colours that a shot can have.
inline constexpr std::array<BubbleColor, 6> PLAY_COLORS = {BubbleColor::Purple, BubbleColor::Blue,
                                                           BubbleColor::Green,  BubbleColor::Yellow,
                                                           BubbleColor::Orange, BubbleColor::Red};

constexpr int toInt(BubbleType type) {
    return static_cast<int>(type);
}

constexpr int toInt(BubbleColor color) {
    return static_cast<int>(color);
}

constexpr int toInt(Bonus bonus) {
    return static_cast<int>(bonus);
}

constexpr bool isPlayColor(BubbleColor color) {
    return color != BubbleColor::None && color < BubbleColor::Any;
}

constexpr bool isFriend(BubbleType type) {
    return type == BubbleType::Friend || type == BubbleType::NumberedFriend;
}

/// Whether bubbles of this kind join the group of a shot of their colour.
constexpr bool matchesByColor(BubbleType type) {
    return type == BubbleType::Plain || type == BubbleType::Zombie || type == BubbleType::RandomColor ||
           isFriend(type);
}

constexpr bool isBoostIcon(Bonus bonus) {
    return bonus >= Bonus::FirstBoost && bonus <= Bonus::LastBoost;
}

/// The boost, 1 to 9, that an icon stands for.
constexpr int boostOfIcon(Bonus icon) {
    return toInt(icon) - toInt(Bonus::FirstBoost) + 1;
}

constexpr Bonus iconOfBoost(int boost) {
    return static_cast<Bonus>(toInt(Bonus::FirstBoost) + boost - 1);
}

} // namespace levelformat
