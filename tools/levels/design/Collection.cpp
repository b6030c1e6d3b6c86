/*
 * Builds the map of levels from text files and, for catalogue ids without one, from the generator.
 * A file's name gives the id, its text is parsed and the board checked for flaws; a LevelError
 * from these steps is rethrown with the path in front. The filling step walks the catalogue in
 * order, passing the fingerprints met so far to the generator.
 */
#include "tools/levels/design/Collection.h"

#include "engine/io/Files.h"
#include "levelformat/LevelText.h"
#include "services/LevelCatalogue.h"
#include "tools/levels/design/Generator.h"
#include "tools/levels/design/Review.h"

#include <filesystem>

using namespace levelformat;
using namespace catalogue;

namespace design {
namespace {

constexpr std::pair<const char*, IdRange> MAP_NAMES[] = {
    {"regular", REGULAR},     {"vip", VIP},  {"hut", HUT}, {"halloween", HALLOWEEN}, {"christmas", CHRISTMAS},
    {"valentine", VALENTINE}, {"boss", BOSS}};

// Numbers in names count from 1, so "regular-7.txt" gives REGULAR.first + 6. Names are compared
// whole, so "regular-07.txt" matches none.
int idOfFile(const std::string& fileName) {
    for (const auto& [map, ids] : MAP_NAMES) {
        for (int index = 0; index < ids.count; ++index) {
            if (fileName == std::string(map) + "-" + std::to_string(index + 1) + ".txt")
                return ids.first + index;
        }
    }
    throw LevelError("no level has this name");
}

Level readLevel(const std::string& path) {
    Level level = parseLevelText(engine::files::read(path).value_or(""));
    if (const auto flaw = findFlaw(Sketch(level), level.goal))
        throw LevelError(*flaw);
    return level;
}

} // namespace

Collection readHandMade(const std::string& folder) {
    Collection levels;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".txt")
            continue;
        try {
            levels[idOfFile(file.path().filename())] = readLevel(file.path());
        } catch (const LevelError& error) {
            throw LevelError(file.path().string() + ": " + error.what());
        }
    }
    return levels;
}

Collection completed(Collection levels) {
    std::set<std::string> taken;
    for (const IdRange& ids : ALL_RANGES) {
        for (int id = ids.first; ids.contains(id); ++id) {
            if (!levels.contains(id))
                levels[id] = generateLevel(id, taken);
            // Hand-made levels are recorded as well, so a generated one differs from those earlier
            // in the walk too.
            taken.insert(fingerprint(Sketch(levels[id])));
        }
    }
    return levels;
}

} // namespace design
