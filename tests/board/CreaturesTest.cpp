/*
 * Plays small boards with real shots to check the mows, the bee's turning wheel and what holds
 * bubbles up. Shots are aimed with angleInto() or angleAt() and fired by fire(), which returns
 * once the shot is resolved, or shoot(), which also waits for the pops. Turns, hops and falls take
 * time, so the waits between steps are part of each test. Positions on a turned wheel are worked
 * out beforehand with GroupFrame.
 */
#include "tests/board/BoardTest.h"

namespace {

using namespace engine;

/// A bee at (4, 5) with two red bubbles below it.
constexpr const char* BEE = "goal bee | . | . | . | . | . . . . . B | . . . . r r";

TEST_F(BoardTest, MowsAreDefeatedInTurnByTheirColourAndTheLastLetsTheBoardFall) {
    play(TWO_MOWS);
    shoot("r", {5, 5});
    EXPECT_EQ(board->mowsDefeated, 0) << "asleep";
    wait(MOW_HOP_SECONDS);
    shoot("r", {5, 4});
    EXPECT_EQ(picture(), ". m m . . g g . . . b | m Ma m . . y | . m m");
    EXPECT_EQ(board->mowsDefeated, 1);

    // Nothing touches the second mow, so it falls as soon as it is woken, and the whole board with it.
    for (int frames = 0; board->mowsDefeated < 2 && frames < 600; ++frames)
        wait(FRAME);
    EXPECT_EQ(picture(), "");
    EXPECT_EQ(count(GameEvent::MowFlewAway), 0) << "the creature has not flown off yet";
    wait(2 * MOW_HOP_SECONDS);
    EXPECT_EQ(board->mowsDefeated, 2);
    EXPECT_EQ(picture(), "");
    EXPECT_EQ(count(GameEvent::MowFlewAway), 1);
    expectEnd(GameEvent::Won);
}

TEST_F(BoardTest, AWrongColourRecoloursTheMowFromTheBoard) {
    play("goal mows | . . . . . g | . . . . m m | . . . . m Mr m | . . . . m m");
    wait(MOW_HOP_SECONDS);
    shoot("g", {4, 5});
    EXPECT_TRUE(board->mowHit);
    // Green is the only colour on the board besides the mow's own, so the new colour is certain
    // even if it is drawn at random.
    EXPECT_EQ(board->getBubbleByPos(2, 5)->color, BubbleColor::Green);
}

TEST_F(BoardTest, AFireballTakesOnlyTheWokenMowAndTakesItWhole) {
    play(TWO_MOWS);
    wait(MOW_HOP_SECONDS);
    // A fireball is aimed straight at a cell with angleAt(), because angleInto() only looks for
    // angles from which a shot lands there. The first target is the sleeping mow and the second
    // the woken one.
    fire("Tp", angleAt({1, 1}));
    EXPECT_EQ(board->mowsDefeated, 0);
    fire("Tp", angleAt({3, 5}));
    EXPECT_EQ(board->mowsDefeated, 1);
    // One centre and its six surrounding pieces make 7, so the sleeping mow has lost nothing.
    EXPECT_EQ(board->poppedCounts.count(BubbleType::Mow, BubbleColor::None), 7);
}

TEST_F(BoardTest, ABeeGroupTurnsTakesShotsOnItsTurnedGridAndFreesTheBee) {
    play(BEE);
    const Vec2 bee = centreOf({4, 5});
    CBubble* left = board->getBubbleByPos(5, 4);
    const Vec2 turned = GroupFrame{bee, 30}.toBoard(left->getPosition());

    fire("g", angleInto(centreOf({5, 3})));
    EXPECT_TRUE(board->isBeeRotating());
    EXPECT_FALSE(board->canUndoMove());
    fire("g", 90);
    EXPECT_EQ(board->remainShots, 19) << "no shot during a turn";
    board->pinMode = true;
    Director::instance().touchDown(centreOf({5, 5}));
    // The bee, its two reds and the green just landed make four.
    EXPECT_EQ(board->getBubbles().size(), 4u) << "nor a pin";
    board->pinMode = false;
    wait(1.6f);
    EXPECT_NEAR(left->getPosition().distance(turned), 0, 0.01f);

    // The target is cell (6, 5) as carried along by the 30 degree turn. The shot joins both reds
    // there, and popping them frees the bee without starting another turn.
    fire("r", angleInto(GroupFrame{bee, 30}.toBoard(centreOf({6, 5}))));
    EXPECT_EQ(board->beesSaved, 1);
    EXPECT_FALSE(board->isBeeRotating());
    expectEnd(GameEvent::Won);
}

TEST_F(BoardTest, AShotBelowABeeTurnsItsWheelByTheAngleItFlewAt) {
    struct Case {
        float degrees;
        int flatHits; ///< Those of the shot on its way, to show which way it comes.
        float expectedTurn;
    };
    // Rising to the left, rising to the right off both walls, and falling to the left from the ceiling.
    const Case cases[] = {{92, 0, 30}, {31, 0, -30}, {111.75f, 3, -30}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.degrees);
        play(BEE);
        const Vec2 bee = centreOf({4, 5});
        const Flight flight =
            traceShot(board->getFlightField(), board->getStartPos(), toRadians(each.degrees));
        ASSERT_EQ(flight.flatHits, each.flatHits);
        ASSERT_TRUE(flight.point.x < bee.x && flight.point.y < bee.y) << "below the bee on its left";
        // Must be fetched again for each case, since play() sets up a new board.
        CBubble* left = board->getBubbleByPos(5, 4);
        const Vec2 turned = GroupFrame{bee, each.expectedTurn}.toBoard(left->getPosition());

        fire("g", each.degrees);
        wait(1.6f);
        EXPECT_NEAR(left->getPosition().distance(turned), 0, 0.01f);
    }
}

