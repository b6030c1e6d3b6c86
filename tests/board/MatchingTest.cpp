/*
 * Checks what one shot pops, drops, scores and collects. Most cases are rows of a table run by a
 * single parameterized test, which compares the board's picture and score after the shot. The
 * tests after it cover what needs several shots or other state, such as the multiplier, zombies,
 * bonuses, the fireball and the pin.
 */
#include "tests/board/BoardTest.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// One shot and its result. The score is the sum of the popped points times a factor for the size
// of the group: 1 for three, 1.25 for four, 1.5 for five, 2.2 for seven and 2.6 for nine. Pieces
// worth nothing still count, as in SleeperOnlyLosesOne, where the sleeper makes the fourth.
// Dropped bubbles score double outside the factor, and a special shot that pops nothing else earns
// 100 * 5.
struct ShotCase {
    const char* name;
    const char* before;
    const char* shot;
    GridPlace into;
    const char* after;
    float score;
};

// Every shot is the first, at multiplier 1. Points: p 100, b 70, g 50, y 20, o 30, r 40.
const ShotCase SHOT_CASES[] = {
    {"TwoMiss", "b . . . r", "r", {0, 5}, "b . . . r r", 0},
    {"ThreePop", "b . . r r", "r", {0, 5}, "b", 3 * 40},
    {"GroupFactor", "b p p p p", "p", {0, 5}, "b", 5 * 100 * 1.5f},
    {"OtherColoursStopTheFlood", "r b . r r", "r", {0, 5}, "r b", 3 * 40},
    {"FruitDropsForDouble", "b . . r r | . . g | . . S", "r", {0, 5}, "b", 3 * 40 + 2 * 50},
    {"AllColouredKindsMatch",
     "b Rr Zr Fr r . . . . . Fb",
     "r",
     {0, 5},
     "b . . . . . . . . . Fb",
     5 * 40 * 1.5f},
    {"ObstaclesNeverMatch", "b . . Wr Sr", "r", {0, 5}, "b . . W S r", 0},
    {"SleeperOnlyLosesOne", "b . Nr2 r r | . g", "r", {0, 5}, "b . Nr1 | . g", 3 * 40 * 1.25f},
    {"IceMeltsIntoThePoppedColour", "b . I r r | . . . I | . . . I", "r", {0, 5}, "b . r", 3 * 40},
    {"CandyAloneTopsUpToSeven", "y y y b C . . y y y y", "y", {0, 5}, "y y . b", 6 * 20 * 2.2f},
    {"CandyWithGroupAddsSix",
     "y y y y C . Zy y b y y | y y . . . . . . . y",
     "y",
     {0, 5},
     "y y y . . . Zy . b",
     8 * 20 * 2.6f},
    {"DynamiteClearsItsRow", "b b b b b b | S g Zg . D", "r", {2, 5}, "b b b b b b", (40 + 2 * 50) * 1.5f},
    {"RainbowSharesSixAmongColours",
     "r r r r r b b b b b",
     "Qp",
     {1, 4},
     "r r . . . . . . b b",
     (100 + 3 * 40 + 3 * 70) * 2.2f},
    {"NukeTakesEightOfAnyKind", "g S S S Zr S S S S g g", "Kp", {1, 4}, "g . . . . . . . . g g", 140 * 2.6f},
    {"NukeAloneTakesItself", "g", "Kp", {0, 5}, "g", 100 * 5},
    {"NukeSparesMows",
     "S S S S m m S S S S S | . . . m Mr m | . . . . m m",
     "Kp",
     {1, 7},
     "S . . . m m | . . . m Ma m | . . . . m m",
     100 * 2.6f},
    {"NukeSparesBees",
     "S S S S S S S S S S S | S S S S B S S S S S | S S S S S S S S S S S",
     "Kp",
     {3, 4},
     "S S S . . S S S S S S | S S S . B . S S S S | S S S . . . . S S S S",
     100 * 2.6f},
    {"RepellentCuresZombies", "Zg Zr . . . . . . . . Zb", "Pp", {0, 5}, "g r . . . . . . . . b", 100 * 5},
};

class ShotTest : public BoardTest, public testing::WithParamInterface<ShotCase> {};

