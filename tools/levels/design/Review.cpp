/*
 * Judges a finished board without playing it. findFlaw runs its checks one after another and
 * returns the first reason that applies, or nothing if the board passes them all. Most checks
 * flood the sketch from some set of spots and look at what was or was not reached. fingerprint and
 * estimateShots are independent of these checks and read only the sketch.
 */
#include "tools/levels/design/Review.h"

#include "tools/levels/design/Plan.h"

#include <algorithm>

using namespace levelformat;

namespace design {
namespace {

/// No shot of the launcher's own removes these.
bool isBarrier(BubbleType type) {
    using enum BubbleType;
    return type == Stone || type == Mirror || type == Magnet || type == ReverseMagnet || type == Spike ||
           type == Laser;
}

bool holds(const Sketch& sketch, BubbleType type) {
    return !sketch.spotsOf(type).empty();
}

/// A board that is to be cleared may also hold a bee, whose wheel has to be cleared with the rest.
bool suitsGoal(const Sketch& sketch, Goal goal) {
    // Bees and mows have to match the goal, but animals are only required, not forbidden: a board
    // to be cleared may hold some.
    const bool holdsAnimals = holds(sketch, BubbleType::Friend) || holds(sketch, BubbleType::NumberedFriend);
    const bool holdsBee = holds(sketch, BubbleType::Bee);
    return (holdsBee == hasBee(goal) || (holdsBee && goal == Goal::ClearBoard)) &&
           holds(sketch, BubbleType::Mow) == hasMows(goal) && (holdsAnimals || !hasAnimals(goal));
}

/// What touches the ceiling or a bee never falls, so it has to pop.
bool hasLastingBarrier(const Sketch& sketch) {
    // Empty spots and repeated neighbours may be in this list; they do no harm, since at gives an
    // empty piece for a spot without a bubble.
    Spots held = spotsOfRow(0);
    for (Spot bee : sketch.spotsOf(BubbleType::Bee))
        std::ranges::copy(neighborsOf(bee), std::back_inserter(held));
    return std::ranges::any_of(held, [&](Spot spot) {
        return isBarrier(sketch.at(spot).type) || sketch.at(spot).type == BubbleType::Ice;
    });
}

bool hasWalledInBubble(const Sketch& sketch) {
    const int floor = sketch.rowCount();
    // Floods upwards from the empty row below the board, through gaps and through bubbles that are
    // no barrier. The row test keeps the flood finite, because isOnBoard sets no lower end to the
    // rows.
    const std::set<Spot> reached = flood(
        spotsOfRow(floor), [&](Spot spot) { return spot.row < floor && !isBarrier(sketch.at(spot).type); });
    return std::ranges::any_of(sketch.spots(), [&](Spot spot) {
        return !isBarrier(sketch.at(spot).type) && !reached.contains(spot);
    });
}

bool hasBubbleInBeam(const Sketch& sketch) {
    for (Spot laser : sketch.spotsOf(BubbleType::Laser)) {
        for (Spot spot : spotsOfRow(laser.row)) {
            if (sketch.has(spot) && sketch.at(spot).type != BubbleType::Laser)
                return true;
        }
    }
    return false;
}

bool hasWheelOnCeiling(const Sketch& sketch) {
    const std::set<Spot> wheel =
        flood(sketch.spotsOf(BubbleType::Bee), [&](Spot s) { return sketch.has(s); });
    // The set is sorted by row first, so its first spot is the highest one connected to a bee.
    // Without a bee the set is empty.
    return !wheel.empty() && wheel.begin()->row == 0;
}

std::string describe(const Sketch& sketch, bool isMirrored) {
    std::string text;
    std::map<BubbleColor, char> letters;
    for (int row = 0; row < sketch.rowCount(); ++row) {
        for (Spot spot : spotsOfRow(row)) {
            const Piece piece = sketch.at(isMirrored ? spot.mirrored() : spot);
            text += static_cast<char>('A' + toInt(piece.type));
            // Colours get letters in the order of their first appearance: red, blue, red and
            // green, yellow, green both read a, b, a. A colour seen before keeps its letter, as
            // emplace leaves existing entries alone.
            text += letters.emplace(piece.color, static_cast<char>('a' + letters.size())).first->second;
        }
    }
    return text;
}

} // namespace

std::optional<std::string> findFlaw(const Sketch& sketch, Goal goal) {
    if (!suitsGoal(sketch, goal))
        return "its animals, bees and mows do not suit its goal";
    if (!sketch.looseSpots(goal).empty())
        return "a bubble hangs from nothing";
    if (hasLastingBarrier(sketch))
        return "a bubble that cannot pop touches the ceiling or a bee";
    if (hasWalledInBubble(sketch))
        return "a bubble is walled in";
    if (hasBubbleInBeam(sketch))
        return "a bubble lies in a laser's beam";
    if (hasWheelOnCeiling(sketch))
        return "a bee's wheel touches the ceiling";
    return std::nullopt;
}

std::string fingerprint(const Sketch& sketch) {
    // Mirroring a board merely swaps the two texts, so the smaller one is the same for both.
    return std::min(describe(sketch, false), describe(sketch, true));
}

int estimateShots(const Sketch& sketch) {
    constexpr int SPARE_SHOTS = 20;
    // Allows one shot for each colour group: 14 groups give 34 shots.
    return static_cast<int>(sketch.groupSizes().size()) + SPARE_SHOTS;
}

} // namespace design
