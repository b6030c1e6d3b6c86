/*
 * Checks that a GoalWatch, fed by the board's callbacks, builds a GoalPlay from which isGoalMet
 * can judge a level's goals. The fixture forwards what happens to a shot, and the tests play small
 * drawn boards and query the result. A second group skips the board and judges hand-made plays,
 * and the last test checks how achieved goals are kept. The watch holds bests across shots, so
 * tests that loop over boards reset it before each one.
 */
#include "game/screen/GoalWatch.h"
#include "tests/board/BoardTest.h"

namespace {

/// A board whose shots are watched as the game screen watches them.
class LevelGoals : public BoardTest {
protected:
    void onShotLaunched() override { watch.shotLaunched(*board, score); }
    void onShotLanded(bool bounced) override { watch.shotLanded(bounced); }
    void onBubblePopped(const Piece& bubble) override { watch.bubblePopped(bubble); }
    void onBeeTurned(bool clockwise) override { watch.beeTurned(clockwise); }
    void onBeeTurnEnded() override { watch.beeTurnEnded(*board, score); }
    void onRainBegins() override { watch.rainBegins(*board, score); }
    void setMultiplier(float value) override {
        BoardTest::setMultiplier(value);
        watch.multiplierChanged(value);
    }
    void procGameEvent(GameEvent event, int value, float amount) override {
        // The base handles the event before the watch does, so shotResolved is given the score as
        // it stands after that handling.
        BoardTest::procGameEvent(event, value, amount);
        if (event == GameEvent::ShotResolved)
            watch.shotResolved(*board, score);
    }

    // Judges a goal made up on the spot against the play so far. What target and param mean
    // depends on the type: PopInOneShot takes a count and a colour, while SpareColor takes the
    // colour as its target.
    bool isMet(GoalType type, int target, int param = 0) const {
        return isGoalMet({.type = type, .target = target, .param = param}, watch.getPlay());
    }

