#include "game/screen/GoalWatch.h"
#include "tests/board/BoardTest.h"

namespace {

/// A board whose shots are watched as the game screen watches them.
class LevelGoals : public BoardTest {
protected:
    void onShotLaunched() override { watch.shotLaunched(*board, score); }
    void onShotLanded(bool) override { watch.shotLanded(*board, score); }
    void onBeeTurned(bool clockwise) override { watch.beeTurned(clockwise); }
    void procGameEvent(GameEvent event, int value, float amount) override {
        BoardTest::procGameEvent(event, value, amount);
        if (event == GameEvent::ShotResolved)
            watch.shotResolved(*board, score, multiplier);
    }

    bool isMet(GoalType type, int target, int param = 0) const {
        return isGoalMet({.type = type, .target = target, .param = param}, watch.getPlay());
    }

    GoalWatch watch;
};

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

TEST_F(LevelGoals, RowsThatAShotLeavesEmptyAreCleared) {
    play("b . . r r | . . g | . . g");
    shoot("r", {0, 5});
    EXPECT_TRUE(isMet(GoalType::ClearRowsInOneShot, 2));
    EXPECT_FALSE(isMet(GoalType::ClearRowsInOneShot, 3));
}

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

TEST_F(LevelGoals, AnUndoneShotIsForgottenButNotThePowerupThatUndidIt) {
    play("b . . r r");
    shoot("r", {0, 5});
    watch.powerupUsed();
    watch.undo();
    EXPECT_EQ(watch.getPlay().shots, 0);
    EXPECT_TRUE(isMet(GoalType::SpareColor, 6));
    EXPECT_FALSE(isMet(GoalType::NoPowerups, 0));
}

TEST(LevelGoalResults, OnlyAWinAchievesAndAnAchievedGoalIsSavedAndStays) {
    BareApp app;
    LCommon& state = freshGameState();
    // Level 1: "Score over 20k", "Under 10 shots", "Clear two rows with one shot".
    GoalPlay play{.shots = 4, .score = 25000};
    EXPECT_THAT(achieveLevelGoals(g_GoalList, 0, play), testing::IsEmpty());

    play.won = true;
    EXPECT_EQ(achieveLevelGoals(g_GoalList, 0, play).size(), 2u);
    play.shots = 30;
    EXPECT_THAT(achieveLevelGoals(g_GoalList, 0, play), testing::IsEmpty());
    state.saveState();

    forgetGameState();
    freshGameState();
    EXPECT_EQ(CSaveUtil::sharedInstance()->getStringForKey("levelgoal").substr(0, 4), "1100");
    EXPECT_TRUE(g_GoalList[0].achieved && g_GoalList[1].achieved);
    EXPECT_FALSE(g_GoalList[2].achieved || g_GoalList[3].achieved);
}

} // namespace
