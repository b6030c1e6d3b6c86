/*
 * Checks where a shot goes before any bubble moves, then how the played board follows that path.
 * The first tests build a bare field by hand and step a shot through it with getNextPoint, one
 * segment at a time, or run it whole with previewPath and traceShot. The BoardTest cases below
 * play levels from text and compare what the board did with the same geometry, through events,
 * shot counts and the landing place. Angles are degrees in the tables and radians in the calls,
 * with 90 straight up and larger angles to the left.
 */
#include "game/board/BoardActions.h"
#include "tests/board/BoardTest.h"

namespace {

using namespace engine;

constexpr Vec2 START{384, 95};

// A field with no bubbles or magnets, to which a test adds just what it needs. The centre of a
// bubble 67 wide can go no nearer to a side than half its width, so with the left edge at 15 the
// walls for centres stand at 48.5 and 718.5, the numbers used as starts at a wall below.
FlightField emptyField() {
    FlightField field;
    field.grid = {67, 58, 15, 1200};
    field.floor = 100;
    field.magnetRange = 1365;
    return field;
}

TEST(FlightPath, MirrorsAtWallsAndStopsShortOfTheFirstBubble) {
    FlightField field = emptyField();
    // At 45 degrees a shot climbs as far as it goes sideways. From x 384 it meets the wall at
    // 718.5 after 334.5 and is back at x 384 after twice that climb, which is where the first
    // bubble stands.
    const float toWall = field.grid.rightWall() - START.x;
    // Both bubbles lie on the returning line, the second one farther along, so a path that ran
    // through the first would end at the wrong one.
    field.solids = {{START.x, START.y + 2 * toWall}, {START.x - 100, START.y + 2 * toWall + 100}};
    const std::vector<Vec2> path = previewPath(field, START, toRadians(45));
    ASSERT_EQ(path.size(), 2u);
    EXPECT_NEAR(path[0].distance(START + Vec2(toWall, toWall)), 0, 0.01f);
    EXPECT_NEAR(path[1].distance(field.solids[0]), 0.8f * 67, 0.01f);
    EXPECT_LT(path[1].y, field.solids[0].y);
}

// An attracting magnet 100 to the right bends a vertical shot to 45 degrees, and its mirror image
// to 135. One 30 to the side leaves the shot straight, as does one 140 away. A reverse magnet
// turns the shot 45 degrees off the line towards it: 77.4 + 45 = 122.4.
TEST(FlightPath, MagnetsTurnAShotOnceAndOnlyWithinTheirReach) {
    struct Case {
        bool reverse;
        float beside;
        float expectedDegrees;
    };
    const Case cases[] = {{false, 30, 90},    {false, 100, 45},   {false, -100, 135}, {false, 140, 90},
                          {true, 30, 122.4f}, {true, -30, 57.6f}, {true, 140, 90}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.beside);
        FlightField field = emptyField();
        (each.reverse ? field.reverseMagnets : field.magnets) = {{START.x + each.beside, 600}};
        Flight flight = getNextPoint(field, {START, PI / 2});
        EXPECT_NEAR(toDegrees(flight.angle), each.expectedDegrees, 0.1f);

        // The new magnet stands 200 ahead and 80 to the left of the new heading, a place from
        // which it could turn a fresh shot. A shot that has turned once must pass it.
        field.magnets = {flight.point + Vec2(200, 80).rotated(flight.angle)};
        if (flight.goesOn()) {
            EXPECT_NE(getNextPoint(field, flight).end, SegmentEnd::MagnetTurn);
        }
    }
}