TEST_P(ShotTest, PopsDropsAndScores) {
    play(GetParam().before);
    shoot(GetParam().shot, GetParam().into);
    EXPECT_EQ(picture(), GetParam().after);
    EXPECT_NEAR(score, GetParam().score, 0.01f);
    EXPECT_EQ(count(GameEvent::ShotResolved), 1);
}

// The case name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Kinds, ShotTest, testing::ValuesIn(SHOT_CASES),
                         [](const auto& each) { return each.param.name; });

TEST_F(BoardTest, MultiplierScalesPointsGrowsWithPopsAndFallsFasterWithEachMiss) {
    play("b p p p p . . . . . b");
    // The score uses the multiplier as it stood before the shot, 2.25, and the five pops then
    // raise it to 2.5.
    multiplier = 2.25f;
    shoot("p", {0, 5});
    EXPECT_NEAR(score, 5 * 100 * 2.25f * 1.5f, 0.01f);
    EXPECT_FLOAT_EQ(multiplier, 2.5f);

    int column = 2;
    // The misses take off 0.2, 0.4 and 0.8, doubling each time. The fourth would go below 1, where
    // the multiplier stops.
    for (float expected : {2.3f, 1.9f, 1.1f, 1.0f}) {
        shoot("g", {0, column});
        EXPECT_NEAR(multiplier, expected, 1e-4f);
        // Every other column is used so that the greens never touch and form a group.
        column += 2;
    }
    EXPECT_EQ(board->remainShots, 15);
}

TEST_F(BoardTest, ZombiesCountShotsDownUnlessBlownUp) {
    play("b . . Zr r . . . D Zg | . . . . . . . . . Zg", 10);
    fire("r", angleInto(centreOf({0, 5})));
    wait(1);
    // The shot itself takes 10 to 9, and three more are then counted off one by one down to 6.
    EXPECT_THAT(events[GameEvent::ShotsChanged], ElementsAre(testing::_, 10, 9, 8, 7, 6));
    // The yellow lands beside the dynamite. The blast takes the zombies at no further cost, so
    // just the shot is paid for, 6 to 5.
    shoot("y", {0, 7});
    EXPECT_EQ(board->remainShots, 5);
}

TEST_F(BoardTest, BonusesAreCollectedPoppedOrDroppedAndKeptOutOfTheColourTotals) {
    play("b r r+5 r$ r*3 | . g& | . g$");
    shoot("r", {0, 5});
    // One coin is popped and the other dropped, and the life is dropped, so both ways of leaving
    // the board collect. The boost marked 3 is counted at index 2, and 20 - 1 + 5 gives 24 shots.
    EXPECT_EQ(board->coinsCollected, 2);
    EXPECT_EQ(board->livesCollected, 1);
    EXPECT_THAT(board->boostIconsCollected, ElementsAre(0, 0, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(board->remainShots, 24);
    EXPECT_EQ(board->getTotalVal(BubbleType::Plain, BubbleColor::Any, true), 2);
    EXPECT_THAT(board->getBubbleAnal(), HasSubstr("Total  = 5\n\n======  DROP  ======\n"));
    EXPECT_THAT(board->getBubbleAnal(), EndsWith("Total  = 2\n\n"));
}

// The fireball overlaps the sleeper for several frames on its way up, yet it must take a single
// level from it, 3 to 2.
TEST_F(BoardTest, FireballBurnsItsPathForNoShotAndHitsASleeperOnce) {
    play("b . . . g S g . . . b | . . . . y . y | . . . . . Nr3 . | . . . . . r");
    fire("Tp", 90);
    EXPECT_EQ(picture(), "b . . . g . g . . . b | . . . . . . y | . . . . . Nr2");
    EXPECT_EQ(board->remainShots, 20);
    EXPECT_EQ(count(GameEvent::ShotResolved), 1);
}

TEST_F(BoardTest, PinPopsTheTouchedBubbleAndWaitsUntilOneIsTouched) {
    play("b B . S | . . . g");
    board->pinMode = true;
    // Neither an empty place nor a creature takes the pin.
    for (const GridPlace place : {GridPlace{4, 4}, GridPlace{0, 1}}) {
        engine::Director::instance().touchDown(centreOf(place));
        EXPECT_TRUE(board->pinMode);
    }
    engine::Director::instance().touchDown(centreOf({0, 3}));
    EXPECT_FALSE(board->pinMode);
    EXPECT_EQ(picture(), "b B");
}

} // namespace
