// Seeded games on random boards of every kind, with undo and special shots. Its worth is greatest under the
// sanitizers. FIZZLE_RANDOM_GAMES sets the number of games for each goal.

#include "engine/core/Random.h"
#include "tests/board/BoardTest.h"

#include <cstdlib>

namespace {

using namespace engine;
using levelformat::COLUMNS;
using levelformat::Goal;

// Both bounds of between can be drawn, hence the size less one. The items must not be empty.
template <class Items>
auto pick(Random& random, const Items& items) {
    return items[random.between(0, static_cast<int>(std::size(items)) - 1)];
}

// Builds a level of 8 to 16 rows: first a random filling, then the mows and bees that the goal
// asks for, written over whatever the filling had put there. The same generator state gives the
// same level, which makes a failing seed repeatable.
levelformat::Level randomLevel(Random& random, Goal goal) {
    static constexpr const char* PLAIN[] = {"r", "g", "b"};
    static constexpr const char* SPECIAL[] = {"Fr", "Fg",  "Zb",  "Nr1",  "Ng2",  "Rb", "r$",
                                              "g&", "b*4", "r+1", "C",    "D",    "U",  "V",
                                              "I",  "S",   "W",   "X1/3", "X1/2", "L"};
    const bool hasMows = goal == Goal::DefeatMows || goal == Goal::MowsAndBee;
    // This relies on the order of the goals, with those that involve a bee at the end.
    const bool hasBees = goal >= Goal::SaveBee;
    const int rows = random.between(8, 16);

    std::vector<Piece> pieces(static_cast<std::size_t>(rows) * COLUMNS);
    for (int cell = 0; cell < std::ssize(pieces); ++cell) {
        // Rows are not all equally long, so cells outside the board stay empty. Bee levels leave
        // about 55 percent of the others empty as well, the rest about 20.
        if (!GridPlace::ofCell(cell).isInside() || random.between(0, 99) < (hasBees ? 55 : 20))
            continue;
        const bool isSpecial = random.between(0, 99) < 25;
        pieces[cell] = levelformat::parsePiece(isSpecial ? pick(random, SPECIAL) : pick(random, PLAIN));
    }
    for (int mow = 0; hasMows && mow < 2; ++mow) {
        // The centres lie three rows apart, so the rings, which reach one row up and down, do not
        // overlap. With 8 rows the centres are in rows 5 and 2, and the last row stays free for
        // the bees. Columns 1 to 8 leave room for the ring at the sides.
        const int centre = GridPlace{rows - 3 - 3 * mow, random.between(1, 8)}.cell();
        pieces[centre] = {BubbleType::Mow, BubbleColor::Red};
        for (levelformat::Direction direction : levelformat::DIRECTIONS)
            pieces[getEdgeIndex(centre, direction)] = {BubbleType::Mow};
    }
    // Both bees may draw the same column, and then the level has one.
    for (int bee = 0; hasBees && bee < 2; ++bee)
        pieces[GridPlace{rows - 1, random.between(0, 9)}.cell()] = {BubbleType::Bee};

    levelformat::Level level;
    level.goal = goal;
    level.targets = {{BubbleType::Plain, BubbleColor::Red, 25}};
    for (const Piece& piece : pieces)
        level.cells.push_back(level.cellFor(piece));
    return level;
}

/// What is wrong with the board; empty when nothing is.
std::string findFault(const CBubbleLayer& board) {
    std::set<int> cells;
    for (const CBubble* bubble : board.getBubbles()) {
        if (!bubble->isOnBoard || bubble->getParent() != &board)
            return "a listed bubble is not on the board";
        // Several bubbles may be without a cell at once, but a real cell belongs to one bubble
        // only. Values below NO_CELL must not be stored in a bubble.
        if (bubble->cellIndex < NO_CELL ||
            (bubble->cellIndex >= 0 && !cells.insert(bubble->cellIndex).second))
            return "a cell is shared, or is an edge code";
        // An empty side is null and is skipped. A link must be known at both ends, or removing one
        // bubble would leave the other pointing at it.
        for (const CBubble* neighbor : bubble->neighbors) {
            if (neighbor && (!neighbor->isOnBoard || !neighbor->isNeighbor(bubble)))
                return "a link is not mutual";
        }
        // The list is empty for bubbles that are not part of a mow, so the loop asks nothing of
        // them. Otherwise all six parts must still be there.
        for (const CBubble* part : bubble->mowParts) {
            if (!part || !part->isOnBoard || bubble->mowParts.size() != 6)
                return "a mow is incomplete";
        }
        // Bubbles of different bee groups may be swung across each other.
        for (const CBubble* other : board.getBubblesAround(bubble->getPosition())) {
            // Neighbours in the grid are a full bubble apart, and the factor of 0.9 leaves room
            // for small shifts.
            const bool overlaps = other->getPosition().distance(bubble->getPosition()) < 0.9f * CBubble::SIZE;
            if (other != bubble && other->beeLeader == bubble->beeLeader && overlaps)
                return "two bubbles share a place";
        }
    }
    return board.friendsSaved > board.friendCount || board.beesSaved > board.beeCount ? "saved too many" : "";
}

// Out of 100 draws 15 undo, 3 run the diffusion, 2 start the camera and 80 shoot, 12 of those with
// a special shot. The short wait at the end often lets the next turn begin before this one has
// settled.
void takeTurn(BoardRig& rig, Random& random) {
    static constexpr const char* SPECIAL_SHOTS[] = {"Qp", "Tp", "Kp", "Pp"};
    CBubbleLayer& board = *rig.board;
    const int choice = random.between(0, 99);
    if (choice < 15) {
        board.undoMove();
    } else if (choice < 18) {
        board.processDiffusion();
    } else if (choice < 20) {
        board.startCameraScreen();
    } else {
        const Piece shot = choice < 32 ? levelformat::parsePiece(pick(random, SPECIAL_SHOTS))
                                       : board.createNewBubble()->toPiece();
        rig.launch(shot, random.real(15, 165));
    }
    rig.wait(random.real(0.1f, 1.5f));
}

class RandomPlay : public testing::TestWithParam<Goal> {};

// Plays seeded games to their end and checks the board after each turn. Whatever the moves were, a
// game must end exactly once, send one report, and change the recall countdown as often as it
// resolves a shot.
TEST_P(RandomPlay, EveryGameEndsOnceAndTheBoardStaysSound) {
    constexpr int MAX_TURNS = 500;
    const char* wanted = std::getenv("FIZZLE_RANDOM_GAMES");
    const int games = wanted ? std::atoi(wanted) : 6;
    for (int game = 0; game < games; ++game) {
        // Goals are numbered below 10, so no two games of the suite share a seed.
        const int seed = 10 * game + static_cast<int>(GetParam());
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // The game's own generator and the one that picks the moves are both seeded, since either
        // could make a failure impossible to repeat.
        seedRandom(seed);
        Random random(seed);
        BoardRig rig(game % 2 == 0 ? BoardRig::TALL_SCREEN : BoardRig::SHORT_SCREEN);
        // Games 4, 9 and so on are boss battles, so the default of six games holds one for each
        // goal.
        gameState().mapMode = game % 5 == 4 ? MapMode::BossBattle : MapMode::Regular;
        ASSERT_TRUE(rig.startLevel(encodeLevel(randomLevel(random, GetParam()))));
        rig.wait(random.real(0, 5));
        rig.board->continueGame(20);

        for (int turn = 0; turn < MAX_TURNS && rig.board->isPlaying(); ++turn) {
            takeTurn(rig, random);
            ASSERT_EQ(findFault(*rig.board), "") << "turn " << turn;
        }
        // Leaves time for effects under way to finish, so that a second, wrong ending would be
        // counted too. A game that was still going after the last turn fails the next check.
        rig.wait(6);
        ASSERT_EQ(rig.count(GameEvent::Won) + rig.count(GameEvent::Lost), 1);
        ASSERT_EQ(rig.reports.size(), 1u);
        ASSERT_EQ(rig.count(GameEvent::ShotResolved), rig.count(GameEvent::RecallCountdownChanged));
    }
}

INSTANTIATE_TEST_SUITE_P(Goals, RandomPlay,
                         testing::Values(Goal::FreeAnimals, Goal::ClearBoard, Goal::DefeatMows, Goal::SaveBee,
                                         Goal::BeeAndAnimals, Goal::MowsAndBee),
                         [](const auto& each) { return std::to_string(static_cast<int>(each.param)); });

} // namespace