// An attracting magnet turns the shot as far short of it as it lies to the side. In the falling
// case that is 300 - 100 = 200 along the heading, which gives x 418.73, but the height is raised
// to 5 above the start, 1205. The new heading is then taken from that raised point to the magnet,
// -104.32. A reverse magnet acts 134, two bubble widths, before it: 400 - 134 = 266.
TEST(FlightPath, AMagnetsTurnPointIsRaisedAboveTheStartOfItsSegmentAndKeptBetweenTheWalls) {
    struct Case {
        const char* what;
        Vec2 from;
        float degrees;
        bool reverse;
        float along, beside; ///< The magnet's place from `from`, beside on the left of the heading.
        std::optional<Vec2> turnPoint;
        float expectedDegrees;
    };
    const Case cases[] = {
        {"falling", {384, 1200}, -80, false, 300, -100, Vec2{418.73f, 1205}, -104.32f},
        {"behind a start at the ceiling", {384, 1200}, -90, false, 40, 120, Vec2{384, 1205}, -20.56f},
        {"behind a start at the wall", {48.5f, 600}, -60, false, 40, 120, Vec2{48.5f, 669.28f}, -19.52f},
        {"pushed away", {718.5f, 600}, 175, true, 400, -20, Vec2{453.51f, 623.18f}, 211.51f},
        {"across the half turn", {718.5f, 600}, 175, true, 400, 20, std::nullopt, 5},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        FlightField field = emptyField();
        const Vec2 heading = Vec2(1, 0).rotated(toRadians(each.degrees));
        const Vec2 magnet = each.from + heading * each.along + Vec2(-heading.y, heading.x) * each.beside;
        (each.reverse ? field.reverseMagnets : field.magnets) = {magnet};
        const Flight flight = getNextPoint(field, {each.from, toRadians(each.degrees)});
        // A case without a turn point must reach the left wall unturned, where 175 degrees is
        // mirrored to 5.
        ASSERT_EQ(flight.end == SegmentEnd::MagnetTurn, each.turnPoint.has_value());
        if (each.turnPoint) {
            EXPECT_NEAR(flight.point.distance(*each.turnPoint), 0, 0.05f);
        }
        EXPECT_NEAR(toDegrees(flight.angle), each.expectedDegrees, 0.05f);
    }
}

// The shot comes off the ceiling at -100, drifts into the left wall and must leave it at -80. The
// equal direction 280 would fail here, and the last step off the floor turns -80 into 80.
TEST(FlightPath, AWallKeepsAFallingShotsAngleNegative) {
    FlightField field = emptyField();
    field.ceilingBounces = true;
    Flight flight(START, toRadians(100));
    for (const float expected : {-100, -80, 80})
        EXPECT_NEAR(toDegrees((flight = getNextPoint(field, flight)).angle), expected, 0.01f);
}

// Between floor and ceiling lie 1100, so at 18 degrees a crossing runs about 3385 sideways, five
// times the 670 between the walls. Twelve crossings thus meet far more than twenty walls, and the
// shot lasts that long because the wall run starts again at each ceiling or floor.
TEST(FlightPath, AShotThatMeetsNothingIsGivenUpOnlyAfterTwelveCrossingsOrTwentyWallsInARow) {
    struct Case {
        float degrees;
        int flatHits;
        int wallRun;
    };
    // The flattest aims on either side make five wall bounces a crossing; a level flight only walls.
    const Case cases[] = {{18, 12, 0}, {90, 12, 0}, {162, 12, 0}, {0, 0, 20}};
    FlightField field = emptyField();
    field.ceilingBounces = true;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.degrees);
        const Flight flight = traceShot(field, {START.x, 600}, toRadians(each.degrees));
        EXPECT_EQ(flight.end, SegmentEnd::Spent);
        EXPECT_EQ(flight.flatHits, each.flatHits);
        EXPECT_EQ(flight.wallRun, each.wallRun);
    }
}

TEST(Grid, SnapsInsideTheWallsAndPastTakenCells) {
    const Grid grid = emptyField().grid;
    // The point lies 5 below the centre of row 1, so once {1, 9} is taken the row below is nearer
    // than the row above, and {2, 10} is the place expected.
    const Vec2 atWall{grid.rightWall(), grid.centreOf({1, 0}).y - 5};
    EXPECT_EQ(grid.snap(atWall, {}), grid.centreOf({1, 9}));
    const Vec2 taken[] = {grid.centreOf({1, 9})};
    EXPECT_EQ(grid.snap(atWall, taken), grid.centreOf({2, 10}));
    // Not into the cell below either, once that is taken too.
    const Vec2 bothTaken[] = {grid.centreOf({1, 9}), grid.centreOf({2, 10})};
    const Vec2 snapped = grid.snap(atWall, bothTaken);
    EXPECT_NE(snapped, bothTaken[0]);
    EXPECT_NE(snapped, bothTaken[1]);
}

// The limits are symmetric about the vertical: 17 and 163 degrees are refused without an event or
// a spent shot, while 18 and 162 are both taken.
TEST_F(BoardTest, OnlySteepShotsAreAimedAndFired) {
    play("b");
    fire("r", 17);
    fire("r", 163);
    EXPECT_EQ(count(GameEvent::LookDirection), 0);
    EXPECT_EQ(board->remainShots, 20);
    fire("r", 18);
    fire("g", 162);
    EXPECT_THAT(events[GameEvent::LookDirection], testing::ElementsAre(6, 0));
    EXPECT_EQ(board->remainShots, 18);
}

