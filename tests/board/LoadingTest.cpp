/*
 * Checks what a level becomes when it is loaded: whether it is accepted, which bonuses and shots
 * it offers, which goal it gets and whether its art is found. Levels are written as text, encoded
 * to bytes and given to startLevel, or to play where the board should be ready for use. Game state
 * such as play counts and map mode is read during loading, so the tests set it before they start
 * the level.
 */
#include "engine/core/Log.h"
#include "tests/board/BoardTest.h"

namespace {

TEST_F(BoardTest, AnUnusableLevelIsRefusedBeforeTheGameHearsOfIt) {
    // The log is silent only for the two refused loads, an empty one and a mow without its full
    // ring. It is turned on again afterwards because the level is shared by whatever runs next.
    engine::setLogLevel(engine::LogLevel::Silent);
    EXPECT_FALSE(startLevel({}));
    EXPECT_FALSE(startLevel(encodeLevel(levelformat::parseLevelText("r Mr m"))));
    EXPECT_TRUE(events.empty());
    engine::setLogLevel(engine::LogLevel::Error);
}

TEST_F(BoardTest, BonusesAreOfferedUntilTheLevelIsWonAndAlwaysInTheHut) {
    const std::string level = "r$ r& r*3 r+2";
    gameState().levelPlayedCount[0] = 1;
    std::set<std::string> replays;
    // The number after the star is drawn afresh at each replay, so ten of them should not all look
    // alike. In the hut the written 3 is kept.
    for (int replay = 0; replay < 10; ++replay) {
        play(level);
        EXPECT_THAT(picture(), testing::MatchesRegex(R"(r\$ r& r\*[1-9] r\+2)"));
        replays.insert(picture());
    }
    EXPECT_GT(replays.size(), 1u);

    // Once the level is won the coin, life and boost are taken off, but the extra shots of r+2
    // remain.
    gameState().levelWonCount[0] = 1;
    play(level);
    EXPECT_EQ(picture(), "r r r r+2");

    gameState().mapMode = MapMode::MushroomHut;
    gameState().setCurMushroomLevel(MUSHROOM_LEVEL_ID_BASE);
    play(level);
    EXPECT_EQ(picture(), level);
    EXPECT_EQ(board->starScores, HUT_STAR_SCORES);
}

// A granted count replaces the one the board works out, and the character's extra bubbles are
// added to it: 1 + 3 = 4. The level says goal clear, yet the mow and the bee on it make the type
// MowsAndBee.
TEST_F(BoardTest, ShotsAndGoalComeFromTheStateAndTheBoard) {
    const auto bytes = encodeLevel(levelformat::parseLevelText("goal clear\n. m m B\nm Mr m\n. m m"));
    gameState().characters.at(gameState().curChara).extraBubbles = 3;
    for (const auto& [granted, shots] : {std::pair(0, 25), std::pair(1, 4)}) {
        gameState().levelAI = granted;
        ASSERT_TRUE(startLevel(bytes));
        EXPECT_EQ(board->remainShots, shots);
    }
    EXPECT_EQ(gameState().getCurLevelType(), LEVEL_TYPE::MowsAndBee);
    EXPECT_EQ(board->gameState, BoardState::Loading);
}

TEST(BoardLine, TheCeilingLineRunsBetweenTheWallsOnEveryScreen) {
    for (const engine::Size screen :
         {BoardRig::TALL_SCREEN, BoardRig::SHORT_SCREEN, engine::Size{600, 800}}) {
        SCOPED_TRACE(screen.height);
        BoardRig rig(screen);
        ASSERT_TRUE(rig.startLevel(encodeLevel(levelformat::parseLevelText("r"))));
        const Grid grid = rig.board->getFlightField().grid;
        std::vector<float> edges;
        for (const auto& child : rig.board->getChildren()) {
            if (dynamic_cast<const engine::Sprite*>(child.get()) && child->getPosition().y > grid.ceiling) {
                edges.push_back(child->getBoundingBox().minX());
                edges.push_back(child->getBoundingBox().maxX());
            }
        }
        ASSERT_GE(edges.size(), 2 * 15u);
        // The walls bound the centres of bubbles, so the visible edge of the field lies half a
        // bubble farther out.
        EXPECT_GE(*std::ranges::min_element(edges), grid.leftWall() - grid.size / 2);
        EXPECT_LE(*std::ranges::max_element(edges), grid.rightWall() + grid.size / 2);
    }
}

TEST_F(BoardTest, EveryKindHasItsArtInEveryColourThatALevelMayGiveIt) {
    levelformat::Level level;
    for (int type = toInt(BubbleType::Plain); type <= toInt(BubbleType::RandomColor); ++type) {
        for (int color = 0; color <= toInt(BubbleColor::Any); ++color) {
            const Piece piece{static_cast<BubbleType>(type), static_cast<BubbleColor>(color)};
            // A mow needs its ring of parts, and without it the whole level would be refused.
            if (piece.type != BubbleType::Mow)
                level.cells.push_back(level.cellFor(piece));
        }
    }
    ASSERT_TRUE(startLevel(encodeLevel(level)));
    wait(7);
    EXPECT_THAT(engine::missingAssets(), testing::IsEmpty());
}

} // namespace
