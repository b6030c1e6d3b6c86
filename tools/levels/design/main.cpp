// levelsmith: writes the levels that the offline services serve, and draws them.

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "levelformat/LevelText.h"
#include "services/LevelCatalogue.h"
#include "tools/levels/design/Collection.h"
#include "tools/levels/design/ContactSheet.h"
#include "tools/levels/design/Review.h"

#include <CLI/CLI.hpp>
#include <cstdio>

using namespace design;
using namespace engine;

namespace {

// Both subcommands use the assets folder. The boards and the calibration are filled in by write,
// the picture, the ids and the line length by sheet.
struct Options {
    std::string assets;
    std::string boards;
    std::string calibration;
    std::string picture;
    std::vector<int> ids;
    int perLine = 10;
};

// Writing and drawing share this path, so a sheet shows the files that an earlier write left.
std::string pathOf(int levelId, const Options& options) {
    return options.assets + "/" + catalogue::assetOf(levelId);
}

/// The shots that the game serves: the measured ones, or for a level not yet measured the estimate.
void writeLevels(const Options& options) {
    // Read before any level is written, so a wrong path stops the run with the assets unchanged.
    const auto measurements = files::read(options.calibration);
    if (!measurements)
        throw std::runtime_error("cannot read " + options.calibration);
    const auto measured = catalogue::readCalibrations(*measurements);
    for (const auto& [id, level] : completed(readHandMade(options.boards))) {
        const std::filesystem::path path = pathOf(id, options);
        std::filesystem::create_directories(path.parent_path());
        const auto calibration = measured.find(id);
        // The estimate sees the first option of every slot, since that is what the Sketch
        // constructor takes.
        const int shots =
            calibration != measured.end() ? calibration->second.shots : estimateShots(Sketch(level));
        // Binary mode keeps the line ends the same on every platform.
        std::ofstream file(path, std::ios::binary);
        file << "shots " << shots << "\n" << levelformat::formatLevelText(level);
        // Flushing brings out errors that buffering would hide until the file closes. A file that
        // could not be opened fails here too.
        if (!file.flush())
            throw std::runtime_error("cannot write " + path.string());
    }
}

void drawSheet(const Options& options) {
    std::vector<Sketch> boards;
    for (const int id : options.ids) {
        const auto text = files::read(pathOf(id, options));
        if (!text)
            throw std::runtime_error("cannot read " + pathOf(id, options));
        // The parser fills this in, but a drawing needs only the board.
        levelformat::Settings settings;
        boards.emplace_back(levelformat::parseLevelText(*text, &settings));
    }
    if (!drawContactSheet(boards, options.perLine, options.assets).savePng(options.picture))
        throw std::runtime_error("cannot write " + options.picture);
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App parser("Writes and draws the levels");
    // Exactly one subcommand must be given, which is why the plain else below can only mean sheet.
    parser.require_subcommand(1);
    parser.add_option("--assets", options.assets, "The folder of baked assets")->required();

    CLI::App* write = parser.add_subcommand("write", "Writes every level among the assets");
    write->add_option("boards", options.boards, "The folder of hand-made levels")->required();
    write->add_option("calibration", options.calibration, "The measured shots: calibration.txt")->required();

    CLI::App* sheet = parser.add_subcommand("sheet", "Draws written levels on a contact sheet");
    sheet->add_option("--per-line", options.perLine, "Boards to a line")->check(CLI::Range(1, 20));
    sheet->add_option("picture", options.picture, "The PNG file to write")->required();
    // Positional arguments fill up in the order they are added: the first is the picture, and the
    // rest are ids.
    sheet->add_option("ids", options.ids, "Level ids")->required();

    // On a wrong command line or a request for help, this macro prints the message and returns
    // from main.
    CLI11_PARSE(parser, argc, argv);
    if (write->parsed())
        writeLevels(options);
    else
        drawSheet(options);
} catch (const std::exception& error) {
    // Failures from either subcommand arrive here as exceptions and end the program with status 1.
    std::fprintf(stderr, "levelsmith: %s\n", error.what());
    return 1;
}
