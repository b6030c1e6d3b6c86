/*
 * Keeps a tally in a map whose integer key packs kind, colour and bonus. Adding, removing and
 * counting must build the key through getKey, or they would miss each other's entries.
 */
#include "game/board/BubbleCounts.h"

#include "engine/core/Format.h"
#include "state/Names.h"

namespace {

constexpr int TYPE_SHIFT = 16;
constexpr int COLOR_SHIFT = 8;
constexpr int FIELD_MASK = 0xff;

std::string typeWord(int type) {
    // The kinds past the last word of STR_TYPES are named here.
    constexpr int FIRST_OTHER = std::tuple_size_v<decltype(STR_TYPES)>;
    // Ties the two word lists together: OTHER_WORDS starts at Rainbow, so a word added to
    // STR_TYPES must stop the build rather than shift the names.
    static_assert(FIRST_OTHER == toInt(BubbleType::Rainbow));
    constexpr std::array OTHER_WORDS = {"rainbow", "repellent", "fireball",       "laser", "mirror",
                                        "spike",   "sleeper",   "reverse magnet", "random"};
    return type < FIRST_OTHER ? STR_TYPES.at(type) : OTHER_WORDS.at(type - FIRST_OTHER);
}

} // namespace

// Bonus takes the low 8 bits, colour the next 8, and kind the rest: kind 3, colour 2, bonus 1 give
// 196608 + 512 + 1 = 197121. Kinds whose colour doesn't matter, and numbered friends, are filed
// under Purple so that they share one entry.
int BubbleCounts::getKey(const Piece& piece) {
    const bool isByColor = matchesByColor(piece.type) && piece.type != BubbleType::NumberedFriend;
    const BubbleColor color = isByColor ? piece.color : BubbleColor::Purple;
    return toInt(piece.bonus) | toInt(color) << COLOR_SHIFT | toInt(piece.type) << TYPE_SHIFT;
}

void BubbleCounts::add(const Piece& piece) {
    ++counts[getKey(piece)];
}

// An entry that falls to zero is erased, so report shows no empty lines. Removing what was never
// added does nothing.
void BubbleCounts::remove(const Piece& piece) {
    const auto entry = counts.find(getKey(piece));
    if (entry != counts.end() && --entry->second == 0)
        counts.erase(entry);
}

int BubbleCounts::count(BubbleType type, BubbleColor color) const {
    // The recursion goes one level deep, since each colour it passes is a play colour.
    if (type == BubbleType::Plain && !isPlayColor(color)) {
        int sum = 0;
        for (BubbleColor each : PLAY_COLORS)
            sum += count(type, each);
        return sum;
    }
    const auto entry = counts.find(getKey({type, color}));
    return entry == counts.end() ? 0 : entry->second;
}

int BubbleCounts::total() const {
    int sum = 0;
    for (const auto& [key, number] : counts)
        sum += number;
    return sum;
}

// Lines come in key order, by kind and then colour. The bonus isn't printed, so the same pair may
// appear more than once.
std::string BubbleCounts::report() const {
    std::string text;
    for (const auto& [key, number] : counts) {
        const std::string& color = STR_COLORS.at(key >> COLOR_SHIFT & FIELD_MASK);
        text += engine::format("     (%s, %s) = %d\n", typeWord(key >> TYPE_SHIFT), color, number);
    }
    return text + engine::format("        Total  = %d\n\n", total());
}
