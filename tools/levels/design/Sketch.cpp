/*
 * Holds a board as a map from spots to pieces and answers questions about how its bubbles hang
 * together. The conversions between spots and cell numbers join it to the level format, in the
 * constructor and in toLevel. flood is the common tool: colour groups and loose bubbles are both
 * found by it, with different starts and conditions. The map sorts by row and then by x, and
 * several methods and callers rely on that order.
 */
#include "tools/levels/design/Sketch.h"

#include <algorithm>
#include <cstdlib>

using namespace levelformat;

namespace design {
namespace {

Spot spotOfCell(int cell) {
    const int row = cell / COLUMNS;
    return {row, 2 * (cell % COLUMNS) + rowShift(row) - WALL};
}

int cellOfSpot(Spot spot) {
    // Undoes spotOfCell: the integer division drops the half cell by which a row may be shifted.
    return spot.row * COLUMNS + (spot.x + WALL) / 2;
}

bool isAnchor(Spot spot, BubbleType type, Goal goal) {
    // With SaveBee the ceiling holds nothing, so everything has to hang from a bee or another
    // anchor.
    return type == BubbleType::Bee || type == BubbleType::Mow || (spot.row == 0 && goal != Goal::SaveBee) ||
           (type == BubbleType::NumberedFriend && goal != Goal::BeeAndAnimals);
}

} // namespace

int stepsBetween(Spot a, Spot b) {
    const int rows = std::abs(a.row - b.row);
    // A step to another row also moves one half cell sideways, so only the remaining distance
    // costs steps of two. From row 0, x 0 to row 2, x 6 that is 2 + (6 - 2) / 2 = 4.
    return rows + std::max(0, (std::abs(a.x - b.x) - rows) / 2);
}

Spots spotsOfRow(int row) {
    Spots spots;
    for (int x = rowShift(row) - WALL; x <= WALL; x += 2)
        spots.push_back({row, x});
    return spots;
}

Spots neighborsOf(Spot spot) {
    Spots neighbors;
    for (Spot step : STEPS) {
        if ((spot + step).isOnBoard())
            neighbors.push_back(spot + step);
    }
    return neighbors;
}

std::set<Spot> flood(const Spots& starts, const std::function<bool(Spot)>& isOpen) {
    std::set<Spot> reached(starts.begin(), starts.end());
    for (Spots pending = starts; !pending.empty();) {
        const Spot from = pending.back();
        pending.pop_back();
        for (Spot step : STEPS) {
            const Spot next = from + step;
            // The starts are taken without asking isOpen. It must refuse rows at some depth, since
            // the board has no lower end here. Inserting comes last, so that only open spots are
            // recorded, each once.
            if (next.isOnBoard() && isOpen(next) && reached.insert(next).second)
                pending.push_back(next);
        }
    }
    return reached;
}

Sketch::Sketch(const Level& level) {
    int cell = 0;
    for (const Piece& piece : drawPieces(level, [] { return 0; })) {
        if (!piece.isEmpty())
            put(spotOfCell(cell), piece);
        // Counts empty cells too, or the pieces after a gap would move.
        ++cell;
    }
}

Level Sketch::toLevel(Goal goal) const {
    Level level;
    level.goal = goal;
    level.cells.assign(static_cast<std::size_t>(rowCount()) * COLUMNS, EMPTY_CELL);
    for (const auto& [spot, piece] : pieces)
        level.cells[cellOfSpot(spot)] = level.cellFor(piece);
    return level;
}

Piece Sketch::at(Spot spot) const {
    const auto found = pieces.find(spot);
    return found == pieces.end() ? Piece{} : found->second;
}

void Sketch::put(Spot spot, const Piece& piece) {
    if (spot.isOnBoard())
        pieces[spot] = piece;
}

void Sketch::putPair(Spot spot, const Piece& piece) {
    put(spot, piece);
    put(spot.mirrored(), piece);
}

int Sketch::rowCount() const {
    // The last key has the lowest row on the board, so empty rows above it are counted as well.
    return pieces.empty() ? 0 : pieces.rbegin()->first.row + 1;
}

Spots Sketch::spots() const {
    Spots all;
    for (const auto& [spot, piece] : pieces)
        all.push_back(spot);
    return all;
}

Spots Sketch::spotsOf(BubbleType type) const {
    Spots found = spots();
    std::erase_if(found, [&](Spot spot) { return at(spot).type != type; });
    return found;
}

std::set<Spot> Sketch::groupAt(Spot spot) const {
    const BubbleColor color = at(spot).color;
    return flood({spot}, [&](Spot next) {
        const Piece piece = at(next);
        return matchesByColor(piece.type) && piece.color == color;
    });
}

std::vector<int> Sketch::groupSizes() const {
    std::vector<int> sizes;
    std::set<Spot> counted;
    for (const auto& [spot, piece] : pieces) {
        if (!matchesByColor(piece.type) || counted.contains(spot))
            continue;
        std::set<Spot> group = groupAt(spot);
        // The size has to be read before merge, which moves the spots out of the group.
        sizes.push_back(static_cast<int>(group.size()));
        counted.merge(group);
    }
    return sizes;
}

Spots Sketch::looseSpots(Goal goal) const {
    Spots anchors = spots();
    std::erase_if(anchors, [&](Spot spot) { return !isAnchor(spot, at(spot).type, goal); });
    // Whatever is connected to an anchor stays up; the rest is loose, still sorted from the top
    // down.
    const std::set<Spot> hanging = flood(anchors, [this](Spot spot) { return has(spot); });
    Spots loose = spots();
    std::erase_if(loose, [&](Spot spot) { return hanging.contains(spot); });
    return loose;
}

} // namespace design
