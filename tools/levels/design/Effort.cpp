/*
 * Turns a board into a graph of colour groups and plays it greedily. The graph is built once and
 * stays fixed; only a Standing, indexed like the groups, changes from pop to pop. Each turn tries
 * the groups within reach, works out what would still hang after each, and keeps the best result
 * until no pop changes anything.
 */
#include "tools/levels/design/Effort.h"

#include <algorithm>
#include <utility>

namespace design {
namespace {

/// The screen shows about this many rows, and nobody aims beyond them.
constexpr int ROWS_IN_VIEW = 10;

struct Group {
    int size = 0;
    // The largest row number, as rows count downwards from the ceiling.
    int lowestRow = 0;
    bool isAnchored = false;
    // Describes the full board only; what later pops uncover is worked out from the neighbours.
    bool isExposed = false;
    // A group of several bubbles lists itself too, which does no harm, as a group is held only
    // once.
    std::set<int> neighbors;
};

using Groups = std::vector<Group>;
/// By group: whether it is still on the board.
using Standing = std::vector<char>;

// Every bubble gets its group index before neighbours are linked, since a neighbour may belong to
// a group found later.
Groups findGroups(const Sketch& sketch) {
    Groups groups;
    std::map<Spot, int> groupOf;
    for (Spot spot : sketch.spotsOf(BubbleType::Plain)) {
        if (groupOf.contains(spot))
            continue;
        for (Spot member : sketch.groupAt(spot))
            groupOf[member] = static_cast<int>(groups.size());
        groups.emplace_back();
    }

    const int floor = sketch.rowCount();
    // Spreads up from the empty row under the board, so a hole closed in by bubbles does not count
    // as air.
    const std::set<Spot> air =
        flood(spotsOfRow(floor), [&](Spot at) { return at.row < floor && !sketch.has(at); });
    for (const auto& [spot, index] : groupOf) {
        Group& group = groups[index];
        ++group.size;
        // Plain assignment is enough because the map yields spots from top to bottom.
        group.lowestRow = spot.row;
        group.isAnchored |= spot.row == 0;
        for (Spot next : neighborsOf(spot)) {
            if (const auto other = groupOf.find(next); other != groupOf.end())
                group.neighbors.insert(other->second);
            else if (sketch.has(next))
                group.isAnchored = true; // By a bee.
            else
                group.isExposed |= air.contains(next);
        }
    }
    return groups;
}

// Spreads from the anchored groups through their neighbours and leaves out the popped one. If A
// holds B and B alone holds C, popping B drops C as well.
Standing afterPop(const Groups& groups, const Standing& before, int popped) {
    Standing after(groups.size());
    std::vector<int> held;
    const auto hold = [&](int index) {
        if (before[index] && index != popped && !std::exchange(after[index], true))
            held.push_back(index);
    };
    for (int index = 0; index < std::ssize(groups); ++index) {
        if (groups[index].isAnchored)
            hold(index);
    }
    // Goes by index because hold appends to the list, which may move its elements.
    for (std::size_t next = 0; next < held.size(); ++next) { // NOLINT(modernize-loop-convert): it grows
        for (int neighbor : groups[held[next]].neighbors)
            hold(neighbor);
    }
    return after;
}

int bubblesLeft(const Groups& groups, const Standing& standing) {
    int bubbles = 0;
    for (int index = 0; index < std::ssize(groups); ++index)
        bubbles += standing[index] ? groups[index].size : 0;
    return bubbles;
}

Standing afterBestPop(const Groups& groups, const Standing& standing) {
    int lowestRow = 0;
    for (int index = 0; index < std::ssize(groups); ++index)
        lowestRow = std::max(lowestRow, standing[index] ? groups[index].lowestRow : 0);

    Standing best = standing;
    for (int index = 0; index < std::ssize(groups); ++index) {
        const Group& group = groups[index];
        // A neighbour that is gone has left an opening, so the air need not be flooded again.
        const bool isUncovered =
            std::ranges::any_of(group.neighbors, [&](int next) { return !standing[next]; });
        // With the lowest standing group at row 14, groups ending at row 4 or above are out of
        // reach.
        if (!standing[index] || group.lowestRow <= lowestRow - ROWS_IN_VIEW ||
            !(group.isExposed || isUncovered))
            continue;
        const Standing after = afterPop(groups, standing, index);
        // On a tie the first group found wins.
        if (bubblesLeft(groups, after) < bubblesLeft(groups, best))
            best = after;
    }
    return best;
}

} // namespace

int countPops(const Sketch& sketch) {
    const Groups groups = findGroups(sketch);
    Standing standing(groups.size(), true);
    // Ends because every pop removes at least one bubble; the last, fruitless try is not counted.
    for (int pops = 0;; ++pops) {
        const Standing after = afterBestPop(groups, standing);
        if (after == standing)
            return pops;
        standing = after;
    }
}

} // namespace design
