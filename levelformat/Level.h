#pragma once

#include "levelformat/Cells.h"
#include "levelformat/Kinds.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace levelformat {

/// Thrown for a level that cannot be read or played. The message says why.
class LevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The contents of one cell.
struct Piece {
    BubbleType type = BubbleType::None;
    BubbleColor color = BubbleColor::None;
    Bonus bonus = Bonus::None;
    /// A numbered friend's number, a spike's seconds big, or the extra shots of a bonus; 0 for the default.
    std::uint8_t param1 = 0;
    /// A spike's seconds small; 0 for the default.
    std::uint8_t param2 = 0;

    bool isEmpty() const { return type == BubbleType::None; }
    bool isMowCenter() const { return type == BubbleType::Mow && color != BubbleColor::None; }
    bool isMowPart() const { return type == BubbleType::Mow && color == BubbleColor::None; }
    bool operator==(const Piece&) const = default;
};

/// One option of a slot, with its chance.
struct BubblePr {
    Piece piece;
    std::uint8_t percent = 100;

    bool operator==(const BubblePr&) const = default;
};

/// A choice made once per play: every cell that refers to the slot gets the same one of its options.
using Slot = std::vector<BubblePr>;

/// Bubbles that a boss battle asks for.
struct Target {
    BubbleType type = BubbleType::Plain;
    BubbleColor color = BubbleColor::Any;
    std::uint8_t needed = 0;

    bool operator==(const Target&) const = default;
};

inline constexpr int EMPTY_CELL = -1;
inline constexpr int MOW_PART_CELL = -2;
inline constexpr int MAX_ROWS = 400;

/// A level as it is stored, before its slots are drawn.
struct Level {
    Goal goal = Goal::ClearBoard;
    std::vector<Slot> slots;
    /// By cell number: an index into `slots`, EMPTY_CELL or MOW_PART_CELL.
    std::vector<int> cells;
    std::vector<Target> targets;

    /// The value for `cells` that always gives this piece. Adds a slot unless one serves already.
    int cellFor(const Piece& piece);

    bool operator==(const Level&) const = default;
};

/// The option of a slot that a roll from 0 to 100 picks; a plain purple bubble if the chances fall short.
Piece pickOption(const Slot& slot, int roll);

/// The pieces of one play, by cell number. `roll` is asked for a number from 0 to 100 once per slot.
/// Throws LevelError for a board without bubbles, with too many bees or with an incomplete mow.
std::vector<Piece> drawPieces(const Level& level, const std::function<int()>& roll);

} // namespace levelformat
