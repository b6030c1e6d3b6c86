#pragma once

#include "levelformat/Level.h"

// The words that the board shares with level files.

using levelformat::Bonus;
using levelformat::BubbleColor;
using levelformat::BubbleType;
using levelformat::Piece;
using levelformat::PLAY_COLORS;

/// A number for each colour.
class PerColor {
public:
    int& operator[](BubbleColor color) { return numbers.at(toInt(color)); }
    int operator[](BubbleColor color) const { return numbers.at(toInt(color)); }

private:
    std::array<int, toInt(BubbleColor::Any) + 1> numbers{};
};
