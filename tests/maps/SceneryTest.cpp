/*
 * Checks the road laid through a map's levels and the props scattered beside it. levelsOn gathers
 * the level points of one map image, layRoad turns them into a chain of pieces, and scatterProps
 * takes that chain as ground to keep clear of. The road is tried on the images of five map modes,
 * the props on one strip of the Halloween map.
 */
#include "maps/MapConfig.h"
#include "maps/PropScatter.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float MAP_WIDTH = 768;

std::vector<Vec2> levelsOn(const MapConfig& map, const MapImage& image) {
    std::vector<Vec2> levels;
    // The positions run through the whole map, and the image names its own share by first level
    // and count. The front of a row is the point of the level itself.
    for (const LevelPosRow& row : map.positions.subspan(image.firstLevel, image.levelCount))
        levels.push_back(row.front());
    return levels;
}

TEST(Road, RunsUnbrokenFromEdgeToEdgeThroughEveryLevelOfEveryMap) {
    for (const MapMode mode :
         {MapMode::Regular, MapMode::Vip, MapMode::Halloween, MapMode::Xmas, MapMode::Valentine}) {
        for (const MapImage& image : mapConfigOf(mode).images) {
            SCOPED_TRACE(image.layoutFile);
            const std::vector<Vec2> levels = levelsOn(mapConfigOf(mode), image);
            const std::vector<RoadPiece> road = layRoad(levels, {MAP_WIDTH, image.height});

            // The first and last centres must lie outside the image, so that the road crosses both
            // edges.
            EXPECT_LT(road.front().center.y, 0);
            EXPECT_GT(road.back().center.y, image.height);
            auto nextLevel = levels.begin();
            for (std::size_t i = 1; i < road.size(); ++i) {
                // Neighbours overlap if their centres are closer than half their joint length:
                // pieces 40 and 60 long must be less than 50 apart.
                ASSERT_LT(road[i].center.distance(road[i - 1].center),
                          (road[i].length + road[i - 1].length) / 2);
                // Moves on by one level at a time, so the road has to meet them in order. A level
                // that is missed holds back those after it, and the count below falls short.
                if (nextLevel != levels.end() && road[i].center.distance(*nextLevel) < road[i].length)
                    ++nextLevel;
            }
            EXPECT_EQ(nextLevel - levels.begin(), image.levelCount);
        }
    }
}

TEST(Props, StayOnTheirLandAndClearOfTheRoadAndEachOther) {
    const MapConfig& map = mapConfigOf(MapMode::Halloween);
    const std::vector<RoadPiece> road = layRoad(levelsOn(map, map.images[0]), {MAP_WIDTH, 2700});
    const Size kinds[] = {{40, 40}, {220, 180}, {110, 150}};
    const Rect land{0, 500, MAP_WIDTH, 2000};

    const std::vector<ScatteredProp> props = scatterProps(kinds, land, road, 1);

    // Makes sure that all three sizes were placed; with no props the loop below would check
    // nothing.
    for (std::size_t kind = 0; kind < std::size(kinds); ++kind)
        EXPECT_GT(std::ranges::count(props, kind, &ScatteredProp::kind), 0);
    for (const ScatteredProp& prop : props) {
        const Rect& area = prop.area;
        EXPECT_TRUE(area.minY() >= land.minY() && area.maxY() <= land.maxY());
        // Half a road width is added on all four sides, so a road centre outside this area leaves
        // room for the road's own half.
        const Rect withVerge{area.x - ROAD_WIDTH / 2, area.y - ROAD_WIDTH / 2, area.width + ROAD_WIDTH,
                             area.height + ROAD_WIDTH};
        EXPECT_TRUE(
            std::ranges::none_of(road, [&](auto& piece) { return withVerge.contains(piece.center); }));
        // A prop intersects itself, so a count of 1 means that it overlaps no other.
        EXPECT_EQ(std::ranges::count_if(props, [&](auto& other) { return other.area.intersects(area); }), 1);
    }
}

} // namespace
