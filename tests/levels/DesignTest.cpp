// The rules by which new boards are drafted and judged.

#include "levelformat/LevelBytes.h"
#include "levelformat/LevelText.h"
#include "tools/levels/design/Effort.h"
#include "tools/levels/design/Generator.h"
#include "tools/levels/design/Review.h"

#include <gmock/gmock.h>

using namespace design;
using namespace levelformat;
using testing::HasSubstr;

namespace {

TEST(Generator, DraftsAgainWhenALookIsTaken) {
    const Level first = generateLevel(300);
    // Without a list of taken looks, the id alone settles the board, so a second call must give an
    // equal one. Below, the first board's look is passed as taken and must not come back.
    EXPECT_EQ(generateLevel(300), first);
    const std::string look = fingerprint(Sketch(first));
    EXPECT_NE(fingerprint(Sketch(generateLevel(300, {look}))), look);
}

// The calibration holds for these very boards. If they change on purpose, calibrate again and renew the sum.
TEST(Generator, GivesTheSameBoardsOnEveryMachine) {
    std::uint32_t sum = 0;
    for (int id : {30, 100, 301, 302, 594, 2100, 3150, 5001, 6003, 7004}) {
        for (std::uint8_t byte : encodeLevel(generateLevel(id)))
            sum = 31 * sum + byte;
    }
    EXPECT_EQ(sum, 3769455828u);
}

TEST(Effort, CountsAShortCutOnlyWhereItCanBeReached) {
    const auto pops = [](const char* text) { return countPops(Sketch(parseLevelText(text))); };
    // The pairs leave the sides open, so a shot can reach the top pair, and popping that drops the
    // two below: one pop. Full rows shut the way up, so the three must go one by one.
    EXPECT_EQ(pops("r r\ng g\nb b"), 1);
    EXPECT_EQ(pops("r r r r r r r r r r r\ng g g g g g g g g g\nb b b b b b b b b b b"), 3);
}

TEST(Review, NamesWhatIsWrongWithABoard) {
    // The second text is a part of the flaw expected; "none" stands for a board in which no flaw
    // is found.
    const std::pair<const char*, const char*> cases[] = {
        {"goal animals\nr r", "do not suit its goal"},
        {"goal animals\nr Fr\n.\n. . B g", "do not suit its goal"},
        {"r r\n.\n.\n. . B g", "none"},
        {"r r\n. . . g", "hangs from nothing"},
        {"r S", "cannot pop"},
        {"goal bee\n.\n. B S", "cannot pop"},
        {"r r r\nS S r\nr S r\nS S", "walled in"},
        {"r r r\nL . g", "beam"},
        {"goal bee+animals\nr Fr\nB", "touches the ceiling"},
    };
    for (const auto& [text, flaw] : cases) {
        const Level level = parseLevelText(text);
        EXPECT_THAT(findFlaw(Sketch(level), level.goal).value_or("none"), HasSubstr(flaw)) << text;
    }
}

TEST(Review, ARecolouredOrMirroredBoardLooksTheSame) {
    const auto look = [](const char* text) { return fingerprint(Sketch(parseLevelText(text))); };
    // Mirrored on a row of 11, r r g becomes g r r at the right edge, and y b b is that in other
    // colours. In r g g the lone bubble is on the outer side, which neither change can bring
    // about.
    EXPECT_EQ(look("r r g"), look(". . . . . . . . y b b"));
    EXPECT_NE(look("r r g"), look("r g g"));
}

} // namespace
