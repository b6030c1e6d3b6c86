/*
 * Checks when a level ends, with which result, and what happens on the board afterwards. A test
 * plays a level from text, fires, and reads the end from three places that must agree: the events,
 * the reports and whether the board still plays. Regular levels are decided by clearing, friends
 * and bees, boss battles by their targets alone. The long table near the end covers last shots
 * whose effect is still under way when they land.
 */
#include "tests/board/BoardTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::StartsWith;

TEST(Stars, AScoreExactlyOnAThresholdEarnsThatStar) {
    constexpr StarScores scores = {1000, 2000, 3000};
    for (const auto& [points, stars] :
         {std::pair(999, 0), std::pair(1000, 1), std::pair(2000, 2), std::pair(3000, 3)})
        EXPECT_EQ(starsReached(scores, points), stars) << points;
}

// One of the thirteen shots is used, so the report begins with 12. The unused ones are added to
// the board as children when the level is won and must all be gone ten seconds later.
TEST_F(BoardTest, AClearedBoardIsWonAndItsUnusedShotsTumbleAway) {
    play(". . . r r", 13);
    // The level's two bubbles are left out of the count, as they are popped by the shot.
    const std::size_t fixtures = board->getChildren().size() - 2;
    shoot("r", {0, 5});
    expectEnd(GameEvent::Won);
    EXPECT_THAT(events[GameEvent::Won], ElementsAre(49));
    EXPECT_THAT(reports, ElementsAre(StartsWith("12")));
    EXPECT_GT(board->getChildren().size(), fixtures);
    wait(10);
    EXPECT_EQ(board->getChildren().size(), fixtures);
}

TEST_F(BoardTest, AnUnusedShotThrownFromBelowTheFloorLineFliesOut) {
    // Falling bubbles leave below the next bubble's place, and a queue may hold bubbles lower than that.
    play("r r r r r r r r r r r");
    fire("r", 90);
    load({BubbleType::Plain, BubbleColor::Blue});
    // The reference keeps the bubble alive, so it can be examined even if the board has let it go.
    const engine::Ref<CBubble> thrown = current;
    thrown->setPosition({260, 10});
    wait(0.5f);
    ASSERT_EQ(count(GameEvent::Won), 1);
    EXPECT_EQ(thrown->getParent(), board.get());
    EXPECT_GT(thrown->getPosition().y, 65);
}

// The blue bubble hangs from nothing from the start. It stays through the green miss and falls
// only when the reds pop.
TEST_F(BoardTest, OnlyAPopLetsLooseBubblesFall) {
    play("r r | . | . | . | b");
    fire("g", 90);
    EXPECT_EQ(picture(), "r r . . . g | . | . | . | b") << "a miss that touched nothing";
    shoot("r", {1, 0});
    EXPECT_EQ(picture(), ". . . . . g");
}

TEST_F(BoardTest, TheLastFriendRainsTheRestDownEvenOnTheLastShot) {
    play("goal animals | b U L Fr r . . . . . g | . . . . . . . . . S", 1);
    shoot("r", {0, 5});
    expectEnd(GameEvent::Won);
    // Two reds and the friend pop for 3 * 40, and the blue and green left over rain down for their
    // plain points. The level is won although its one shot is spent.
    EXPECT_FLOAT_EQ(score, 3 * 40 + 70 + 50);
    wait(10);
    expectEnd(GameEvent::Won);
}

TEST_F(BoardTest, WhatAFireballCutsLooseRainsWhenNothingElseIsLeft) {
    play(". . g | . r | . b");
    fire("Tp", angleAt({0, 2}));
    // A drop would double the points of what was cut loose, so the plain sum of 160 shows that it
    // rained.
    expectEnd(GameEvent::Won);
    EXPECT_FLOAT_EQ(score, 50 + 40 + 70) << "rain scores once, a drop twice";
}

TEST_F(BoardTest, FriendsAloneDoNotWinWhereTheBeeMustBeFreedToo) {
    play("goal bee+animals | . . . Fr r | . | . | . | . . . . . . . . B | . . . . . . . g g");
    shoot("r", {1, 4});
    EXPECT_TRUE(board->isPlaying());
    shoot("g", {6, 8});
    expectEnd(GameEvent::Won);
}

TEST_F(BoardTest, ALostLevelStaysStillUntilShotsAreBought) {
    play("b . . r r | L g", 1);
    fire("y", angleInto(centreOf({0, 8})));
    expectEnd(GameEvent::Lost);
    EXPECT_THAT(reports, ElementsAre(StartsWith("-2")));
    // The laser in the second row would have been lit by now and would have taken the green beside
    // it. The unchanged picture shows that time stands still for hazards on a lost board.
    wait(3.5f);
    EXPECT_EQ(picture(), "b . . r r . . . y | L g");

    board->continueGame(5);
    shoot("r", {0, 5});
    EXPECT_EQ(board->remainShots, 4);
    EXPECT_EQ(count(GameEvent::Lost), 1);
}

