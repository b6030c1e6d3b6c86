#pragma once

#include "game/board/BubbleKinds.h"

#include <map>
#include <string>

/// How many bubbles of each kind, colour and bonus have left the board in one way.
class BubbleCounts {
public:
    void add(const Piece& piece);
    /// Takes back an `add`.
    void remove(const Piece& piece);

    /// Those without a bonus. For plain bubbles, the colours None and Any stand for all six.
    int count(BubbleType type, BubbleColor color) const;
    int total() const;
    /// A line for each key, and the total.
    std::string report() const;

private:
    static int getKey(const Piece& piece);

    std::map<int, int> counts;
};
