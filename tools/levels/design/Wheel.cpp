/*
 * Builds a wheel of rings around a bee and turns spots around a hub. addWheel walks each ring cell
 * by cell, describes the cell by its ring, side and step, and lets one outline and two patterns,
 * drawn once for the whole wheel, decide on its presence and colour. Only then does it convert the
 * cell to a spot.
 */
#include "tools/levels/design/Wheel.h"

#include <algorithm>

namespace design {
namespace {

constexpr int SIDES = 6;

/// A cell of a wheel: `step` cells on from a corner of its ring.
struct Place {
    // Rings count from 1, and each side has `ring` cells, so that step runs from 0, the corner, to
    // ring - 1.
    int ring;
    int side;
    int step;
    int radius;

    int fromCorner() const { return std::min(step, ring - step); }
    // A cell halfway belongs to the corner it started from: in ring 4, step 2 stays with its side
    // and step 3 goes to the next.
    int nearestCorner() const { return (side + (2 * step > ring)) % SIDES; }
    bool isRim() const { return ring == radius; }
};

// Tests for `ring < 3` leave the two inner rings whole, so those shapes show only on wheels of
// radius 3 or more.
constexpr bool (*OUTLINES[])(Place) = {
    [](Place) { return true; },
    [](Place p) { return !p.isRim() || p.step != 0; },                    // round
    [](Place p) { return !p.isRim() || p.fromCorner() == p.ring / 2; },   // star
    [](Place p) { return !p.isRim() || p.step == 0; },                    // studded
    [](Place p) { return !p.isRim() || p.step < 2; },                     // saw
    [](Place p) { return p.ring < 3 || p.step < 2; },                     // pinwheel
    [](Place p) { return p.ring != p.radius - 1 || p.step == 0; },        // rim on spokes
    [](Place p) { return p.ring != 2 || p.step == 0; },                   // hollow
    [](Place p) { return p.ring < 3 || p.step != 0; },                    // six petals
    [](Place p) { return p.ring < 3 || p.side % 2 == 0 || p.step == 0; }, // three blades
    [](Place p) { return p.ring < 3 || p.fromCorner() <= p.ring - 3; },   // snowflake
    [](Place p) { return !p.isRim() || p.side % 2 == 0; },                // three shields
};

/// Each gives the index of a colour, one for the inner rings and another for the outer ones.
constexpr int (*PATTERNS[])(Place) = {
    [](Place p) { return p.side % 3; },
    [](Place p) { return p.side % 2; },
    [](Place p) { return p.nearestCorner() % 3; },
    [](Place p) { return p.side / 2 + p.ring; },
    [](Place p) { return p.side % 2 + 2 * p.ring; },
    [](Place p) { return (p.side + p.ring) % 3; },
    [](Place p) { return p.side % 3 + 2 * p.ring; },
    [](Place p) { return p.step == 0 ? 0 : 1 + p.side % 2; },
    [](Place p) { return p.step == 0 ? 0 : 1 + p.side % 3; },
    [](Place p) { return p.step < 2 ? p.side % 2 : 2; },
    [](Place p) { return p.nearestCorner() % 2 + 2 * p.ring; },
};

} // namespace

void addWheel(Sketch& sketch, int row, int radius, const Palette& palette, Stream& stream) {
    const auto covers = stream.pick(OUTLINES);
    const auto inner = stream.pick(PATTERNS);
    const auto outer = stream.pick(PATTERNS);
    const int innerRings = stream.between(1, 2);
    const int outerShift = stream.between(1, 3);
    const int handedness = stream.chance(50) ? 1 : -1;

    sketch.put({row, 0}, {BubbleType::Bee});
    for (int ring = 1; ring <= radius; ++ring) {
        for (int index = 0; index < SIDES * ring; ++index) {
            // Ring 2 has 12 cells; index 5 is side 2, step 1.
            const Place place{ring, index / ring, index % ring, radius};
            if (!covers(place))
                continue;
            // Goes out to the corner, then along the side, whose direction is two places further
            // in STEPS. For ring 2, side 0, step 1 that is (0, 4) + (1, -1) = (1, 3).
            const Spot offset = STEPS[place.side] * ring + STEPS[(place.side + 2) % SIDES] * place.step;
            const int color = ring <= innerRings ? inner(place) : outer(place) + outerShift;
            // A negative handedness mirrors the wheel, which shows in lopsided shapes such as the
            // saw. Cells beyond the board are dropped by put.
            sketch.put({row + offset.row, handedness * offset.x}, palette.plain(color));
        }
    }
}

Spot turned(Spot spot, Spot hub, int sixths) {
    Spot offset = spot + hub * -1;
    // Each pass turns clockwise by one sixth: (0, 2) becomes (1, 1), then (1, -1). Both halves are
    // exact as long as spot and hub are cells.
    for (int turn = 0; turn < sixths; ++turn)
        offset = {(offset.x + offset.row) / 2, (offset.x - 3 * offset.row) / 2};
    return hub + offset;
}

} // namespace design
