/*
 * Builds the tiers of a hanging board by crossing two choices: which cells a tier covers, and
 * which colour index each of them gets. fill draws a pattern and a first colour, then places the
 * covered cells below what the sketch already holds. The shapes and patterns see only the distance
 * from the middle, which makes every tier symmetrical. Tiers may end up apart from each other, so
 * hangLooseParts has to run after them to tie them to what is above.
 */
#include "tools/levels/design/Tiers.h"

#include <algorithm>
#include <cstdlib>

namespace design {
namespace {

/// A cell of a tier's right half; the left half is its mirror image.
struct Place {
    // Counted from the top of the tier, not of the board. Because tiers start on even rows, row
    // and x are both even or both odd, and the halves in inward and outward come out exact.
    int row;
    int x;
    int rows;

    int fromBottom() const { return rows - 1 - row; }
    int stepsTo(int centreRow, int centreX) const { return stepsBetween({row, x}, {centreRow, centreX}); }
    /// Numbers the lines of cells that run down towards the middle.
    int inward() const { return (x + row) / 2; }
    /// Numbers the lines of cells that run down towards the wall.
    int outward() const { return (x - row) / 2 + WALL; }
};

/// Rises from 0 to `height` and falls back, again and again.
int zigzag(int x, int height) {
    // For a height of 3, x = 0, 3, 6 and 9 give 0, 3, 0 and 3. It expects an x that is not
    // negative.
    return height - std::abs(x % (2 * height) - height);
}

bool isWithin(int value, int least, int most) {
    return value >= least && value <= most;
}

using Covers = bool (*)(Place);

// The caller chooses the height of a canopy, so shapes with a cut lower edge measure from the
// bottom. The arch, for example, opens up to x 4 in the last row, up to 2 in the row above and
// only at 0 in the next.
constexpr Covers CANOPIES[] = {
    [](Place) { return true; },
    [](Place p) { return p.x <= WALL - p.row; },                     // funnel
    [](Place p) { return p.x > 2 * (2 - p.fromBottom()); },          // arch
    [](Place p) { return p.fromBottom() >= zigzag(p.x, 3) - 1; },    // icicles
    [](Place p) { return p.fromBottom() >= std::abs(p.x - 5) - 2; }, // two drapes
    [](Place p) { return p.row < 2 || p.x <= 2 || p.x >= 7; },       // three piers
    [](Place p) { return p.row != 1 || !isWithin(p.x, 3, 5); },      // two windows
    [](Place p) { return p.x <= 6 + p.row; },                        // roof, open to bank shots
    [](Place p) { return p.x >= 3 - p.row; },                        // notch
    [](Place p) { return p.x <= 8; },                                // lanes along the walls
};

struct Outline {
    int rows;
    Covers covers;
};

// Here the height belongs to the shape: the wreath reaches 4 steps from row 4 and so needs rows 0
// to 8. A centre has to be a cell, with row and x both even or both odd. One off the middle shows
// twice, once on each side.
constexpr Outline OUTLINES[] = {
    {7, [](Place p) { return p.stepsTo(3, 1) <= 3; }},                                   // gem
    {9, [](Place p) { return isWithin(p.stepsTo(4, 0), 2, 4); }},                        // wreath
    {5, [](Place p) { return p.stepsTo(2, 6) <= 2; }},                                   // two lanterns
    {7, [](Place p) { return p.stepsTo(1, 7) <= 1 || p.stepsTo(4, 0) <= 2; }},           // chandelier
    {7, [](Place p) { return p.stepsTo(4, 6) <= 2 || p.stepsTo(1, 1) <= 1; }},           // cherries
    {8, [](Place p) { return p.x <= 8 - p.row; }},                                       // pennant
    {6, [](Place p) { return p.x <= 3 + p.row; }},                                       // pyramid
    {9, [](Place p) { return p.x <= 7 - std::abs(p.row - 4) * 3 / 2; }},                 // diamond
    {7, [](Place p) { return p.x <= 3 + 2 * std::abs(p.row - 3); }},                     // hourglass
    {6, [](Place p) { return isWithin(p.x + 2 * p.row, 6, 13); }},                       // garland
    {6, [](Place p) { return isWithin(p.x - 2 * p.row, -4, 4); }},                       // gable
    {6, [](Place p) { return p.row < 2 || isWithin(p.x, 5, 9); }},                       // gate
    {6, [](Place p) { return p.row < 2 || p.x <= 1 || isWithin(p.x, 6, 8); }},           // trident
    {7, [](Place p) { return p.x <= 1 || (p.row >= 4 && p.x <= 13 - p.row); }},          // anchor
    {6, [](Place p) { return p.x >= 3 + std::abs(p.row - 2); }},                         // cliffs
    {7, [](Place p) { return std::abs(p.row - 3) <= (p.x + 1) / 2 && p.x <= 9; }},       // bow
    {6, [](Place p) { return p.x <= 9 && p.stepsTo(2, 4) > 0 && p.stepsTo(5, 1) > 1; }}, // mask
    {5, [](Place p) { return isWithin(p.row - zigzag(p.x, 4) / 2, 0, 2); }},             // ribbon
    {7, [](Place p) { return p.x <= 8 && (p.row < 2 || p.row > 4 || p.x >= 5); }},       // frame
    {4, [](Place) { return true; }},                                                     // band
};

/// Gives the index of a colour.
using Pattern = int (*)(Place);

/// Patches around staggered centres that lie `rowGap` rows and `gap` half cells apart.
int scales(Place p, int rowGap, int gap) {
    int nearest = levelformat::MAX_ROWS;
    int color = 0;
    for (int line = 0; line * rowGap <= p.rows; ++line) {
        // Every second line of centres is shifted by half a gap.
        for (int x = line % 2 * gap / 2; x <= WALL; x += gap) {
            const int rows = p.row - line * rowGap;
            // Rows lie closer than their number suggests in half cells, hence the factor 3. It
            // makes all six neighbours equally far: 0 + 4 to the side, and 3 + 1 above or below.
            const int distance = 3 * rows * rows + (p.x - x) * (p.x - x);
            if (distance < nearest) {
                nearest = distance;
                // Centres side by side differ by 1, and those two lines apart by 4, before the
                // palette wraps the index.
                color = x / gap + 2 * line;
            }
        }
    }
    return color;
}

// An index may exceed the palette, since plain wraps it. Patterns with two terms double the
// second, so that a step along one axis changes the colour differently from a step along the
// other. A distance of at least 1 gives a centre the colour of its neighbours instead of leaving
// it single.
constexpr Pattern PATTERNS[] = {
    [](Place p) { return p.inward(); },
    [](Place p) { return p.outward(); },
    [](Place p) { return p.inward() / 2; },
    [](Place p) { return p.outward() / 2; },
    [](Place p) { return p.inward() / 2 + 2 * (p.outward() / 2); },
    [](Place p) { return (p.inward() + 1) / 2 + 2 * ((p.outward() + 1) / 3); },
    [](Place p) { return p.inward() / 2 + 2 * (p.row / 2); },
    [](Place p) { return p.outward() / 2 + 2 * (p.row / 3); },
    [](Place p) { return std::max(p.stepsTo(p.rows / 4 * 2, 0), 1); },
    [](Place p) { return std::max(p.stepsTo(2, 6), 1); },
    [](Place p) { return std::max(p.stepsTo(0, 0), 1); },
    [](Place p) { return std::max(p.stepsTo(0, WALL), 1); },
    [](Place p) { return (p.x + 2) / 4 + 2 * (p.row / 3); },
    [](Place p) { return (p.x + 1) / 3; },
    [](Place p) { return p.row + 2 * (p.x > 4); },
    [](Place p) { return p.row / 2 + 2 * (p.x > 3 + p.row / 2 % 2 * 2); },
    [](Place p) { return (p.row + zigzag(p.x, 5)) / 4 + 2 * (p.x > 5); },
    [](Place p) { return scales(p, 2, 6); },
    [](Place p) { return scales(p, 2, 8); },
    [](Place p) { return scales(p, 3, 6); },
};

void fill(Sketch& sketch, Outline outline, const Palette& palette, Stream& stream) {
    // Read once, before anything is placed, because the row count grows with each bubble. A sketch
    // of 5 rows continues at row 6, which leaves row 5 free for stems.
    const int top = nextTierRow(sketch);
    const Pattern pattern = stream.pick(PATTERNS);
    // Turns the palette, so that the same pattern does not always begin with the same colour.
    const int firstColor = stream.between(0, palette.size() - 1);
    for (int row = 0; row < outline.rows; ++row) {
        for (Spot spot : spotsOfRow(top + row)) {
            const Place place{row, std::abs(spot.x), outline.rows};
            if (outline.covers(place))
                sketch.put(spot, palette.plain(firstColor + pattern(place)));
        }
    }
}

} // namespace

void addCanopy(Sketch& sketch, int rows, const Palette& palette, Stream& stream) {
    fill(sketch, {rows, stream.pick(CANOPIES)}, palette, stream);
}

void addPatternedTier(Sketch& sketch, const Palette& palette, Stream& stream) {
    fill(sketch, stream.pick(OUTLINES), palette, stream);
}

void hangLooseParts(Sketch& sketch, const Palette& palette, Stream& stream) {
    const Piece stem = palette.plain(stream.between(0, palette.size() - 1));
    // Looks again after each pair, since one stem may tie up many bubbles. A stem that is still
    // loose becomes the new top, and the climb goes on until it meets something held or the
    // ceiling.
    for (Spots loose; !(loose = sketch.looseSpots(Goal::ClearBoard)).empty();) {
        const Spot top = loose.front(); // The leftmost of the highest row.
        // The sign changes from row to row, so a stem climbs in a narrow zigzag: from row 6, x -4
        // over row 5, x -3 to row 4, x -4.
        const int sideways = top.row % 2 == 0 ? 1 : -1;
        sketch.putPair({top.row - 1, top.x + sideways}, stem);
    }
}

} // namespace design