TEST_F(BoardTest, LiftingTheFingerFiresAlongTheLastAimWhereverItLifts) {
    play("b");
    load(levelformat::parsePiece("r"));
    Director::instance().touchDown(aimPoint(60));
    Director::instance().touchUp(aimPoint(120));
    waitUntilStill();
    // Aiming at 60 degrees sends the shot to the right and 120 to the left, so landing right of
    // the launcher shows that lifting the finger did not aim again.
    EXPECT_GT(board->landingPos.x, launcher().x);
}

TEST_F(BoardTest, AShotThatWouldBounceForEverIsSpentAndCanLoseTheLevel) {
    play("goal bee | . | . B r", 1);
    fire("g", 90);
    EXPECT_EQ(picture(), ". | . B r");
    EXPECT_EQ(count(GameEvent::ShotResolved), 1);
    expectEnd(GameEvent::Lost);
}

TEST_F(BoardTest, AShotThatLandsAfterManyBouncesOffTheCeilingAndTheFloorIsKept) {
    play("goal bee | . | . | . | . | . . . . g B g");
    constexpr float DEGREES = 39.5f;
    const Flight flight = traceShot(board->getFlightField(), board->getStartPos(), toRadians(DEGREES));
    // One more hit on the ceiling or floor would spend the shot at twelve. These two checks stop
    // the test if a change of geometry moves the aim away from that limit.
    ASSERT_EQ(flight.flatHits, 11);
    ASSERT_EQ(flight.segments, 34);
    // The landing is worked out before firing, since the shot itself becomes part of the board
    // that findLanding searches.
    const Vec2 landing = board->findLanding(flight.point).position;

    fire("r", DEGREES);
    EXPECT_EQ(board->landingPos, landing);
    EXPECT_EQ(board->getBubbles().size(), 4u);
    EXPECT_EQ(board->remainShots, 19);
}

TEST_F(BoardTest, ScrollsWithTheLowestBubbleAndAimsTrueWhenScrolled) {
    std::string tower = "b . . . . g";
    for (int row = 1; row <= 20; ++row)
        tower += row < 16 ? " | . . . . . g" : " | . . . . . r";
    play(tower);
    const auto heightOnScreen = [this](int row) { return centreOf({row, 5}).y - board->getLayerDiff(); };
    EXPECT_NEAR(heightOnScreen(20), 100 + SC_BUBBLES_DIST, 1);
    EXPECT_FALSE(board->checkForCameraScreen());

    board->startCameraScreen();
    // The layer's offset is negative while scrolled, and the camera covers 200 units a second, so
    // this waits just long enough to arrive at the top.
    wait(-board->getLayerDiff() / 200);
    EXPECT_NEAR(board->getLayerDiff(), 0, 2);
    waitUntilStill();

    // The red shot joins the five reds of rows 16 to 20, so row 15 becomes the lowest and the
    // layer scrolls to it. The green one then clears the rest of the tower, and the layer is back
    // at 0.
    shoot("r", {21, 5});
    EXPECT_NEAR(heightOnScreen(15), 100 + SC_BUBBLES_DIST, 1);
    shoot("g", {16, 5});
    EXPECT_EQ(board->getLayerDiff(), 0);
    EXPECT_TRUE(board->checkForCameraScreen());

    // Saving a bee, the bee is followed, with more room for its wheel to turn.
    play("goal bee | " + tower.substr(0, tower.size() - 1) + "B");
    EXPECT_NEAR(heightOnScreen(20), 100 + SC_BUBBLES_DIST + 200, 1);
}

// A quarter turn clockwise takes {10, 0} to {0, -10}. The second shake starts while the first has
// 0.3 seconds to run, so it must not take the shaken position as its place of rest.
TEST_F(BoardTest, OrbitsGoClockwiseAndOverlappingShakesEndWhereTheyBegan) {
    play("b");
    Node* node = board->addChild(make<Node>());
    node->setPosition({10, 0});
    node->runAction(RotateAroundAction::create(0.5f, 90, {}, false));
    wait(1);
    node->runAction(ShakeAction::actionWithDuration(0.5f, 5));
    wait(0.2f);
    node->runAction(ShakeAction::actionWithDuration(0.5f, 5));
    wait(1);
    EXPECT_NEAR(node->getPosition().distance({0, -10}), 0, 0.01f);
}

} // namespace