    GoalWatch watch;
};

// Colours are numbered from purple as 1 and blue as 2 to red as 6, and 7 stands for any kind. Each
// shot pops three, so three reds are met but four of any kind are not: pops of separate shots do
// not add up. The score bound is exclusive, so a best shot of 300 beats 299 but not 300.
TEST_F(LevelGoals, AShotCountsItsPopsByColourAndItsPoints) {
    play("b p p . r r");
    shoot("p", {0, 3});
    shoot("r", {0, 6});
    EXPECT_EQ(watch.getPlay().shots, 2);
    EXPECT_TRUE(isMet(GoalType::PopInOneShot, 3, 6));
    EXPECT_FALSE(isMet(GoalType::PopInOneShot, 4, 7)) << "three at most in one shot";
    EXPECT_FALSE(isMet(GoalType::SpareColor, 1));
    EXPECT_TRUE(isMet(GoalType::SpareColor, 2));
    EXPECT_FALSE(isMet(GoalType::PopThreeColors, 0));
    EXPECT_TRUE(isMet(GoalType::ScoreInOneShot, 299)) << "three purples";
    EXPECT_FALSE(isMet(GoalType::ScoreInOneShot, 300));
}

TEST_F(LevelGoals, EveryBubbleThatAShotPopsOrBlastsCountsByItsColour) {
    struct Case {
        const char* name;
        const char* board;
        const char* shot;
        GridPlace into;
        /// Purple to red, then any kind.
        std::array<int, 7> popped;
    };
    // The last number can exceed the sum of the colours, because pieces without a colour count
    // there alone. In the dynamite row the g and Zg make two greens, the shot one red, and S and D
    // raise the total to 5. In the rainbow row two reds, two blues and a yellow make 5, and the
    // shot itself makes 6.
    const Case cases[] = {
        {"animals and zombies with their group", "b b Fb Fb Zb . . r", "b", {0, 5}, {0, 6, 0, 0, 0, 0, 6}},
        {"a rainbow's share of three colours",
         "r r r r r b b b b b | . . . y",
         "Qp",
         {1, 4},
         {0, 2, 0, 1, 0, 2, 6}},
        {"a nuke's ring", "g S S S Zr S S S S g g", "Kp", {1, 4}, {0, 0, 0, 0, 0, 1, 9}},
        {"a dynamite's row", "b b b b b b | S g Zg . D", "r", {2, 5}, {0, 0, 2, 0, 0, 1, 5}},
        {"a candy's picks", "y y y b C . . y y y y", "y", {0, 5}, {0, 0, 0, 6, 0, 0, 7}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.name);
        watch = {};
        play(expected.board);
        shoot(expected.shot, expected.into);
        const auto& most = watch.getPlay().mostPoppedInOneShot;
        EXPECT_THAT(std::vector(most.begin() + 1, most.end()), testing::ElementsAreArray(expected.popped));
    }
}

TEST_F(LevelGoals, ARainbowMeetsThreeColoursAndSpoilsSparingThem) {
    play("r r r r r b b b b b | . . . y");
    shoot("Qp", {1, 4});
    EXPECT_TRUE(isMet(GoalType::PopThreeColors, 0));
    EXPECT_FALSE(isMet(GoalType::SpareColor, 4)) << "its yellow";
    EXPECT_TRUE(isMet(GoalType::SpareColor, 1)) << "the rainbow itself is no purple";
}

TEST_F(LevelGoals, TheMultiplierCountsAtItsHighestThoughTheNextShotMisses) {
    play("b p p p p . . . . . b");
    // Set on the field and not through setMultiplier, so this line tells the watch nothing; what
    // it must catch is the value after the shot, 6.9 + 0.25 = 7.15.
    multiplier = 6.9f;
    shoot("p", {0, 5});
    ASSERT_NEAR(multiplier, 7.15f, 1e-4f) << "five purples";
    EXPECT_TRUE(isMet(GoalType::MultiplierOver, 7)) << "the level may end with that shot";
    shoot("g", {0, 7});
    EXPECT_LT(multiplier, 7);
    EXPECT_TRUE(isMet(GoalType::MultiplierOver, 7));
}

// The reds at 3 and 4 pop with the shot, and the greens that hung from them go too. That empties
// the second and third rows, while the b keeps the first from counting.
TEST_F(LevelGoals, RowsThatAShotLeavesEmptyAreCleared) {
    play("b . . r r | . . g | . . g");
    shoot("r", {0, 5});
    EXPECT_TRUE(isMet(GoalType::ClearRowsInOneShot, 2));
    EXPECT_FALSE(isMet(GoalType::ClearRowsInOneShot, 3));
}

// The B sits at column 5 of its row. A shot that lands at its lower left turns it clockwise, one
// at its lower right the other way. Target 1 asks for clockwise turns alone, and 0 for
// counter-clockwise turns alone.
TEST_F(LevelGoals, TheBeeSpinsTheWayTheShotPushesIt) {
    struct Case {
        GridPlace into;
        bool clockwise;
    };
    for (const Case& expected : {Case{{5, 3}, true}, Case{{5, 6}, false}}) {
        SCOPED_TRACE(expected.clockwise);
        watch = {};
        play("goal bee | . | . | . | . | . . . . . B | . . . . r r");
        shoot("g", expected.into);
        EXPECT_EQ(isMet(GoalType::SpinBeeOneWay, 1), expected.clockwise);
        EXPECT_EQ(isMet(GoalType::SpinBeeOneWay, 0), !expected.clockwise);
    }
}

TEST_F(LevelGoals, WhatABeesTurnPopsCountsWithTheShotThatSetItGoing) {
    play("goal bee | . | . | . | . | B | r | g");
    fire("y", angleInto(centreOf({7, 0})));
    ASSERT_TRUE(board->isBeeRotating());
    wait(2);
    ASSERT_EQ(picture(), ". | . | . | . | B | r") << "the green and the shot swung out";
    EXPECT_EQ(watch.getPlay().shots, 1);
    EXPECT_EQ(watch.getPlay().mostPoppedInOneShot[ANY_GOAL_COLOR], 2);
    EXPECT_TRUE(isMet(GoalType::PopInOneShot, 1, toInt(BubbleColor::Green)));
    EXPECT_EQ(watch.getPlay().bestShotScore, static_cast<int>(score));
}

TEST_F(LevelGoals, AShotsPointsLeaveOutOnlyTheRain) {
    struct Case {
        const char* name;
        const char* level;
        GridPlace into;
        /// Of the points scored, those of the rain.
        int rain;
    };
    const Case cases[] = {
        // Three reds pop, and the animal falls: the blue rains down.
        {"the shot's own falls before the rain", "goal animals | b . . r r | . . . . Fg", {0, 5}, 70},
        {"the whole board falls with the last mow, and nothing rains",
         "goal mows | . . . . . g | . . . . m m | . . . . m Mr m | . . . . m m",
         {4, 4},
         0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        watch = {};
        // The expectation is worked out from the running total, so points of an earlier case must
        // not remain in it.
        score = 0;
        play(each.level);
        wait(MOW_HOP_SECONDS);
        shoot("r", each.into);
        ASSERT_EQ(picture(), "");
        EXPECT_EQ(watch.getPlay().bestShotScore, static_cast<int>(score) - each.rain);
    }
}

// For BankShots, target 1 asks for bank shots only and 0 for none. The fixture forwards no undo,
// so each undoMove is paired with watch.undo(). That takes back the shot count, the red pops and
// the direct-shot mark, yet the power-up noted in between must stay.
TEST_F(LevelGoals, AnUndoneShotIsForgottenButNotThePowerupThatUndidIt) {
    play("b . . r r");
    shoot("r", {0, 5});
    ASSERT_FALSE(isMet(GoalType::BankShots, 1)) << "a straight shot";
    watch.powerupUsed();
    board->undoMove();
    watch.undo();
    EXPECT_EQ(watch.getPlay().shots, 0);
    EXPECT_TRUE(isMet(GoalType::SpareColor, 6));
    EXPECT_TRUE(isMet(GoalType::BankShots, 1));
    EXPECT_FALSE(isMet(GoalType::NoPowerups, 0));

    // This shot goes in off the wall and so breaks the opposite goal, no bank shots, until it too
    // is undone.
    fire("r", 160);
    wait(1);
    ASSERT_FALSE(isMet(GoalType::BankShots, 0)) << "off the wall";
    board->undoMove();
    watch.undo();
    EXPECT_TRUE(isMet(GoalType::BankShots, 0));
}

/// Plays that lie exactly on a goal's target, and one step inside or outside it.
struct RuleCase {
    const char* goal;
    GoalPlay (*play)();
    bool met;
};

// Folds the shots into one play with addShot, so that cases built this way also check how shots
// combine: bests are taken per shot and not summed, while a single offence, such as a missed mow,
// marks the whole play.
GoalPlay withShots(std::initializer_list<GoalShot> shots) {
    GoalPlay play;
    for (const GoalShot& shot : shots)
        addShot(play, shot);
    return play;
}

// "Over" and "Under" exclude the target itself, while "or more" includes it: 20000 fails a score
// over 20k, but 20 shots left are enough for 20 or more. A default GoalPlay meets both bank-shot
// goals, as nothing has broken them yet, but neither bee goal, which needs a turn in its own
// direction.
const RuleCase RULE_CASES[] = {
    {"Score over 20k", [] { return GoalPlay{.score = 20000}; }, false},
    {"Score over 20k", [] { return GoalPlay{.score = 20001}; }, true},
    {"Under 10 shots", [] { return GoalPlay{.shots = 10}; }, false},
    {"Under 10 shots", [] { return GoalPlay{.shots = 9}; }, true},
    {"Under 5 shots", [] { return GoalPlay{.shots = 5}; }, false},
    {"Under 5 shots", [] { return GoalPlay{.shots = 4}; }, true},
    {"One shot", [] { return GoalPlay{.shots = 1}; }, true},
    {"One shot", [] { return GoalPlay{.shots = 2}; }, false},
    {"Score over 3k in one shot",
     [] {
         // The shots total 5000, but the better one is exactly 3000 and so not over it.
         return withShots({{.score = 3000}, {.score = 2000}});
     },
     false},
    {"Score over 3k in one shot",
     [] {
         return withShots({{.score = 2000}, {.score = 3001}});
     },
     true},
    {"Only spin bee clockwise", [] { return GoalPlay{.beeTurnedClockwise = true}; }, true},
    {"Only spin bee clockwise",
     [] { return GoalPlay{.beeTurnedClockwise = true, .beeTurnedCounterClockwise = true}; }, false},
    {"Only spin bee clockwise", [] { return GoalPlay{}; }, false},
    {"Only spin bee counter-clockwise", [] { return GoalPlay{.beeTurnedCounterClockwise = true}; }, true},
    {"Only spin bee counter-clockwise", [] { return GoalPlay{.beeTurnedClockwise = true}; }, false},
    {"Multiplier over 7", [] { return GoalPlay{.bestMultiplier = 7}; }, false},
    {"Multiplier over 7", [] { return GoalPlay{.bestMultiplier = 7.05f}; }, true},
    {"Have 20 or more shots remaining", [] { return GoalPlay{.shotsLeft = 20}; }, true},
    {"Have 20 or more shots remaining", [] { return GoalPlay{.shotsLeft = 19}; }, false},
    {"Don't pop any orange bubbles",
     [] {
         return withShots({{.popped = {0, 3, 3, 3, 3, 0, 3}}});
     },
     true},
    {"Don't pop any orange bubbles",
     [] {
         return withShots({{}, {.popped = {0, 0, 0, 0, 0, 1}}});
     },
     false},
    {"Pop 8 or more green bubbles in one shot",
     [] {
         return withShots({{.popped = {0, 0, 0, 8}}});
     },
     true},
    {"Pop 8 or more green bubbles in one shot",
     [] {
         // Fourteen greens in all, yet no single shot has more than seven.
         return withShots({{.popped = {0, 0, 0, 7}}, {.popped = {0, 0, 0, 7}}});
     },
     false},
    {"Pop 8 or more green bubbles in one shot",
     [] {
         return withShots({{.popped = {0, 0, 8}}});
     },
     false},
    {"Pop 25 or more bubbles in one shot", [] { return withShots({{.poppedInAll = 25}}); }, true},
    {"Pop 25 or more bubbles in one shot", [] { return withShots({{.poppedInAll = 24}}); }, false},
    {"Only use bank shots", [] { return GoalPlay{}; }, true},
    {"Only use bank shots", [] { return GoalPlay{.onlyBankShots = false}; }, false},
    {"No bank shots", [] { return GoalPlay{.onlyBankShots = false}; }, true},
    {"No bank shots", [] { return GoalPlay{.onlyDirectShots = false}; }, false},
    {"No power-ups", [] { return GoalPlay{}; }, true},
    {"No power-ups", [] { return GoalPlay{.usedPowerup = true}; }, false},
    {"Pop 3 different colors in one shot",
     [] {
         return withShots({{.popped = {0, 1, 0, 1, 0, 1}}});
     },
     true},
    {"Pop 3 different colors in one shot",
     [] {
         return withShots({{.popped = {0, 1, 1}}, {.popped = {0, 0, 1, 1}}});
     },
     false},
    {"Defeat each mow on first attempt",
     [] {
         return withShots({{}, {}});
     },
     true},
    {"Defeat each mow on first attempt",
     [] {
         return withShots({{}, {.missedMow = true}});
     },
     false},
    {"Clear two rows with one shot", [] { return withShots({{.rowsCleared = 2}}); }, true},
    {"Clear two rows with one shot",
     [] {
         return withShots({{.rowsCleared = 1}, {.rowsCleared = 1}});
     },
     false},
};

TEST(LevelGoalRules, EachGoalIsJudgedExactlyOnItsTarget) {
    for (const RuleCase& expected : RULE_CASES) {
        const auto goal =
            std::ranges::find(g_GoalList, std::string_view(expected.goal), &tagGoalInfo::description);
        ASSERT_NE(goal, g_GoalList.end()) << expected.goal;
        const GoalPlay play = expected.play();
        EXPECT_EQ(isGoalMet(*goal, play), expected.met)
            << expected.goal << " with " << play.shots << " shots, " << play.shotsLeft << " left, score "
            << play.score;
    }
}

// achieveLevelGoals returns the goals newly achieved, and none while won is unset. With the win,
// 25000 points and 4 shots meet two of the three.
TEST(LevelGoalResults, OnlyAWinAchievesAndAnAchievedGoalIsSavedAndStays) {
    BareApp app;
    LCommon& state = freshGameState();
    // Level 1: "Score over 20k", "Under 10 shots", "Clear two rows with one shot".
    GoalPlay play{.shots = 4, .score = 25000};
    EXPECT_THAT(achieveLevelGoals(g_GoalList, 0, play), testing::IsEmpty());

    play.won = true;
    EXPECT_EQ(achieveLevelGoals(g_GoalList, 0, play).size(), 2u);
    // Thirty shots would fail the second goal, but it is already achieved: it is neither reported
    // again nor taken back.
    play.shots = 30;
    EXPECT_THAT(achieveLevelGoals(g_GoalList, 0, play), testing::IsEmpty());
    state.saveState();

    // Drops the state held in memory and loads it anew; the achieved flags must outlast this.
    forgetGameState();
    freshGameState();
    EXPECT_EQ(CSaveUtil::sharedInstance()->getStringForKey("levelgoal").substr(0, 4), "1100");
    EXPECT_TRUE(g_GoalList[0].achieved && g_GoalList[1].achieved);
    EXPECT_FALSE(g_GoalList[2].achieved || g_GoalList[3].achieved);
}

} // namespace
