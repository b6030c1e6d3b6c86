/*
 * Works out where the level buttons stand on each map image and, for the regular map, where the
 * avatars go beside them. A road is described by a few stretches; traceRoad turns a stretch into a
 * fine line of points, placeLevels spaces buttons evenly along it, and placeAnchors then looks for
 * free room around each button. The seasonal maps are plain lists of points. The results fill
 * constant tables when the program starts, and the getters read them with the index clamped.
 */
#include "state/LevelPositions.h"

#include "state/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

using namespace engine;

namespace {

// The middle of the road is half of this, 384, and bends are measured from there.
constexpr float MAP_WIDTH = 768;
/// How far successive bends of the road reach from the middle. The sides belong to the screen's buttons.
constexpr std::array BEND_REACH{216, 196, 222, 186, 210, 220, 192};
constexpr int SAMPLES_PER_SWEEP = 48;

/// A piece of road: it leaves `start`, where its first level stands, and crosses the map `sweeps` times on
/// its way to the start of the next piece.
struct Stretch {
    // Must match the point at which the stretch before it ends; regularRows ensures that by
    // passing the next start as the end.
    Vec2 start;
    int sweeps;
    /// It runs to the near side before it crosses.
    bool turnsOutFirst = false;
};

/// One stretch a world, but for the last world, which is on the second image.
constexpr std::array<Stretch, WORLD_COUNT - 1> FIRST_IMAGE_ROAD{{
    {{280, 66}, 5, true},
    {{162, WORLD_MAP_BOTTOM[1] - 16}, 4},
    {{180, WORLD_MAP_BOTTOM[2] + 130}, 4},
    {{165, WORLD_MAP_BOTTOM[3] + 100}, 4},
    {{185, WORLD_MAP_BOTTOM[4] + 100}, 4},
    {{170, WORLD_MAP_BOTTOM[5] + 100}, 4},
    {{180, WORLD_MAP_BOTTOM[6] + 100}, 8},
    {{170, WORLD_MAP_BOTTOM[7] + 100}, 12},
    {{185, WORLD_MAP_BOTTOM[8] + 100}, 14},
    {{170, WORLD_MAP_BOTTOM[9] + 100}, 6},
    {{190, WORLD_MAP_BOTTOM[10] + 100}, 10},
    {{170, WORLD_MAP_BOTTOM[11] + 100}, 24},
    {{180, WORLD_MAP_BOTTOM[12] + 100}, 26},
}};
// The three rows below are set by hand, anchors included. Their buttons are also the points where
// the traced road begins or ends, so a changed button moves the road with it.
constexpr LevelPosRow FIRST_LEVEL{{{280, 66}, {186, 53}, {345, 119}, {357, 39}}};
constexpr LevelPosRow FIRST_IMAGE_END{{{169, 41668}, {256, 41706}, {67, 41651}, {96, 41579}}};
constexpr LevelPosRow SECOND_IMAGE_START{{{541, 231}, {441, 181}, {626, 204}, {587, 279}}};
constexpr Stretch SECOND_IMAGE_ROAD{SECOND_IMAGE_START[0], 23};
constexpr Vec2 SECOND_IMAGE_END{220, 11000};

constexpr Vec2 VIP_FIRST_LEVELS[] = {{402, 284}, {300, 358}, {435, 380}, {537, 436}};
// Starts at the fifth VIP level, just after the ones listed above, and runs to the first of
// VIP_LAST_LEVELS.
constexpr Stretch VIP_ROAD{{528, 525}, 43};
constexpr Vec2 VIP_LAST_LEVELS[] = {{100, 14615}, {143, 14717}, {243, 14783}, {358, 14820}, {452, 14885}};

constexpr Vec2 HALLOWEEN_LEVELS[] = {
    {390, 205},  {250, 255},  {275, 365},  {415, 360},  {515, 425},  {360, 490},  {455, 575},  {430, 700},
    {280, 720},  {250, 830},  {390, 850},  {540, 855},  {595, 985},  {450, 1065}, {285, 1140}, {335, 1270},
    {470, 1375}, {355, 1505}, {155, 1600}, {220, 1720}, {210, 1845}, {385, 1860}, {480, 1940}, {340, 2020},
    {205, 2095}, {240, 2230}, {425, 2225}, {580, 2260}, {560, 2395}, {480, 2525}, {600, 2610}};
constexpr Vec2 XMAS_LEVELS[] = {{319, 214},  {461, 295},  {322, 364},  {185, 423},  {333, 482},  {267, 603},
                                {345, 723},  {506, 771},  {371, 855},  {206, 874},  {171, 1000}, {313, 1076},
                                {478, 1127}, {445, 1259}, {321, 1340}, {346, 1476}, {422, 1603}, {571, 1690},
                                {509, 1801}, {345, 1832}, {415, 1938}, {587, 1943}, {678, 2060}, {552, 2155},
                                {371, 2194}, {396, 2344}, {522, 2425}, {456, 2549}, {285, 2588}, {109, 2597}};
constexpr Vec2 VALENTINE_LEVELS[] = {
    {380, 315},  {258, 355},  {275, 450},  {415, 455},  {530, 525},  {380, 580},  {450, 675},  {430, 800},
    {280, 820},  {240, 930},  {390, 955},  {540, 970},  {575, 1085}, {450, 1170}, {235, 1240}, {285, 1370},
    {420, 1475}, {340, 1625}, {230, 1820}, {45, 1850},  {185, 1940}, {320, 2040}, {140, 2100}, {45, 2195},
    {125, 2315}, {280, 2295}, {425, 2325}, {380, 2495}, {360, 2640}, {550, 2665}};

/// The road as a fine line of points, easing from bend to bend.
std::vector<Vec2> traceRoad(const Stretch& stretch, Vec2 end) {
    // Every sweep climbs the same height. The first stretch goes from 66 to 1264 in 5 sweeps, so
    // each rises 239.6.
    const float rise = (end.y - stretch.start.y) / stretch.sweeps;
    std::vector<Vec2> line{stretch.start};
    for (int sweep = 1; sweep <= stretch.sweeps; ++sweep) {
        // A copy, because the points added below may move the vector's storage.
        const Vec2 from = line.back();
        // The reach is chosen by height on the map, not by the sweep's number, so that stretches
        // do not all begin with the same bend. At height 66 with a rise of 239.6 the index is 0,
        // giving 216; one sweep higher it is 1, giving 196.
        const int reach = BEND_REACH[static_cast<int>(from.y / rise) % BEND_REACH.size()];
        // Each sweep crosses to the other side, except a first one that turns out. From x 280 the
        // first stretch therefore goes left to 384 - 216 = 168, and then right to 384 + 196 = 580.
        const bool headsRight = (from.x < MAP_WIDTH / 2) != (sweep == 1 && stretch.turnsOutFirst);
        const float bendX = MAP_WIDTH / 2 + (headsRight ? reach : -reach);
        // The last sweep drops the bend and goes straight for the end point, so the next stretch
        // joins without a gap.
        const float toX = sweep == stretch.sweeps ? end.x : bendX;
        for (int sample = 1; sample <= SAMPLES_PER_SWEEP; ++sample) {
            const float share = static_cast<float>(sample) / SAMPLES_PER_SWEEP;
            // Height grows evenly while x follows half a cosine wave, slow at both bends and fast
            // between them: a quarter of the way up, x has covered only about 15 percent. That
            // rounds the bends.
            line.emplace_back(std::lerp(from.x, toX, (1 - std::cos(PI * share)) / 2), from.y + rise * share);
        }
    }
    return line;
}

/// Appends `count` levels at even steps along a stretch. The step after the last one arrives at `end`.
void placeLevels(std::vector<Vec2>& levels, const Stretch& stretch, Vec2 end, int count) {
    const std::vector<Vec2> line = traceRoad(stretch, end);
    std::vector<float> travelled{0};
    for (std::size_t index = 1; index < line.size(); ++index)
        travelled.push_back(travelled.back() + getDistance(line[index - 1], line[index]));

    for (int level = 0; level < count; ++level) {
        // Dividing by count, not count - 1, leaves the end free for the next stretch's first
        // level. Four levels on a road of length 1000 stand at 0, 250, 500 and 750.
        const float distance = travelled.back() * level / count;
        // The first point strictly beyond the distance. Since travelled starts at 0 and the
        // distance stays below the full length, there is a point on either side, and the two lie
        // apart, so the division below is never by zero.
        const std::size_t next = std::ranges::upper_bound(travelled, distance) - travelled.begin();
        const float share = (distance - travelled[next - 1]) / (travelled[next] - travelled[next - 1]);
        const Vec2 point = line[next - 1] + (line[next] - line[next - 1]) * share;
        levels.emplace_back(std::round(point.x), std::round(point.y));
    }
}

/// The point beside `button` that is farthest from everything in `taken` and from the edges of the map.
Vec2 roomiestAnchor(Vec2 button, const std::vector<Vec2>& taken) {
    constexpr int DIRECTION_COUNT = 16;
    constexpr float ANCHOR_DISTANCE = 92;
    constexpr float SIDE_MARGIN = 70;
    // Any lower, and a balloon would hide the number that hangs under the button.
    constexpr float LOWEST = -40;
    Vec2 best;
    // A spot beyond a margin has negative room, and one at -1 or less is refused. If no direction
    // qualifies, best stays as it was constructed.
    float bestRoom = -1;
    for (int direction = 0; direction < DIRECTION_COUNT; ++direction) {
        const Vec2 anchor = getDistPoint(button, 2 * PI * direction / DIRECTION_COUNT, ANCHOR_DISTANCE);
        // The top edge is not measured, only the two sides and the bottom. An anchor at x 76 has
        // just 6 of room on the left, however empty its surroundings.
        float room = std::min({anchor.x - SIDE_MARGIN, MAP_WIDTH - SIDE_MARGIN - anchor.x, anchor.y});
        for (const Vec2 other : taken)
            room = std::min(room, getDistance(anchor, other));
        // Strictly greater, so the earlier direction wins a tie.
        if (room > bestRoom && anchor.y - button.y > LOWEST) {
            bestRoom = room;
            best = anchor;
        }
    }
    return {std::round(best.x), std::round(best.y)};
}

void placeAnchors(std::span<LevelPosRow> rows) {
    constexpr int NEIGHBOUR_REACH = 3;
    const int count = static_cast<int>(rows.size());
    for (int level = 0; level < count; ++level) {
        std::vector<Vec2> taken;
        for (int other = std::max(level - NEIGHBOUR_REACH, 0);
             other <= level + NEIGHBOUR_REACH && other < count; ++other) {
            // The level's own button is left out: it is equally far from every candidate and would
            // only cap their room.
            if (other != level)
                taken.push_back(rows[other][0]);
        }
        // Each anchor found joins taken before the next is sought, which keeps the three apart.
        // Anchors of neighbouring levels are not considered, only their buttons.
        for (Vec2& anchor : std::span(rows[level]).subspan(1))
            anchor = taken.emplace_back(roomiestAnchor(rows[level][0], taken));
    }
}

template <std::size_t Count>
std::array<LevelPosRow, Count> rowsOf(std::span<const Vec2> buttons) {
    // Fills the button alone; the other three entries keep their default. `buttons` must hold at
    // least Count points.
    std::array<LevelPosRow, Count> rows;
    for (std::size_t level = 0; level < Count; ++level)
        rows[level][0] = buttons[level];
    return rows;
}

std::array<LevelPosRow, REGULAR_LEVEL_COUNT> regularRows() {
    std::vector<Vec2> buttons;
    const int lastOnFirstImage = WORLD_COUNT - 2;
    for (int world = 0; world < lastOnFirstImage; ++world)
        placeLevels(buttons, FIRST_IMAGE_ROAD[world], FIRST_IMAGE_ROAD[world + 1].start, WORLDS_LEVEL[world]);
    // One level fewer is spread out, and the last is put on the end point itself, because no
    // further stretch on this image would start there. The second image ends the same way.
    placeLevels(buttons, FIRST_IMAGE_ROAD.back(), FIRST_IMAGE_END[0], WORLDS_LEVEL[lastOnFirstImage] - 1);
    buttons.push_back(FIRST_IMAGE_END[0]);
    placeLevels(buttons, SECOND_IMAGE_ROAD, SECOND_IMAGE_END, WORLDS_LEVEL.back() - 1);
    buttons.push_back(SECOND_IMAGE_END);

    auto rows = rowsOf<REGULAR_LEVEL_COUNT>(buttons);
    placeAnchors(rows);
    // After placeAnchors, which would otherwise overwrite these anchors with computed ones.
    rows.front() = FIRST_LEVEL;
    rows[RGL_MAP_LEVELS[0] - 1] = FIRST_IMAGE_END;
    rows[RGL_MAP_LEVELS[0]] = SECOND_IMAGE_START;
    return rows;
}

std::array<LevelPosRow, VIP_WORLDS_LEVEL> vipRows() {
    std::vector<Vec2> buttons(std::begin(VIP_FIRST_LEVELS), std::end(VIP_FIRST_LEVELS));
    // Whatever the two lists leave of VIP_WORLDS_LEVEL is spread along the road, so the total
    // stays right when a list changes.
    placeLevels(buttons, VIP_ROAD, VIP_LAST_LEVELS[0],
                VIP_WORLDS_LEVEL - std::size(VIP_FIRST_LEVELS) - std::size(VIP_LAST_LEVELS));
    buttons.insert(buttons.end(), std::begin(VIP_LAST_LEVELS), std::end(VIP_LAST_LEVELS));
    return rowsOf<VIP_WORLDS_LEVEL>(buttons);
}

Vec2 buttonOf(std::span<const LevelPosRow> rows, int index) {
    return rows[std::clamp(index, 0, static_cast<int>(rows.size()) - 1)][0];
}

} // namespace

