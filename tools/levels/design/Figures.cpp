// Tiers that are pictures.

#include "tools/levels/design/Tiers.h"

#include <string_view>

namespace design {
namespace {

/// The left half of each row, from the wall to the middle, with a space after it. A digit is a colour of
/// the palette.
struct Figure {
    Theme theme;
    std::string_view rows;
};

constexpr Figure FIGURES[] = {
    {Theme::Valentine, "..00.. .010. .01100 .0122 ..0122 ..012 ...011 ...01 ....00 ....0"}, // heart
    {Theme::Valentine, ".0.0.. 0110. .010.2 .00.2 ..0.33 ...32 ....32 ....3"},              // three hearts
    {Theme::Valentine, "00...2 0110. 013302 .1102 ..0002 .3302 .311.2 .33.."},              // butterfly
    {Theme::Christmas, ".....2 ....2 ....00 ...10 ...003 ...00 ..1102 .0002 .33000 ....1"}, // tree
    {Theme::Christmas, "...11. ...11 ....22 ...22 ...000 ..333 ..2222 .1111 .....0 ....0"}, // bell
    {Theme::Christmas, "...22. ....2 .00012 .0012 .33332 .1102 .11102"},                    // parcel
    {Theme::Halloween, ".....2 ..002 .00000 .0330 003301 00001 .03000 .0333 ...000"},       // pumpkin
    {Theme::Halloween, "1...2. 11..2 101132 10112 101.12 1...1 .....1"},                    // bat
    {Theme::Halloween, "...333 ..333 ..3113 ..313 ..0002 .0022 .11000 .1.0."},              // ghost
    {Theme::None, "....00 ..110 ..1122 .0023 ..0022 ...11 ....11 .33.2 ..3332"},            // flower
    {Theme::None, "...000 .0110 .01002 00022 .11133 ....3 ....33 ...22"},                   // toadstool
    {Theme::None, "1..1.1 0.0.0 000000 22113 221133 .0000"},                                // crown
    {Theme::None, ".....0 ....0 .11122 .1123 ..2233 .0023 .00022 ....1 .....1"},            // star
    {Theme::None, "...012 ..012 ..0112 ..012 ...012 ...3. ....3. ....0 ....00"},            // balloon
    {Theme::None, "..0... ..000 ..1210 .1223 .01103 .0022 ..0022 ...3."},                   // owl
    {Theme::None, "00.... 0..1. .0.222 .0222 ..3311 .0331 .0.0.."},                         // crab
    {Theme::None, "...000 .0011 .01122 012.. 012... 33... 33...."},                         // rainbow
    {Theme::None, "...000 ..011 .00112 .2222 .3.1.0 3.1.0 .3.1.0 .3..."},                   // jellyfish
};

} // namespace

void addFigure(Sketch& sketch, const Plan& plan) {
    std::vector<Figure> figures(std::begin(FIGURES), std::end(FIGURES));
    if (plan.theme != Theme::None)
        std::erase_if(figures, [&](const Figure& each) { return each.theme != plan.theme; });
    const Figure figure = figures[plan.figure.value() % figures.size()];

    Spot spot{(sketch.rowCount() + 2) / 2 * 2, -WALL};
    for (const char mark : figure.rows) {
        if (mark == ' ') {
            spot = spotsOfRow(spot.row + 1).front();
            continue;
        }
        if (mark != '.')
            sketch.putPair(spot, plan.palette.plain(mark - '0'));
        spot.x += 2;
    }
}

} // namespace design
