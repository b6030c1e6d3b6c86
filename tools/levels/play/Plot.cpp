/*
 * Builds an SVG bar chart by joining strings: four strips, one below another, each with a
 * percentage scale and one or more panels of bars. The panel list decides which ids are drawn and
 * where, and an id outside all panels is left out. The scales are added before the bars, so that
 * bars cover the grid lines. In SVG y grows downwards, so heights are subtracted from a strip's
 * baseline.
 */
#include "tools/levels/play/Plot.h"

#include "engine/core/Format.h"
#include "services/LevelCatalogue.h"

using engine::format;

namespace {

// Sizes from here on are in pixels, unless they count levels. The width comes to 50 + 300 * 4 + 20
// = 1270.
constexpr int LEVELS_PER_STRIP = 300;
constexpr int BAR_PITCH = 4;
constexpr int LEFT = 50;
constexpr int WIDTH = LEFT + LEVELS_PER_STRIP * BAR_PITCH + 20;
constexpr int HEADING_HEIGHT = 30;
constexpr int STRIP_PITCH = 175;
constexpr int FULL_BAR = 120;
constexpr int LEVELS_PER_TICK = 25;

/// A run of levels, and where it is drawn: in which strip, and how many bars from the left.
struct Panel {
    const char* title;
    catalogue::IdRange ids;
    int strip;
    // Counted in bars, not pixels: 185 puts the left edge at 50 + 185 * 4 = 790.
    int offset;
};

// Panels that share a strip must not overlap: each offset has to leave room for the bars of the
// panel before it. The regular map is too long for one strip and is split after 300 levels.
constexpr Panel PANELS[] = {
    {"Regular map", {0, LEVELS_PER_STRIP}, 0, 0},
    {"Regular map, continued", {LEVELS_PER_STRIP, catalogue::REGULAR.count - LEVELS_PER_STRIP}, 1, 0},
    {"VIP map", catalogue::VIP, 2, 0},
    {"Halloween", catalogue::HALLOWEEN, 2, 185},
    {"Christmas", catalogue::CHRISTMAS, 2, 221},
    {"Valentine", catalogue::VALENTINE, 2, 256},
    {"Bosses", catalogue::BOSS, 2, 291},
    {"Huts: bronze, silver and gold", catalogue::HUT, 3, 0},
};
// Must be one more than the highest strip number in the panels, as it sets the height of the
// picture and the number of scales.
constexpr int STRIP_COUNT = 4;

// The y of the foot of the bars. Strip 0 has it at 30 + 175 - 25 = 180, so a full bar reaches up
// to 60. The 25 pixels below hold the level numbers.
int baselineOf(int strip) {
    return HEADING_HEIGHT + (strip + 1) * STRIP_PITCH - 25;
}

std::string text(int x, int y, const char* anchor, const std::string& words) {
    return format("<text x='%d' y='%d' text-anchor='%s'>%s</text>\n", x, y, anchor, words);
}

std::string box(int x, int y, int width, int height, const char* color) {
    return format("<rect x='%d' y='%d' width='%d' height='%d' fill='%s'/>\n", x, y, width, height, color);
}

std::string drawScale(int strip) {
    std::string svg;
    for (int percent = 0; percent <= 100; percent += 25) {
        // For 50 percent in strip 0 this is 180 - 120 * 50 / 100 = 120.
        const int y = baselineOf(strip) - FULL_BAR * percent / 100;
        svg += box(LEFT, y, LEVELS_PER_STRIP * BAR_PITCH, 1, "#ccc");
        svg += text(LEFT - 6, y + 4, "end", format("%d%%", percent));
    }
    return svg;
}

std::string drawPanel(const Panel& panel, const Table& table) {
    const int baseline = baselineOf(panel.strip);
    const int left = LEFT + panel.offset * BAR_PITCH;
    std::string svg = text(left, baseline - FULL_BAR - 8, "start", panel.title);
    for (const auto& [id, row] : table) {
        if (!panel.ids.contains(id))
            continue;
        const int x = left + (id - panel.ids.first) * BAR_PITCH;
        // Each win adds 120 / 20 = 6 pixels, so the integer division loses nothing: 15 wins make a
        // bar of 90.
        const int height = FULL_BAR * row.wins / SEED_COUNT;
        // One pixel less than the pitch leaves a gap between neighbours.
        svg += box(x, baseline - height, BAR_PITCH - 1, height, row.isHard ? "#d9480f" : "#74b3e8");
        // Counted from 1 at the start of the map, not of the panel, so that the continued regular
        // map goes on from 301.
        const int number = id - catalogue::rangeOf(id).value().first + 1;
        if (number % LEVELS_PER_TICK == 0)
            svg += text(x, baseline + 15, "middle", std::to_string(number));
    }
    return svg;
}

} // namespace

std::string plotWinRates(const Table& table) {
    const int height = HEADING_HEIGHT + STRIP_COUNT * STRIP_PITCH;
    std::string svg = format("<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d' "
                             "font-family='sans-serif' font-size='13'>\n",
                             WIDTH, height);
    svg += box(0, 0, WIDTH, height, "white");
    svg +=
        text(WIDTH / 2, 20, "middle",
             format("The autoplayer's win rate over %d seeds, by level. Hard levels are red.", SEED_COUNT));
    for (int strip = 0; strip < STRIP_COUNT; ++strip)
        svg += drawScale(strip);
    for (const Panel& panel : PANELS)
        svg += drawPanel(panel, table);
    return svg + "</svg>\n";
}
