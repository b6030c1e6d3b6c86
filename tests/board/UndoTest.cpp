/*
 * Plays levels written as text pictures, fires shots at them, calls undoMove and compares the
 * board with the picture it had before. The picture shows the grid alone, so shots left, coins,
 * friends and defeats are checked beside it. Several tests fire the same shot again after the
 * undo, because a half-restored board shows itself only in the next move.
 */
#include "tests/board/BoardTest.h"

namespace {

using namespace engine;

TEST_F(BoardTest, UndoPutsBackTheBoardTheShotsAndTheCounts) {
    const char* levels[] = {
        "b . . . g",                              // a miss
        "Fb . . Zr Fr | . . U | . . Fg",          // a zombie's penalty, friends popped and dropped
        "b . I r r | . . . I | . . . I",          // ice that melted, and ice that fell
        "b . . . . . . . y | . . . . D . . S Zg", // pops that were not counted
        "b . . . X",                              // a shot that a spike popped
    };
    for (const char* level : levels) {
        // The undo comes once right after the shot and once 2.5 seconds later, so it has to work
        // on a board still busy with effects and on one at rest.
        for (float pause : {0.0f, 2.5f}) {
            SCOPED_TRACE(level);
            play(level);
            fire("r", angleInto(centreOf({0, 5})));
            wait(pause);
            ASSERT_TRUE(board->canUndoMove());
            board->undoMove();
            // A second passes before the comparison, so that anything left running from the undone
            // shot would show in the picture.
            wait(1);

            EXPECT_EQ(picture(), level);
            EXPECT_EQ(board->remainShots, 20);
            EXPECT_EQ(current->color, BubbleColor::Red);
            EXPECT_EQ(board->poppedCounts.total() + board->droppedCounts.total(), 0);
            EXPECT_EQ(board->friendsSaved + board->missStreak, 0);
            // One shot can be taken back once: after the undo there is nothing further to undo.
            EXPECT_FALSE(board->canUndoMove());
        }
    }
}

TEST_F(BoardTest, UndoTakesBackAShotOnceItIsOverAndOnlyInPlay) {
    play("b | b | L", 3);
    launch(levelformat::parsePiece("r"), 90);
    EXPECT_FALSE(board->canUndoMove()) << "while the shot flies";
    waitUntilStill();

    // A shot that a beam takes is given back like any other.
    wait(1.5f);
    launch(levelformat::parsePiece("g"), 80);
    // Steps only until the flight ends, so the undo is tried at the first moment it may be
    // allowed. Of the 3 shots one stays spent and the second comes back, which leaves 2.
    while (board->isShotInFlight())
        Director::instance().update(Director::MAX_STEP);
    ASSERT_EQ(picture(), "b . . . . r | b | L");
    ASSERT_TRUE(board->canUndoMove());
    board->undoMove();
    EXPECT_EQ(board->remainShots, 2);
    EXPECT_EQ(current->color, BubbleColor::Green);

    // With a single shot in the level, this miss loses it, and the undo must then be refused.
    play("b . . . g", 1);
    fire("r", angleInto(centreOf({0, 5})));
    expectEnd(GameEvent::Lost);
    EXPECT_FALSE(board->canUndoMove()) << "once the level is lost";
}

TEST_F(BoardTest, UndoLeavesACollectedBonusWithThePlayerAndAWokenFriendAwake) {
    play("Fb . Nr1 r r$");
    shoot("r", {0, 5});
    board->undoMove();
    EXPECT_EQ(picture(), "Fb . Nr r r");
    // The same shot runs on the restored board, where the bonus no longer lies. The coin count
    // therefore stays at 1 after two shots and two undos.
    shoot("r", {0, 5});
    board->undoMove();
    EXPECT_EQ(picture(), "Fb . Nr r r");
    EXPECT_EQ(board->coinsCollected, 1);
}

TEST_F(BoardTest, UndoOfAFireballOrAPinLeavesTheShotBeforeAlone) {
    play("b . . . . g");
    shoot("r", {0, 8});
    // The undo gives back the fireball only. The red shot before it stays on the board and stays
    // paid for, so 19 of 20 shots remain.
    fire("Tp", 90);
    board->undoMove();
    EXPECT_EQ(picture(), "b . . . . g . . r");
    EXPECT_EQ(board->remainShots, 19);

    shoot("y", {1, 0});
    board->pinMode = true;
    engine::Director::instance().touchDown(centreOf({0, 5}));
    board->undoMove();
    EXPECT_EQ(picture(), "b . . . . g . . r | y");
    EXPECT_EQ(board->remainShots, 18);
}

TEST_F(BoardTest, AMowThatUndoBringsBackCanBeDefeatedAgain) {
    play("goal mows | b m m . . g g | m Mb m . . y | . m m . . m m | . . . . m Mr m | . . . . . m m");
    wait(MOW_HOP_SECONDS);
    // The reference picture is taken after a hop has had time to happen, not from the level text.
    const std::string before = picture();
    shoot("r", {5, 5});
    wait(MOW_HOP_SECONDS);
    board->undoMove();
    wait(2);
    EXPECT_EQ(picture(), before);
    shoot("r", {5, 5});
    // The count is 1 and not 2, since the undo also took back the first defeat.
    EXPECT_EQ(board->mowsDefeated, 1);
    EXPECT_EQ(board->getBubbleByPos(3, 5), nullptr);
}

TEST_F(BoardTest, ABeeThatUndoBringsBackTurnsAndCountsAsBefore) {
    play("goal bee+animals | Fb Fb | . | . | . | . . . . . B | . . . . r r");
    const std::string before = picture();
    for (const char* shot : {"g", "r"}) {
        shoot(shot, {6, 5});
        wait(1);
        board->undoMove();
        EXPECT_EQ(picture(), before);
        // A bubble can be in the right cell and still be drawn off its centre, so its position is
        // compared too.
        EXPECT_NEAR(board->getBubbleByPos(5, 4)->getPosition().distance(centreOf({5, 4})), 0, 0.01f);
    }
    shoot("r", {6, 5});
    EXPECT_EQ(board->beesSaved, 1);
    shoot("b", {1, 1});
    expectEnd(GameEvent::Won);
}

} // namespace