TEST_F(BoardTest, AShotStraightUpThatStrikesBelowABeeOnItsLeftTurnsTheWheelClockwise) {
    // The bee sits half a cell right of the launcher, so a touch straight above the launcher sends the shot
    // into the red below the bee's left.
    play("goal bee | . | . | . | . . . . . B | . . . . . r");
    const Vec2 bee = centreOf({3, 5});
    CBubble* red = board->getBubbleByPos(4, 5);
    const Vec2 turned = GroupFrame{bee, 30}.toBoard(red->getPosition());

    load(levelformat::parsePiece("g"));
    const Vec2 aboveLauncher = launcher() + Vec2(0, 300);
    Director::instance().touchDown(aboveLauncher);
    // The angle must be exactly 90: any sideways movement would make this one of the cases of the
    // test above.
    ASSERT_EQ(toDegrees(board->getLunchAngle()), 90);
    const Flight flight = traceShot(board->getFlightField(), board->getStartPos(), board->getLunchAngle());
    ASSERT_TRUE(flight.point.x < bee.x && flight.point.y < bee.y) << "below the bee on its left";
    Director::instance().touchUp(aboveLauncher);
    waitUntilStill();
    wait(1.6f);
    EXPECT_NEAR(red->getPosition().distance(turned), 0, 0.01f);
}

TEST_F(BoardTest, ABeeTurnPopsWhatItSwingsOffScreen) {
    play("goal bee | . | . | . | . | B | g");
    fire("r", angleInto(centreOf({6, 0})));
    wait(1.6f);
    // The picture goes by cell index, so the green keeps its cell although the wheel has turned,
    // and only the red that swung off is missing.
    EXPECT_EQ(picture(), ". | . | . | . | B | g");
    EXPECT_FALSE(board->isBeeRotating());

    // A friend swung off is saved there and then, and that can win the level.
    play("goal animals | . | . | . | . | B | r | Fg");
    fire("y", angleInto(centreOf({5, 1})));
    wait(1.6f);
    EXPECT_EQ(board->friendsSaved, 1);
    EXPECT_EQ(picture(), "") << "the rest rains down";
    expectEnd(GameEvent::Won);
}

TEST_F(BoardTest, WhatHoldsBubblesUpDependsOnTheGoal) {
    const std::string level = " | g . . r r | . | . | . . . . . . . . Nb | . . . . . . . . y . . | . | B b";
    // The shot pops the three reds, and what remains shows the supports. The top row holds the
    // green except when the goal is the bee alone, the N bubble holds the yellow except under
    // bee+animals, and the bee holds its blue in all three.
    const std::pair<std::string, std::string> cases[] = {
        {"goal clear", "g | . | . | . . . . . . . . Nb2 | . . . . . . . . y | . | B b"},
        {"goal bee", ". | . | . | . . . . . . . . Nb2 | . . . . . . . . y | . | B b"},
        {"goal bee+animals", "g | . | . | . | . | . | B b"},
    };
    for (const auto& [goal, after] : cases) {
        play(goal + level);
        shoot("r", {1, 4});
        EXPECT_EQ(picture(), after) << goal;
    }
}

} // namespace
