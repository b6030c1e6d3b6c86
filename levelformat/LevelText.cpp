/*
 * Converts levels between Level and a text that people can edit, one line for each goal, slot,
 * target or row of the board. Reading splits a line into words, and TextParser takes it as a
 * keyword line or as a row, whose words are slot names or pieces. Writing gives rows the staggered
 * look of the board and names only the slots that leave something to chance. parsePiece and
 * formatPiece share the letter tables, so the order of letters must follow the enums.
 */
#include "levelformat/LevelText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

namespace levelformat {
namespace {

/// Indexed by BubbleType and by BubbleColor; a space where the value has no letter.
constexpr std::string_view TYPE_LETTERS = "  CDUISZFMBKQPTLWXNVR";
// Small letters, where the kinds have capitals, so parsePiece can tell which of the two a word
// leaves out.
constexpr std::string_view COLOR_LETTERS = " pbgyora";
// In the order of Goal, since reading and writing both convert by index.
constexpr std::array<std::string_view, 6> GOAL_NAMES = {"animals", "clear",       "mows",
                                                        "bee",     "bee+animals", "mows+bee"};
constexpr std::size_t CELL_WIDTH = 4;

using Words = std::vector<std::string>;

[[noreturn]] void refuse(const char* what, std::string_view word) {
    throw LevelError(std::string(what) + " '" + std::string(word) + "'");
}

std::uint8_t parseNumber(std::string_view digits) {
    std::uint8_t number = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, number);
    // 256 is reported as out of range. "12x" stops at the x and is caught by the second test, and
    // an empty text fails too.
    if (result.ec != std::errc() || result.ptr != end)
        refuse("expected a number from 0 to 255, not", digits);
    return number;
}

/// Takes the first character off `rest` if it is one of `letters`, and gives its place there; else 0.
std::size_t takeLetter(std::string_view& rest, std::string_view letters) {
    const std::size_t place = rest.empty() ? std::string_view::npos : letters.find(rest.front());
    if (place == std::string_view::npos)
        return 0;
    rest.remove_prefix(1);
    return place;
}

// `mark` must not be empty, which parsePiece sees to. "+5" gives five extra shots, and "*3" gives
// boost 3, code 23 + 3 - 1 = 25.
void parseBonus(std::string_view mark, Piece& piece) {
    if (mark == "$") {
        piece.bonus = Bonus::Coin;
    } else if (mark == "&") {
        piece.bonus = Bonus::Life;
    } else if (mark.front() == '+') {
        piece.bonus = Bonus::ExtraShots;
        piece.param1 = parseNumber(mark.substr(1));
    } else if (mark.size() == 2 && mark[0] == '*' && mark[1] >= '1' && mark[1] <= '9') {
        piece.bonus = iconOfBoost(mark[1] - '0');
    } else {
        refuse("unknown bonus", mark);
    }
}

void parseParameters(std::string_view text, Piece& piece) {
    // "10/5" sets both parameters. Without a slash, substr takes the whole text and the second
    // stays 0.
    const std::size_t slash = text.find('/');
    piece.param1 = parseNumber(text.substr(0, slash));
    if (slash != std::string_view::npos)
        piece.param2 = parseNumber(text.substr(slash + 1));
}

// The bonus must not be None: what is neither a boost, extra shots nor a coin is written as a
// life.
std::string formatBonus(const Piece& piece) {
    if (isBoostIcon(piece.bonus))
        return '*' + std::to_string(boostOfIcon(piece.bonus));
    if (piece.bonus == Bonus::ExtraShots)
        return '+' + std::to_string(piece.param1);
    return piece.bonus == Bonus::Coin ? "$" : "&";
}

Words splitLine(const std::string& line) {
    std::istringstream stream(line.substr(0, line.find('#')));
    Words words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

/// No piece begins with two small letters, and every keyword does.
bool isKeyword(const std::string& word) {
    // Takes an unsigned char because islower is undefined for most negative values.
    const auto isSmall = [](unsigned char letter) { return std::islower(letter) != 0; };
    return word.size() > 1 && isSmall(word[0]) && isSmall(word[1]);
}

// Builds the level line by line. Names are looked up while a row is read, so a slot line must come
// before the rows that use it.
class TextParser {
public:
    explicit TextParser(Settings* otherLines) : settings(otherLines) {}

    // `words` must not be empty. A slot name that opens a row also goes through isKeyword, so it
    // must not begin with two small letters. A line such as "slot 1", without options, is refused
    // and does not pass for a setting.
    void readLine(const Words& words) {
        const std::string& first = words.front();
        if (!isKeyword(first))
            readRow(words);
        else if (first == "goal" && words.size() == 2)
            readGoal(words[1]);
        else if (first == "slot" && words.size() > 2)
            readSlot(words);
        else if (first == "target" && words.size() == 3)
            readTarget(words);
        else if (settings && words.size() == 2 && first != "slot" && first != "target")
            (*settings)[first] = words[1];
        else
            refuse("cannot read the line that begins with", first);
    }

    Level level;

private:
    void readGoal(const std::string& name) {
        const auto* goal = std::find(GOAL_NAMES.begin(), GOAL_NAMES.end(), name);
        if (goal == GOAL_NAMES.end())
            refuse("unknown goal", name);
        level.goal = static_cast<Goal>(goal - GOAL_NAMES.begin());
    }

    void readSlot(const Words& words) {
        Slot slot;
        for (std::size_t i = 2; i < words.size(); ++i) {
            const std::string_view option = words[i];
            const std::size_t colon = option.find(':');
            const Piece piece = parsePiece(option.substr(0, colon));
            if (colon == std::string_view::npos || piece.isEmpty())
                refuse("expected piece:percent, not", option);
            slot.push_back({piece, parseNumber(option.substr(colon + 1))});
        }
        // Taken before the slot is added, so it is the new slot's index. Repeating a name affects
        // only later rows.
        slotsByName[words[1]] = static_cast<int>(level.slots.size());
        level.slots.push_back(slot);
    }

    void readTarget(const Words& words) {
        const Piece piece = parsePiece(words[1]);
        // Any bonus or parameters of the piece are dropped.
        level.targets.push_back({piece.type, piece.color, parseNumber(words[2])});
    }

    void readRow(const Words& words) {
        // Exact, because each row is padded to COLUMNS cells below.
        const int row = static_cast<int>(level.cells.size()) / COLUMNS;
        if (std::ssize(words) > columnsInRow(row))
            throw LevelError("this row holds only " + std::to_string(columnsInRow(row)) + " cells");
        for (const std::string& word : words) {
            // A slot name wins over a piece spelt the same. cellFor adds slots only at the end, so
            // the indexes kept here stay valid.
            const auto slot = slotsByName.find(word);
            level.cells.push_back(slot != slotsByName.end() ? slot->second : level.cellFor(parsePiece(word)));
        }
        // Three words in row 1 fill cells 11 to 13, and 14 to 21 become empty, including the
        // unused last one.
        level.cells.resize(static_cast<std::size_t>(row + 1) * COLUMNS, EMPTY_CELL);
    }

    Settings* settings;
    std::map<std::string, int> slotsByName;
};

// Rolls end at 100, so such a slot always gives its one piece and can be written as that piece.
bool isCertain(const Slot& slot) {
    return slot.size() == 1 && slot.front().percent >= 100;
}

std::string formatCell(const Level& level, int cell) {
    if (cell < 0)
        return cell == EMPTY_CELL ? "." : "m";
    const Slot& slot = level.slots.at(cell);
    // The number is the name that formatLevelText gives the slot. No piece begins with a digit, so
    // the two cannot be confused.
    return isCertain(slot) ? formatPiece(slot.front().piece) : std::to_string(cell + 1);
}

std::string formatRow(const Level& level, int row) {
    const int first = row * COLUMNS;
    // Leaves out the unused last cell of a shifted row, and stops early if the cells run out.
    const int count = std::min(columnsInRow(row), static_cast<int>(level.cells.size()) - first);
    std::string line;
    for (int column = 0; column < count; ++column) {
        // Cells start at 0, 4, 8 in even rows and at 2, 6, 10 in shifted ones.
        const std::size_t start = column * CELL_WIDTH + rowShift(row) * CELL_WIDTH / 2;
        // Keeps at least one space between words. After "Nr12" at 0 the next word starts at 5
        // instead of 4, and the one after it is back at 8 if there is room.
        line.resize(std::max(start, line.empty() ? 0 : line.size() + 1), ' ');
        line += formatCell(level, level.cells[first + column]);
    }
    return line;
}

} // namespace

Piece parsePiece(std::string_view word) {
    if (word == ".")
        return {};
    if (word == "m")
        return {BubbleType::Mow};

    std::string_view rest = word;
    Piece piece;
    // Either letter may be missing: "p" has no kind and becomes a plain purple bubble, while
    // "X10/5" has no colour and leaves "10/5" for the parameters.
    piece.type = static_cast<BubbleType>(takeLetter(rest, TYPE_LETTERS));
    piece.color = static_cast<BubbleColor>(takeLetter(rest, COLOR_LETTERS));
    if (piece.isEmpty())
        piece.type = BubbleType::Plain;
    // A bare "M" would otherwise come out as a mow part, which is written "m".
    if (piece.color == BubbleColor::None && (matchesByColor(piece.type) || piece.type == BubbleType::Mow))
        refuse("unknown piece", word);

    if (!rest.empty() && piece.type == BubbleType::Plain)
        parseBonus(rest, piece);
    else if (!rest.empty())
        parseParameters(rest, piece);
    return piece;
}

std::string formatPiece(const Piece& piece) {
    if (piece.isEmpty() || piece.isMowPart())
        return piece.isEmpty() ? "." : "m";
    // A missing letter is a space in the tables and is erased next, so plain purple becomes "p".
    std::string word = {TYPE_LETTERS.at(toInt(piece.type)), COLOR_LETTERS.at(toInt(piece.color))};
    std::erase(word, ' ');
    if (piece.bonus != Bonus::None)
        return word + formatBonus(piece);
    // Zeros stand for the default and are left out, but a second parameter needs the first before
    // it: 0 and 5 give "0/5".
    if (piece.type != BubbleType::Plain && (piece.param1 != 0 || piece.param2 != 0))
        word += std::to_string(piece.param1);
    if (piece.type != BubbleType::Plain && piece.param2 != 0)
        word += '/' + std::to_string(piece.param2);
    return word;
}

Level parseLevelText(std::string_view text, Settings* settings) {
    TextParser parser(settings);
    std::istringstream lines{std::string(text)};
    std::string line;
    // Blank and comment lines are counted too, so the number in a message is that of the line in
    // the text.
    for (int number = 1; std::getline(lines, line); ++number) {
        const Words words = splitLine(line);
        if (words.empty())
            continue;
        try {
            parser.readLine(words);
        } catch (const LevelError& error) {
            throw LevelError("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return std::move(parser.level);
}

std::string formatLevelText(const Level& level) {
    std::ostringstream text;
    text << "goal " << GOAL_NAMES.at(static_cast<std::size_t>(level.goal)) << '\n';
    // Slots go before the rows, which need their names. Certain ones are skipped without
    // renumbering, so the first line may be "slot 2".
    for (std::size_t slot = 0; slot < level.slots.size(); ++slot) {
        if (isCertain(level.slots[slot]))
            continue;
        text << "slot " << slot + 1;
        for (const BubblePr& option : level.slots[slot])
            text << ' ' << formatPiece(option.piece) << ':' << int{option.percent};
        text << '\n';
    }
    for (const Target& target : level.targets)
        text << "target " << formatPiece({target.type, target.color}) << ' ' << int{target.needed} << '\n';
    for (int row = 0; row * COLUMNS < std::ssize(level.cells); ++row)
        text << formatRow(level, row) << '\n';
    return text.str();
}

} // namespace levelformat
