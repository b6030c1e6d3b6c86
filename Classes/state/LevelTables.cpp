/*
 * Holds the data and names of the levels of every map and finds the right table for a map mode or
 * a level id. A LevelTable is only a view: its spans point at the global arrays here, so a copy of
 * it writes to the same slots. Callers turn an id into an index by subtracting baseId, after hasId
 * has confirmed that it lies in the table. The goal of a level is read from the letters in its
 * name, which the regular map has built in for its earlier levels.
 */
#include "state/LevelTables.h"

#include "state/Text.h"

#include <utility>

namespace {

/// The goal letters of the regular levels whose names are built in, twenty levels a line.
constexpr std::string_view BUILT_IN_GOALS = "C C C B B C C C B C A A A B C A C C C B "
                                            "M B A B C C A B M A B A C C B B M A B A "
                                            "C M B C B M A C B C A B C M A C B BA A C "
                                            "C A A M C B A BA M C A B C A BA C A A C M "
                                            "B C B A C A BA A M C A B C C BA M A C B A "
                                            "M A BA C M A A B M C A M A C C B M A B C "
                                            "B C A M C A B M C A C B M A B C A M B C "
                                            "B C A M M A B C M A B C M A B C M A B C "
                                            "M A B C M A B C M A B C M A B C M A B C "
                                            "M A B C M A B C M A B C M A B C M A B C "
                                            "M A B C M A B C M A B C M A B C M A B C "
                                            "M A B C M A B C M A B C M A B C M A B M "
                                            "C A A B M C C B C M A A B B M A C M B A "
                                            "C M A B C M A B C M A B C M A B C M A B "
                                            "C BA BM A B C BA M A B C BA BM A B C BA M A B "
                                            "C BA BM A B C BA M A B C BA M A B C BA BM A B "
                                            "C BA BM A B C A B C B M BA C B A M BA C C M "
                                            "B C BA B A A M B C M C B BA A M A BA C B M "
                                            "C BA B M BA A ";

std::array<std::string, REGULAR_LEVEL_COUNT + 1> builtInNames() {
    std::array<std::string, REGULAR_LEVEL_COUNT + 1> names;
    int index = 0;
    for (const std::string& letters : splitString(BUILT_IN_GOALS, " ")) {
        // The eighteenth code of the third line has index 57 and becomes "58BA". Should the codes
        // outnumber the array, at() throws instead of writing past its end; names after the last
        // code stay empty.
        names.at(index) = toString(index + 1) + letters;
        ++index;
    }
    // Set after the loop so that it has the last word on this slot. "1C" reads as ClearBoard until
    // a stored level brings its own name.
    names[BOSS_LEVEL_SLOT] = "1C";
    return names;
}

} // namespace

std::array<tagLevelData, REGULAR_LEVEL_COUNT + 1> g_LevelData;
std::array<tagLevelData, VIP_WORLDS_LEVEL> g_VipLevelData;
std::array<tagLevelData, MUSHROOM_LEVEL_COUNT> g_MushroomLevelData;
std::array<tagLevelData, HALLOWEEN_WORLDS_LEVEL> g_HalloweenLevelData;
std::array<tagLevelData, XMAS_WORLDS_LEVEL> g_XmasLevelData;
std::array<tagLevelData, VALENTINE_WORLDS_LEVEL> g_ValentineLevelData;

// The other maps start with empty names, which levelTypeOfName reads as ClearBoard until a name is
// stored.
std::array<std::string, REGULAR_LEVEL_COUNT + 1> LEVELS_NAME = builtInNames();
std::array<std::string, VIP_WORLDS_LEVEL> VIP_LEVELS_NAME;
std::array<std::string, MUSHROOM_LEVEL_COUNT> MUSHROOM_LEVELS_NAME;
std::array<std::string, HALLOWEEN_WORLDS_LEVEL> HALLOWEEN_LEVELS_NAME;
std::array<std::string, XMAS_WORLDS_LEVEL> XMAS_LEVELS_NAME;
std::array<std::string, VALENTINE_WORLDS_LEVEL> VALENTINE_LEVELS_NAME;

bool LevelTable::store(int index, const std::string& name, std::vector<std::uint8_t> data) const {
    if (!hasIndex(index))
        return false;
    // The name is written twice, to the slot and to the list that the map reads, so the two agree
    // after a store. The method can be const because it changes the arrays behind the spans, not
    // the spans.
    slots[index] = {name, std::move(data)};
    names[index] = name;
    return true;
}

LevelTable levelTableOf(MapMode mode) {
    switch (mode) {
    case MapMode::Vip:
        return {g_VipLevelData, VIP_LEVELS_NAME, VIP_LEVEL_ID_BASE};
    case MapMode::MushroomHut:
        return {g_MushroomLevelData, MUSHROOM_LEVELS_NAME, MUSHROOM_LEVEL_ID_BASE};
    case MapMode::Halloween:
        return {g_HalloweenLevelData, HALLOWEEN_LEVELS_NAME, HALLOWEEN_LEVEL_ID_BASE};
    case MapMode::Xmas:
        return {g_XmasLevelData, XMAS_LEVELS_NAME, XMAS_LEVEL_ID_BASE};
    case MapMode::Valentine:
        return {g_ValentineLevelData, VALENTINE_LEVELS_NAME, VALENTINE_LEVEL_ID_BASE};
    default:
        // Regular levels start at id 0, so here id and index are the same.
        return {g_LevelData, LEVELS_NAME, 0};
    }
}

LevelTable levelTableOfId(int id) {
    using enum MapMode;
    // The order must run from the highest baseId to the lowest, since the first base not above the
    // id wins. With Vip in front, it would also claim the ids of the maps based above it.
    for (const MapMode mode : {Valentine, Xmas, Halloween, MushroomHut, Vip}) {
        if (const LevelTable table = levelTableOf(mode); id >= table.baseId)
            return table;
    }
    // Also reached by a negative id, which hasId then rejects.
    return levelTableOf(Regular);
}

LEVEL_TYPE levelTypeOfName(const std::string& name) {
    using enum LEVEL_TYPE;
    // The pairs of letters come first, since each holds two of the single ones.
    constexpr std::pair<const char*, LEVEL_TYPE> CODES[] = {
        {"BA", BeeAndAnimals}, {"BM", MowsAndBee}, {"C", ClearBoard},
        {"M", DefeatMows},     {"A", FreeAnimals}, {"B", SaveBee},
    };
    // The letters may stand anywhere in the name, so the number before them does not matter:
    // "58BA" stops at the first entry, while "41C" passes both pairs and stops at "C".
    for (const auto& [letters, type] : CODES) {
        if (name.find(letters) != std::string::npos)
            return type;
    }
    return ClearBoard;
}
