/*
 * Tests free functions that need no game state: formatting and splitting of texts, drawing an
 * index by weight, and plane geometry. Several geometry functions return whether a point was found
 * and hand the point itself back through their last argument.
 */
#include "state/GameState.h"
#include "state/PlaneGeometry.h"

#include <climits>
#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

TEST(Texts, ShowDurationsAndNumbers) {
    // Hours beyond two digits show as zeros in getTimeStr, whereas getTimeMinSec lets minutes run
    // on: 3725 seconds are 62:05. In getTimeHourMin 7200 seconds come out with a minute of 1, not
    // 0.
    const std::pair<std::string, const char*> cases[] = {
        {getTimeStr(3661), "01:01:01"},
        {getTimeStr(100 * ONEHOUR), "00:00:00"},
        {getDayTimeStr(ONEDAY - 1), "23:59:59"},
        {getDayTimeStr(ONEDAY + 3661), "1d 01:01:01"},
        {getTimeHourMin(7200), "02:01"},
        {getTimeHourMin(7320), "02:02"},
        {getTimeMinSec(3725), "62:05"},
        {getTimeStrForQuestNewIn(59), "New In : 00h 00m 59s"},
        {getDotDigit(0), "0"},
        {getDotDigit(999), "999"},
        {getDotDigit(1000000), "1,000,000"},
        {getDotDigit(-123456), "-123,456"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(Texts, SplitDropsEmptyPiecesAndNumbersSaturate) {
    EXPECT_THAT(splitString("|1||2|", "|"), ElementsAre("1", "2"));
    // The separator is matched as a whole, so the bare comma in "b,c" does not split.
    EXPECT_THAT(splitString("a, b,c", ", "), ElementsAre("a", "b,c"));
    EXPECT_THAT(splitString("", "|"), ElementsAre());
    EXPECT_EQ(textToInt(" -12.9x"), -12);
    // A number too large for an int stops at INT_MAX instead of overflowing.
    EXPECT_EQ(textToInt("99999999999999999999999"), INT_MAX);
}

TEST(RandomDraw, FollowsTheWeights) {
    const std::vector<int> weights{1, 0, 3, 0};
    std::array<int, 4> drawn{};
    for (int draw = 0; draw < 4000; ++draw)
        ++drawn.at(drawByWeight(weights, std::identity()));
    // Weight 1 out of 4 should win about 1000 of 4000 draws, and the tolerance is over three
    // standard deviations.
    EXPECT_NEAR(drawn[0], 1000, 100);
    EXPECT_EQ(drawn[1] + drawn[3], 0);
    // With no weight above 0 the draw still gives a valid index, but an empty list gives -1.
    EXPECT_EQ(drawByWeight(std::vector{0, 0}, std::identity()), 1);
    EXPECT_EQ(drawByWeight(std::vector<int>(), std::identity()), -1);

    // Weights whose sum no int holds, and one that no int holds.
    std::array<int, 3> drawnOfHuge{};
    for (int draw = 0; draw < 4000; ++draw)
        ++drawnOfHuge.at(drawByWeight(std::vector<float>{2.2e9f, 0, 1e12f}, std::identity()));
    // In true proportion 2.2e9 against 1e12 would win about 9 of 4000 draws. Over 1000 each shows
    // that huge weights are limited to a similar size.
    EXPECT_GT(drawnOfHuge[0], 1000);
    EXPECT_EQ(drawnOfHuge[1], 0);
    EXPECT_GT(drawnOfHuge[2], 1000);
}

TEST(PlaneGeometry, ALineMeetsACircleOnTheSideItComesFrom) {
    const Vec2 centre{100, 200};
    // The radius is 5 and the lines pass 3 or 4 from the centre, so the crossings are whole
    // numbers: at y 203 they are x 96 and 104. The two given points lie close together, so the
    // line must be extended, and the crossing nearer to where it starts is wanted.
    const struct {
        Vec2 from, to, crossing;
    } cases[] = {
        {{0, 203}, {1, 203}, {96, 203}},   {{300, 203}, {299, 203}, {104, 203}},
        {{103, 0}, {103, 1}, {103, 196}},  {{130, 240}, {127, 236}, {103, 204}},
        {{87, 186}, {88, 187}, {97, 196}},
    };
    for (const auto& [from, to, crossing] : cases) {
        Vec2 found;
        ASSERT_TRUE(getAcrossPoint(centre, 5, from, to, found));
        EXPECT_LT(getDistance(found, crossing), 1e-3f) << from.x;
    }
    Vec2 untouched{7, 7};
    // At a distance of 6 the line misses the circle, and the output must keep its value.
    EXPECT_FALSE(getAcrossPoint(centre, 5, {0, 206}, {1, 206}, untouched));
    EXPECT_FALSE(getAcrossPoint(centre, 5, {106, 0}, {106, 1}, untouched));
    EXPECT_EQ(untouched, Vec2(7, 7));
}

TEST(PlaneGeometry, MeasuresProjectsCrossesAndRotates) {
    // The result is the squared distance: 3 away gives 9.
    EXPECT_FLOAT_EQ(getDistFromLine2({3, 7}, {0, 0}, {0, 10}), 9);
    EXPECT_FLOAT_EQ(getDistFromLine2({3, 7}, {0, 2}, {5, 2}), 25);
    EXPECT_FLOAT_EQ(getDistFromLine2({0, 0}, {0, 1}, {1, 2}), 0.5f);

    Vec2 point;
    EXPECT_TRUE(getProjectPointOntoLine({0, 0}, {10, 0}, {10, 4}, point));
    // The foot of the perpendicular lies past the end at x 10, so the answer is false, yet the
    // point is still written.
    EXPECT_FALSE(getProjectPointOntoLine({0, 0}, {10, 0}, {12, 4}, point));
    EXPECT_EQ(point, Vec2(12, 0));

    Line line;
    getLineEquationFromTwoPoints({1, 3}, {2, 5}, line);
    // The line is y = 2x + 1, held as slope and intercept. An equal slope never crosses, while y =
    // -x + 10 meets it at (3, 7).
    EXPECT_FALSE(getCrossPointFromTwoLines(line, {2, 9}, point));
    EXPECT_TRUE(getCrossPointFromTwoLines(line, {-1, 10}, point));
    EXPECT_EQ(point, Vec2(3, 7));

    // The first argument is the centre. A quarter turn takes the offset (1, 0) to (0, -1), which
    // is clockwise when y points up.
    rotateAroundBy({1, 1}, 90, {2, 1}, point);
    EXPECT_LT(getDistance(point, {1, 0}), 1e-5f);
}