// Computed during static initialisation, so a static initialiser in another source file must not
// rely on it.
const std::array<LevelPosRow, REGULAR_LEVEL_COUNT> LEVEL_POS = regularRows();
const std::array<LevelPosRow, VIP_WORLDS_LEVEL> VIP_LEVEL_POS = vipRows();
const std::array<LevelPosRow, HALLOWEEN_WORLDS_LEVEL> HALLOWEEN_LEVEL_POS =
    rowsOf<HALLOWEEN_WORLDS_LEVEL>(HALLOWEEN_LEVELS);
const std::array<LevelPosRow, XMAS_WORLDS_LEVEL> XMAS_LEVEL_POS = rowsOf<XMAS_WORLDS_LEVEL>(XMAS_LEVELS);
const std::array<LevelPosRow, VALENTINE_WORLDS_LEVEL> VALENTINE_LEVEL_POS =
    rowsOf<VALENTINE_WORLDS_LEVEL>(VALENTINE_LEVELS);

Vec2 getLevelPos(int index) {
    return buttonOf(LEVEL_POS, index);
}

Vec2 getVipLevelPos(int index) {
    return buttonOf(VIP_LEVEL_POS, index);
}

Vec2 getHalloweenLevelPos(int index) {
    return buttonOf(HALLOWEEN_LEVEL_POS, index);
}

Vec2 getXmasLevelPos(int index) {
    return buttonOf(XMAS_LEVEL_POS, index);
}

Vec2 getValentineLevelPos(int index) {
    return buttonOf(VALENTINE_LEVEL_POS, index);
}
