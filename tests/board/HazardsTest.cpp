/*
 * Plays levels holding lasers and spikes, whose state changes with time rather than with shots.
 * The tests therefore wait for set moments before they fire or look, and a changed wait can move a
 * shot into another phase of the hazard. Results are read from the board's picture and, where a
 * hazard decides the level, from the event that ends it.
 */
#include "tests/board/BoardTest.h"

namespace {

using namespace engine;

// A laser is lit from 2 to 4 seconds after the level loads, and so on.

TEST_F(BoardTest, ALaserClearsItsRowButForCreaturesAndThatCanWinTheLevel) {
    // At 2.1 seconds the beam has just been lit. It pops the greens, and the yellow that hung from
    // them falls, while the bee stays and still holds the red below it. The mow is hit but not
    // removed.
    play("goal clear | b b . . . m m | L g g . m Mr m . . B | . . y . . m m . . r");
    wait(2.1f);
    EXPECT_EQ(picture(), "b b . . . m m | L . . . m Ma m . . B | . . . . . m m . . r");

    play("goal animals | b b | L Fg");
    wait(2.1f);
    expectEnd(GameEvent::Won);
}

TEST_F(BoardTest, ALitBeamTakesEvenAFastShotAndThatCanLoseTheLevel) {
    play("b | b | L", 2);
    fire("r", 90);
    EXPECT_EQ(picture(), "b . . . . r | b | L");

    wait(1.5f);
    // The shot is moved in the longest steps the director allows, so it covers the most ground
    // between two checks against the beam.
    launch(levelformat::parsePiece("r"), 80);
    while (board->isShotInFlight())
        Director::instance().update(Director::MAX_STEP);
    EXPECT_EQ(picture(), "b . . . . r | b | L");
    EXPECT_EQ(count(GameEvent::ShotResolved), 2);
    expectEnd(GameEvent::Lost);
}

TEST_F(BoardTest, TheLastShotOutlivesALasersPopsAndFliesOnPastWhatTheyTook) {
    // A hook of green hangs from the laser's row, and hides a sleeping friend from the launcher.
    play("b . . . . . . . b | L . . . . . . . g | . . . . . . . . g | . . . . . . . . g | . . . . . Nb . . g"
         " | . . . . . . . . g | . . . . . . . . g | . . . . g g g g",
         1);
    // Launched 0.2 seconds before the beam is lit, the shot is still in the air when the greens
    // go. The level must not be lost at that moment, although no shots remain.
    wait(1.8f);
    launch(levelformat::parsePiece("r"), 89.5f);
    wait(0.3f);
    ASSERT_EQ(picture(), "b . . . . . . . b | L | . | . | . . . . . Nb2");
    EXPECT_TRUE(board->isPlaying());
    waitUntilStill();
    EXPECT_THAT(picture(), testing::EndsWith("Nb2 | . . . . . r"));
    expectEnd(GameEvent::Lost);
}

TEST_F(BoardTest, ABigSpikePopsAMissAndASmallOneHoldsItUntilItGrows) {
    play("b . . . X2/4");
    shoot("r", {0, 5});
    EXPECT_EQ(picture(), "b . . . X");
    wait(0.5f);
    shoot("r", {0, 5});
    shoot("g", {1, 5});
    EXPECT_EQ(picture(), "b . . . X r | . . . . . g");
    wait(1);
    EXPECT_EQ(picture(), "b . . . X") << "what hung from the shot falls with it";
}

TEST_F(BoardTest, AShotTakesASmallSpikesPlaceUntilEitherPops) {
    play("b . . . r X1/3");
    wait(1.1f);
    fire("g", 90);
    EXPECT_EQ(picture(), "b . . . r g");
    wait(3.5f);
    EXPECT_EQ(picture(), "b . . . r X");

    // Here the shot matches the two reds beside the spike, so it pops with them at once and the
    // spike is seen again in its place.
    play("b . . r r X1/3");
    wait(1.1f);
    fire("r", 90);
    EXPECT_EQ(picture(), "b . . . . X");
}

} // namespace
