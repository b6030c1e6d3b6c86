// Writes the first inputs of the level fuzzer: levels as the offline services serve them. Random bytes are
// hardly ever a level that loads, so without these the fuzzer would never get as far as a shot.
//
//     LevelSeeds FOLDER
//
// It takes the first and the last regular level of each goal, which between them hold every kind of bubble,
// and the first and the last boss battle, marked to be played as one.

#include "levelformat/LevelBytes.h"
#include "services/LevelCatalogue.h"
#include "tests/fuzz/LevelInput.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

void write(const std::filesystem::path& folder, int levelId, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(folder / std::to_string(levelId), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write the level " + std::to_string(levelId) + " into " +
                                 folder.string());
}

CatalogueLevel served(int levelId) {
    auto level = catalogue::find(levelId);
    if (!level)
        throw std::runtime_error("the level " + std::to_string(levelId) +
                                 " is not among the assets; run make");
    return std::move(*level);
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 2) {
        std::fprintf(stderr, "usage: LevelSeeds FOLDER\n");
        return EXIT_FAILURE;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    std::map<levelformat::Goal, std::vector<int>> byGoal;
    const catalogue::IdRange regular = catalogue::REGULAR;
    for (int levelId = regular.first; levelId < regular.first + regular.count; ++levelId)
        byGoal[levelformat::decodeLevel(served(levelId).bytes).goal].push_back(levelId);
    for (const auto& [goal, levelIds] : byGoal) {
        for (int levelId : {levelIds.front(), levelIds.back()})
            write(folder, levelId, served(levelId).bytes);
    }

    const catalogue::IdRange bosses = catalogue::BOSS;
    for (int levelId : {bosses.first, bosses.first + bosses.count - 1}) {
        std::vector<std::uint8_t> bytes = served(levelId).bytes;
        level_input::markAsBossBattle(bytes);
        write(folder, levelId, bytes);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "LevelSeeds: %s\n", error.what());
    return EXIT_FAILURE;
}
