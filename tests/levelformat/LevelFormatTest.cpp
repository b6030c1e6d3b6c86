/*
 * Checks the level format in both directions: text to bytes and back, and bytes to the pieces
 * drawn from their slots. Good input comes from a text with many features and from a hand-built
 * byte level. Bad input is made by cutting the encoded bytes short, by patching one number or by
 * drawing impossible boards, and must end in a LevelError.
 */
#include "levelformat/LevelBytes.h"
#include "levelformat/LevelText.h"

#include <gmock/gmock.h>

namespace {

using namespace levelformat;
using Bytes = std::vector<std::uint8_t>;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The round trip compares strings, so this must be spaced exactly as formatLevelText writes it.
constexpr const char* EVERYTHING = R"(goal mows+bee
slot 1 r:30 Fb:70
target a 20
r$  g&  b*9 y+5 Fo  Zp  Nr2 Rg  1   1   X4/2
  B   C   D   I   L   S   U   V   W   .
.   m   m   .   .   .   .   .   .   .   .
  m   Mr  m   .   .   .   .   .   .   .
.   m   m   .   .   .   .   .   .   .   .
)";

// Writes each number as four bytes, lowest first, so 2 becomes 2, 0, 0, 0.
void append(Bytes& bytes, std::initializer_list<std::int32_t> numbers) {
    for (std::int32_t number : numbers) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(number >> shift));
    }
}

// Where things lie in `servedLevel`.
constexpr std::size_t GOAL = 12, SLOT_OFFSET = 20, SLOT_COUNT = 28, NAME_LENGTH = 32, OPTION_COUNT = 38;
constexpr std::size_t KIND_AND_COLOR = 42, CELL_COUNT = 64, SLOT_NUMBER = 72, EXTRA_LENGTH = 76;

/// Bytes as a server writes them, with all that the encoder leaves out: names, an offset, extra bytes.
Bytes servedLevel() {
    Bytes bytes;
    append(bytes, {-1, -1, -1, /* goal */ 3, -1, /* slot offset */ 1, -1, /* slots */ 2});
    append(bytes, {2});
    bytes.insert(bytes.end(), {'h', 'i'});
    append(bytes, {1});
    bytes.insert(bytes.end(), {17, 1, 100, 4, 2, 9, 9});
    append(bytes, {0, 1});
    bytes.insert(bytes.end(), {25, 6, 100, 0, 0, 9, 9});
    append(bytes, {/* cells */ 3, 0, 1, 4, -1, /* extra */ -1, 1, 1, 0, -1, 1, -1, 0, -1});
    return bytes;
}

std::vector<Piece> load(const Bytes& bytes) {
    // A fixed roll of 50 takes the chance out of the draw, so the pieces can be compared.
    return drawPieces(decodeLevel(bytes), [] { return 50; });
}

TEST(LevelFormat, ReadsBytesAsServed) {
    EXPECT_EQ(decodeLevel(servedLevel()).goal, Goal::SaveBee);
    EXPECT_THAT(load(servedLevel()), testing::ElementsAre(parsePiece("Xp4/2"), parsePiece("r*3"), Piece()));
}

TEST(LevelFormat, SurvivesTheTripFromTextToBytesAndBack) {
    const Bytes bytes = encodeLevel(parseLevelText(EVERYTHING));
    EXPECT_EQ(formatLevelText(decodeLevel(bytes, Targets::Read)), EVERYTHING);
}

TEST(LevelFormat, RefusesEveryTruncation) {
    const Bytes bytes = encodeLevel(parseLevelText(EVERYTHING));
    for (std::size_t size = 0; size < bytes.size(); ++size)
        ASSERT_THROW(decodeLevel(std::span(bytes).first(size), Targets::Read), LevelError) << size;
}

TEST(LevelFormat, SaysWhatIsWrongWithBadBytes) {
    constexpr std::int32_t MOST = std::numeric_limits<std::int32_t>::max();
    const std::tuple<std::size_t, std::int32_t, const char*> cases[] = {
        {GOAL, 6, "unknown goal"},          {SLOT_OFFSET, MOST, "missing slot"},
        {SLOT_COUNT, -1, "slot count"},     {NAME_LENGTH, MOST, "name length"},
        {OPTION_COUNT, 0, "no option"},     {OPTION_COUNT, MOST, "option count"},
        {KIND_AND_COLOR, 33, "kind 33"},    {KIND_AND_COLOR, 0x0801, "colour 8"},
        {CELL_COUNT, MOST, "cell count"},   {CELL_COUNT, 0, "no bubble"},
        {SLOT_NUMBER, 0, "missing slot 0"}, {SLOT_NUMBER, 3, "missing slot 3"},
        {SLOT_NUMBER, -2, "has no centre"}, {EXTRA_LENGTH, -4, "extra length"},
    };
    for (const auto& [place, value, reason] : cases) {
        Bytes bytes = servedLevel();
        Bytes patch;
        // The patch overwrites four bytes, low byte first: 0x0801 puts 1 in the kind and 8 in the
        // colour, while 33 leaves the colour 0.
        append(patch, {value});
        std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<std::ptrdiff_t>(place));
        EXPECT_THAT([&] { load(bytes); }, ThrowsMessage<LevelError>(HasSubstr(reason)));
    }
}

TEST(LevelFormat, SaysWhatIsWrongWithBadBoards) {
    const std::pair<const char*, const char*> cases[] = {
        {"B B B B B B B B B B B", "more than 10 bees"},
        {". m m\nm Mr m\n. m", "incomplete"},
        {". m m m m\nm Mr m Mg m\n. m m m m", "incomplete"},
        {"r\nr r r r r r r r r r r", "line 2: this row holds only 10"},
        {"r F", "unknown piece 'F'"},
        {"shots 20", "'shots'"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { load(encodeLevel(parseLevelText(each.first))); },
                    ThrowsMessage<LevelError>(HasSubstr(each.second)));
    }
}

TEST(LevelFormat, ARollPicksTheFirstOptionThatReachesIt) {
    const Slot slot = parseLevelText("slot 1 r:30 g:30 b:20").slots.at(0);
    // The chances add up to limits of 30, 60 and 80, each inclusive: 30 is still r and 31 is g. A
    // roll of 81 passes all three and yields p.
    for (const auto& [roll, piece] : {std::pair(0, "r"), {30, "r"}, {31, "g"}, {80, "b"}, {81, "p"}})
        EXPECT_EQ(formatPiece(pickOption(slot, roll)), piece) << roll;
}

TEST(LevelFormat, CellsKnowTheirNeighboursAndTheEdges) {
    // Indexes advance by 11 per row, even past a row that holds 10. So 12 is row 1, column 1, with
    // 1 and 23 to its upper and lower left, while from 23, in row 2, the upper left is 11: the
    // column shift depends on whether the row is odd or even.
    EXPECT_EQ(getEdgeIndex(12, Direction::UpLeft, 5), 1);
    EXPECT_EQ(getEdgeIndex(12, Direction::DownLeft, 5), 23);
    EXPECT_EQ(getEdgeIndex(23, Direction::UpLeft, 5), 11);
    EXPECT_EQ(getEdgeIndex(0, Direction::UpLeft, 5), EDGE_TOP);
    EXPECT_EQ(getEdgeIndex(10, Direction::Right, 5), EDGE_SIDE);
    EXPECT_EQ(getEdgeIndex(44, Direction::DownRight, 5), EDGE_BOTTOM);
}

} // namespace
