/*
 * Turns a stored level into the pieces of one play, and finds or adds slots for fixed pieces.
 * drawPieces settles each slot by one roll, copies the results to the cells that refer to them and
 * only then checks the board, because a slot may draw a bee or a mow centre.
 */
#include "levelformat/Level.h"

#include <algorithm>
#include <string>

namespace levelformat {
namespace {

/// Every centre needs six parts of its own, and every part a centre.
void checkMows(const std::vector<Piece>& pieces) {
    const int cellCount = static_cast<int>(pieces.size());
    std::vector<bool> claimed(pieces.size());
    for (int cell = 0; cell < cellCount; ++cell) {
        if (!pieces[cell].isMowCenter())
            continue;
        for (Direction direction : DIRECTIONS) {
            // A centre in cell 12 needs cells 1, 2, 13, 24, 23 and 11. The division rounds down,
            // so a partial last row counts as off the board.
            const int part = getEdgeIndex(cell, direction, cellCount / COLUMNS);
            if (part < 0 || !pieces[part].isMowPart() || claimed[part])
                throw LevelError("the mow in cell " + std::to_string(cell) + " is incomplete");
            claimed[part] = true;
        }
    }
    for (int cell = 0; cell < cellCount; ++cell) {
        if (pieces[cell].isMowPart() && !claimed[cell])
            throw LevelError("the mow part in cell " + std::to_string(cell) + " has no centre");
    }
}

void checkPlayable(const std::vector<Piece>& pieces) {
    // Also true of a level without any cells.
    if (std::all_of(pieces.begin(), pieces.end(), std::mem_fn(&Piece::isEmpty)))
        throw LevelError("the level has no bubble");
    const auto isBee = [](const Piece& piece) { return piece.type == BubbleType::Bee; };
    if (std::count_if(pieces.begin(), pieces.end(), isBee) > MAX_BEES)
        throw LevelError("the level has more than " + std::to_string(MAX_BEES) + " bees");
    checkMows(pieces);
}

} // namespace

int Level::cellFor(const Piece& piece) {
    if (piece.isEmpty())
        return EMPTY_CELL;
    if (piece.isMowPart())
        return MOW_PART_CELL;
    const Slot certain = {BubblePr{piece}};
    auto slot = std::find(slots.begin(), slots.end(), certain);
    // Inserting may move the slots, so the iterator is taken anew. The new slot goes last, which
    // keeps the indexes already in `cells` valid.
    if (slot == slots.end())
        slot = slots.insert(slot, certain);
    return static_cast<int>(slot - slots.begin());
}

Piece pickOption(const Slot& slot, int roll) {
    int sum = 0;
    for (const BubblePr& option : slot) {
        // A running total: with options of 30 and 70, rolls 0 to 30 pick the first and 31 to 100
        // the second.
        sum += option.percent;
        if (sum >= roll)
            return option.piece;
    }
    return {BubbleType::Plain, BubbleColor::Purple};
}

std::vector<Piece> drawPieces(const Level& level, const std::function<int()>& roll) {
    std::vector<Piece> drawn;
    drawn.reserve(level.slots.size());
    for (const Slot& slot : level.slots)
        drawn.push_back(pickOption(slot, roll()));

    std::vector<Piece> pieces;
    pieces.reserve(level.cells.size());
    for (int cell : level.cells) {
        if (cell == EMPTY_CELL)
            pieces.push_back({});
        else if (cell == MOW_PART_CELL)
            pieces.push_back({BubbleType::Mow});
        else
            pieces.push_back(drawn.at(cell));
    }
    checkPlayable(pieces);
    return pieces;
}

} // namespace levelformat
