#pragma once

#include "levelformat/Level.h"

#include <map>
#include <set>

namespace design {

using levelformat::Bonus;
using levelformat::BubbleColor;
using levelformat::BubbleType;
using levelformat::Goal;
using levelformat::Level;
using levelformat::Piece;

/// The x of the outermost cells.
inline constexpr int WALL = levelformat::COLUMNS - 1;

/// A cell as a designer sees it: `x` counts half cells from the middle of the board, so that it is even in
/// even rows and odd in odd ones, and mirroring is a change of sign.
struct Spot {
    int row = 0;
    int x = 0;

    Spot mirrored() const { return {row, -x}; }
    bool isOnBoard() const { return row >= 0 && x >= -WALL && x <= WALL; }
    Spot operator+(Spot step) const { return {row + step.row, x + step.x}; }
    Spot operator*(int times) const { return {row * times, x * times}; }
    auto operator<=>(const Spot&) const = default; // NOLINT(modernize-use-nullptr): a false alarm
};

using Spots = std::vector<Spot>;

/// The steps to the six neighbours, clockwise from the right.
inline constexpr std::array<Spot, 6> STEPS = {{{0, 2}, {1, 1}, {1, -1}, {0, -2}, {-1, -1}, {-1, 1}}};

int stepsBetween(Spot a, Spot b);
Spots spotsOfRow(int row);
Spots neighborsOf(Spot spot);
/// All that can be reached from `starts` over spots that `isOpen` lets through, the starts included.
std::set<Spot> flood(const Spots& starts, const std::function<bool(Spot)>& isOpen);

/// The colours of a level, repeated without end.
struct Palette {
    std::vector<BubbleColor> colors;

    int size() const { return static_cast<int>(colors.size()); }
    Piece plain(int index) const { return {BubbleType::Plain, colors[(index % size() + size()) % size()]}; }
};

/// A board while it is being designed or examined.
class Sketch {
public:
    Sketch() = default;
    /// Takes the first option of every slot.
    explicit Sketch(const Level& level);

    Level toLevel(Goal goal) const;

    /// An empty piece where there is none.
    Piece at(Spot spot) const;
    bool has(Spot spot) const { return pieces.contains(spot); }
    /// Does nothing off the board.
    void put(Spot spot, const Piece& piece);
    void putPair(Spot spot, const Piece& piece);

    int rowCount() const;
    /// From the top down.
    Spots spots() const;
    Spots spotsOf(BubbleType type) const;
    /// The bubbles that would pop together with this one.
    std::set<Spot> groupAt(Spot spot) const;
    /// The size of every colour group.
    std::vector<int> groupSizes() const;
    /// The bubbles that would fall at once.
    Spots looseSpots(Goal goal) const;

private:
    std::map<Spot, Piece> pieces;
};

} // namespace design
