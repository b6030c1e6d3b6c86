/*
 * Converts levels between their binary form and Level. Decoding pulls fields off the front of the
 * data through one Reader, so the order of the calls is the format itself, and encoding must write
 * the same fields in the same order. Counts, kinds, colours and slot references are checked as
 * they are read, and a bad one throws LevelError. Names, extra bytes and unused fields are skipped
 * on reading and written as zeros or left empty.
 */
#include "levelformat/LevelBytes.h"

#include <string>

namespace levelformat {
namespace {

constexpr std::size_t INT_SIZE = 4;
constexpr std::size_t HEADER_UNUSED = 12;
constexpr std::size_t OPTION_SIZE = 7;
constexpr std::size_t OPTION_UNUSED = 2;
constexpr std::size_t TARGET_SIZE = 3;
// The least that a slot takes, with no name and no options. Like the cell size below, it bounds a
// count before memory is set aside for it.
constexpr std::size_t MIN_SLOT_SIZE = 2 * INT_SIZE;
constexpr std::size_t MIN_CELL_SIZE = 4 * INT_SIZE;

// Hands out the data from front to back. `rest` is what has not been read yet, and it is a view,
// so the caller's bytes must outlive the reader.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : rest(bytes) {}

    std::span<const std::uint8_t> take(std::size_t size) {
        if (size > rest.size())
            throw LevelError("the level data is cut short");
        const auto taken = rest.first(size);
        rest = rest.subspan(size);
        return taken;
    }

    std::uint8_t byte() { return take(1)[0]; }

    std::int32_t integer() {
        std::uint32_t value = 0;
        // Lowest byte first: 0B 01 00 00 gives 11 + 256 = 267. The byte is widened to unsigned
        // before the shift, since a plain int could be shifted into its sign bit.
        for (std::size_t i = 0; i < INT_SIZE; ++i)
            value |= static_cast<std::uint32_t>(byte()) << (8 * i);
        return static_cast<std::int32_t>(value);
    }

    /// A count of items of at least `itemSize` bytes, which the rest of the data must be able to hold.
    std::size_t count(const char* what, std::size_t itemSize) {
        const std::int32_t value = integer();
        // Dividing cannot overflow as multiplying could. With 70 bytes left, at most 10 options of
        // 7 bytes pass, so a caller can size a vector by the result.
        if (value < 0 || static_cast<std::size_t>(value) > rest.size() / itemSize)
            throw LevelError(std::string("impossible ") + what + " " + std::to_string(value));
        return static_cast<std::size_t>(value);
    }

private:
    std::span<const std::uint8_t> rest;
};

// Runs after the casts. Both enums are one byte wide, so they can hold an unknown value until it
// is refused here.
void checkKindAndColor(BubbleType type, BubbleColor color) {
    if (type == BubbleType::None || type > BubbleType::RandomColor)
        throw LevelError("unknown bubble kind " + std::to_string(toInt(type)));
    if (color > BubbleColor::Any)
        throw LevelError("unknown colour " + std::to_string(toInt(color)));
}

BubblePr readOption(Reader& reader) {
    BubblePr option;
    const int kind = reader.byte();
    // One code byte covers kinds and bonuses: 22 becomes a plain bubble with Bonus::Life, 16 stays
    // a mirror, and 33 fails the check below.
    const bool isBonus = kind >= toInt(Bonus::Coin) && kind <= toInt(Bonus::ExtraShots);
    option.piece.type = isBonus ? BubbleType::Plain : static_cast<BubbleType>(kind);
    option.piece.bonus = isBonus ? static_cast<Bonus>(kind) : Bonus::None;
    option.piece.color = static_cast<BubbleColor>(reader.byte());
    option.percent = reader.byte();
    option.piece.param1 = reader.byte();
    option.piece.param2 = reader.byte();
    reader.take(OPTION_UNUSED);
    checkKindAndColor(option.piece.type, option.piece.color);
    return option;
}

Slot readSlot(Reader& reader) {
    reader.take(reader.count("name length", 1));
    Slot slot(reader.count("option count", OPTION_SIZE));
    // pickOption would have nothing to choose from.
    if (slot.empty())
        throw LevelError("a slot has no option");
    for (BubblePr& option : slot)
        option = readOption(reader);
    return slot;
}

int readCell(Reader& reader, std::int32_t slotOffset, std::size_t slotCount) {
    const bool usesOffset = reader.integer() != 0;
    const std::int32_t number = reader.integer();
    // The extra length stands before the four unused bytes and the extra bytes after them, so one
    // take skips both.
    reader.take(reader.count("extra length", 1) + INT_SIZE);
    // Compared before the offset is added, which would alter these codes.
    if (number == EMPTY_CELL || number == MOW_PART_CELL)
        return number;
    // Summed in 64 bits, so that large values cannot overflow. With the flag set and an offset of
    // 3, number 2 means slot 5, which is index 4.
    const std::int64_t slot = std::int64_t{number} + (usesOffset ? slotOffset : 0);
    if (slot < 1 || slot > static_cast<std::int64_t>(slotCount))
        throw LevelError("a cell refers to the missing slot " + std::to_string(slot));
    return static_cast<int>(slot - 1);
}

Target readTarget(Reader& reader) {
    Target target;
    target.type = static_cast<BubbleType>(reader.byte());
    target.color = static_cast<BubbleColor>(reader.byte());
    target.needed = reader.byte();
    checkKindAndColor(target.type, target.color);
    return target;
}

class Writer {
public:
    // Keeps the low eight bits, which integer relies on: -2 goes out as FE FF FF FF.
    void byte(int value) { bytes.push_back(static_cast<std::uint8_t>(value)); }
    void zeros(std::size_t size) { bytes.resize(bytes.size() + size); }
    void count(std::size_t value) { integer(static_cast<std::int32_t>(value)); }