// The first case is won with a bubble still on the board, because the shot makes the third red and
// the dropped green counts as well. The second empties the board but reaches only three of four
// reds, and is lost. A fireball's pops count towards targets in the same way.
TEST_F(BoardTest, ABossBattleGoesByItsTargetsAlone) {
    gameState().mapMode = MapMode::BossBattle;
    const struct {
        const char* level;
        const char* shot;
        GameEvent outcome;
    } cases[] = {
        {"target r 3 | target g 1 | b . . . r r | . . . g", "r", GameEvent::Won},
        {"target r 4 | . . . . r r", "r", GameEvent::Lost},
        {"target a 1 | b . . . . r", "Tp", GameEvent::Won},
        {"target r 2 | . . . . . r", "Tp", GameEvent::Lost},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        reports.clear();
        play(each.level);
        fire(each.shot, 90);
        expectEnd(each.outcome);
    }
}

TEST_F(BoardTest, AWonBossBattleLeavesItsUnusedShotsWhereTheyAreMade) {
    gameState().mapMode = MapMode::BossBattle;
    play("target r 3 | b . . . r r", 4);
    fire("r", 90);
    expectEnd(GameEvent::Won);
    // Collects the places of bubbles that are children of the board without being part of its
    // grid, which leaves out the blue one still hanging there.
    const auto unusedShots = [this] {
        std::vector<Vec2> places;
        for (const Ref<Node>& child : board->getChildren()) {
            const auto* bubble = dynamic_cast<const CBubble*>(child.get());
            if (bubble && !bubble->isOnBoard)
                places.push_back(bubble->getPosition());
        }
        return places;
    };
    wait(1);
    const std::vector<Vec2> made = unusedShots();
    EXPECT_EQ(made.size(), 3u);
    wait(10);
    EXPECT_EQ(unusedShots(), made);
    EXPECT_EQ(picture(), "b");
}

// Each case spends the last shot on something that goes on moving after it lands, a bee's wheel or
// a flying creature. The loop first checks that nothing has been decided shortly after the
// landing, then waits for the movement to end and compares the outcome.
TEST_F(BoardTest, TheLastShotIsDecidedOnceTheWheelOrTheCreatureThatItSetGoingHasDone) {
    struct Case {
        const char* name;
        const char* level;
        int shots;
        /// Plays them, the last shot last, and returns once that has landed.
        std::function<void()> fireAll;
        /// None when play goes on.
        std::optional<GameEvent> outcome;
        // What the movement itself wins counts too: a turn that sweeps out g+5 takes the count
        // from 0 to 5, and play goes on.
        int shotsLeft;
    };
    // The place is captured by value because the returned function runs later, in the loop. The
    // shot is yellow, a colour absent from the wheel levels, so it pops nothing by itself and any
    // change comes from the turn.
    const auto into = [this](GridPlace place) {
        return [this, place] { fire("y", angleInto(centreOf(place))); };
    };
    const auto atRedMow = [this] {
        wait(MOW_HOP_SECONDS);
        fire("r", angleInto(centreOf({5, 5})));
    };
    const auto whileTheCreatureFlies = [this] {
        wait(MOW_HOP_SECONDS);
        fire("r", angleInto(centreOf({5, 5})));
        fire("y", angleInto(centreOf({1, 9})));
        // A failed assertion here leaves just this lambda. The test then carries on with the
        // checks in the loop.
        ASSERT_TRUE(board->isEffectUnderWay()) << "the creature is still on its way";
    };
    const auto intoWheel = into({7, 0});
    const Case cases[] = {
        {"the turn swings the last animal out", "goal animals | . | . | . | . | B | r | Fg", 1, intoWheel,
         GameEvent::Won, 0},
        {"the turn frees an animal, but the bee stays", "goal bee+animals | . | . | . | . | B | r | Fg", 1,
         intoWheel, GameEvent::Lost, 0},
        {"the turn sweeps out five shots", "goal clear | . | . | . | . | B | r | g+5", 1, intoWheel, {}, 5},
        {"the turn takes only the shot", "goal bee | . | . | . | . | B | r", 1, into({6, 0}), GameEvent::Lost,
         0},
        {"the turn meets the boss's target", "target g 1 | . | . | . | . | B | r | g", 1, intoWheel,
         GameEvent::Won, 0},
        {"the turn falls short of the boss's targets", "target g 2 | . | . | . | . | B | r | g", 1, intoWheel,
         GameEvent::Lost, 0},
        {"the creature wakes the last mow, which falls", TWO_MOWS, 1, atRedMow, GameEvent::Won, 0},
        {"a shot lands while the creature flies", TWO_MOWS, 2, whileTheCreatureFlies, GameEvent::Won, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The mode must be set before play, since it decides how the level being started will be
        // judged.
        gameState().mapMode =
            std::string_view(each.level).starts_with("target") ? MapMode::BossBattle : MapMode::Regular;
        reports.clear();
        play(each.level, each.shots);
        each.fireAll();
        ASSERT_EQ(board->remainShots, 0);
        wait(0.2f);
        EXPECT_TRUE(board->isPlaying()) << "nothing is decided as the last shot lands";
        EXPECT_EQ(count(GameEvent::Won) + count(GameEvent::Lost), 0);

        wait(2 * MOW_HOP_SECONDS);
        if (each.outcome) {
            expectEnd(*each.outcome);
        } else {
            EXPECT_TRUE(board->isPlaying());
            EXPECT_TRUE(reports.empty());
        }
        EXPECT_EQ(board->remainShots, each.shotsLeft);
    }
}

} // namespace
