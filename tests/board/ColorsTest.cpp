#include "game/board/ColorSpawn.h"
#include "tests/board/BoardTest.h"

namespace {

using enum levelformat::BubbleColor;

TEST(ColorSpawn, WeighsWhatBordersOnTheOpenSpaceApartFromWhatIsBuried) {
    // A full row of red above a full row of blue, with a hole in the red that no shot can reach.
    std::vector<SpawnBubble> bubbles;
    for (int column = 0; column < 11; ++column) {
        if (column != 4)
            bubbles.push_back({column, Red});
        bubbles.push_back({11 + column, Blue});
    }
    bubbles.push_back({NO_CELL, Green});
    const PerColor totals = weighColors(bubbles, {8, 1});
    EXPECT_EQ(totals[Red], 10);
    EXPECT_EQ(totals[Blue], 11 * 8);
    EXPECT_EQ(totals[Green], 8);
}

TEST(ColorSpawn, PicksTheBandAndHelpsFromTheThirdFailure) {
    EXPECT_EQ(getBubbleSpawnMultiplier(g_bubble_spawn_info, 0, 100, 2).reachable, 4);
    EXPECT_EQ(getBubbleSpawnMultiplier(g_bubble_spawn_info, 0, 100, 3).reachable, 8);
    EXPECT_EQ(getBubbleSpawnMultiplier(g_bubble_spawn_info, 70, 30, 0).unreachable, 4);
    EXPECT_EQ(getBubbleSpawnMultiplier(g_bubble_spawn_info, 0, 120, 0).reachable, 1);
}

TEST_F(BoardTest, NewShotsTakeTheBoardsColoursAndEveryOtherTheLastFriends) {
    play("b b b b b b b b b b b | Sy Fo b b b b b b b b");
    g_gaveFriendColor = false;
    PerColor others;
    for (int pair = 0; pair < 50; ++pair) {
        EXPECT_EQ(board->createNewBubble()->color, Orange);
        ++others[board->createNewBubble()->color];
    }
    EXPECT_GT(others[Blue], 35);
    EXPECT_EQ(others[Blue] + others[Orange], 50);
}

TEST_F(BoardTest, NewColoursAreWeighedByTheShareOfTheBoardClearedAndByTheShotsLeft) {
    // The reds border on the open space and the blues above them, but for the last, are buried. Untouched,
    // with every shot left, the stored table weighs them 4 to 1, so reds come 40 times to the blues' 14;
    // were the two shares taken for each other, it would weigh them 1 to 12 instead, and reds would come 10
    // times to 121.
    play("b b b b b b b b b b b | r r r r r r r r r r");
    PerColor drawn;
    for (int draw = 0; draw < 100; ++draw)
        ++drawn[board->getNewBubbleColorByBoardState()];
    EXPECT_THAT(drawn[Red], testing::AllOf(testing::Gt(60), testing::Lt(90)));
    EXPECT_EQ(drawn[Red] + drawn[Blue], 100);
}

TEST_F(BoardTest, RandomBubblesChangeAfterALandingToAColourOfTheBoard) {
    play("Ra b");
    shoot("b", {0, 5});
    EXPECT_EQ(picture(), "Rb b . . . b");
}

TEST_F(BoardTest, DiffusionSpreadsTheCommonestColourToMostBubblesAndKeepsTheirKinds) {
    play("r r r r r r r r r r S | Zg Zg Zg Fb Fb y y y y y");
    board->processDiffusion();
    wait(1.5f);
    const auto& bubbles = board->getBubbles();
    const auto isRed = [](const CBubble* bubble) { return bubble->color == Red; };
    EXPECT_THAT(std::count_if(bubbles.begin(), bubbles.end(), isRed), testing::AnyOf(17, 18));
    EXPECT_THAT(picture(), testing::MatchesRegex(R"((r ){10}S \|( Z.){3}( F.){2}( .){5})"));
}

} // namespace