    void integer(std::int32_t value) {
        for (std::size_t i = 0; i < INT_SIZE; ++i)
            byte(value >> (8 * i));
    }

    std::vector<std::uint8_t> bytes;
};

void writeSlot(Writer& writer, const Slot& slot) {
    writer.count(0); // no name
    writer.count(slot.size());
    for (const auto& [piece, percent] : slot) {
        // With a bonus the kind is not stored, and readOption makes the bubble plain.
        writer.byte(piece.bonus == Bonus::None ? toInt(piece.type) : toInt(piece.bonus));
        writer.byte(toInt(piece.color));
        writer.byte(percent);
        writer.byte(piece.param1);
        writer.byte(piece.param2);
        writer.zeros(OPTION_UNUSED);
    }
}

} // namespace

Level decodeLevel(std::span<const std::uint8_t> bytes, Targets targets) {
    Reader reader(bytes);
    Level level;

    reader.take(HEADER_UNUSED);
    const std::int32_t goal = reader.integer();
    if (goal < 0 || goal > static_cast<int>(Goal::MowsAndBee))
        throw LevelError("unknown goal " + std::to_string(goal));
    level.goal = static_cast<Goal>(goal);
    reader.take(INT_SIZE);
    const std::int32_t slotOffset = reader.integer();
    reader.take(INT_SIZE);

    // Slots must be read before the cells, whose references are checked against their number.
    level.slots.resize(reader.count("slot count", MIN_SLOT_SIZE));
    for (Slot& slot : level.slots)
        slot = readSlot(reader);

    level.cells.resize(reader.count("cell count", MIN_CELL_SIZE));
    if (level.cells.size() > std::size_t{MAX_ROWS} * COLUMNS)
        throw LevelError("the level has more than " + std::to_string(MAX_ROWS) + " rows");
    for (int& cell : level.cells)
        cell = readCell(reader, slotOffset, level.slots.size());

    // The caller says whether targets follow. If they are ignored, the remaining bytes stay unread
    // and `targets` stays empty.
    if (targets == Targets::Read) {
        level.targets.resize(reader.count("target count", TARGET_SIZE));
        for (Target& target : level.targets)
            target = readTarget(reader);
    }
    return level;
}

std::vector<std::uint8_t> encodeLevel(const Level& level) {
    Writer writer;
    writer.zeros(HEADER_UNUSED);
    writer.integer(static_cast<int>(level.goal));
    writer.zeros(3 * INT_SIZE); // no slot offset

    writer.count(level.slots.size());
    for (const Slot& slot : level.slots)
        writeSlot(writer, slot);

    writer.count(level.cells.size());
    for (int cell : level.cells) {
        writer.zeros(INT_SIZE); // does not use the offset
        // Index 0 is slot number 1 in the data, while the negative codes go out as they are.
        writer.integer(cell < 0 ? cell : cell + 1);
        writer.zeros(2 * INT_SIZE); // no extra bytes
    }

    writer.count(level.targets.size());
    for (const Target& target : level.targets) {
        writer.byte(toInt(target.type));
        writer.byte(toInt(target.color));
        writer.byte(target.needed);
    }
    // A plain return would copy the vector, since it is a member and not a local variable.
    return std::move(writer.bytes);
}

} // namespace levelformat
