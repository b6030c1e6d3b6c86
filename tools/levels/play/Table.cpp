/*
 * Reads and writes the calibration table as text, one level to a line, with its fields separated
 * by spaces.
 */
#include "tools/levels/play/Table.h"

#include "engine/core/Format.h"
#include "engine/io/Files.h"

#include <sstream>

using namespace engine;

Table readTable(const std::string& path) {
    const std::optional<std::string> text = files::read(path);
    if (!text)
        throw std::runtime_error("cannot read " + path);
    Table table;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.starts_with('#'))
            continue;
        int id = 0;
        Row row;
        // The order of the fields must match writeTable. The hard mark has to be 0 or 1, and
        // anything after the fifth field is ignored.
        if (!(std::istringstream(line) >> id >> row.shots >> row.isHard >> row.seed >> row.wins))
            throw std::runtime_error(engine::format("%s: cannot read \"%s\"", path, line));
        // If an id occurs twice, the later line wins.
        table[id] = row;
    }
    return table;
}

void writeTable(const std::string& path, const Table& table) {
    std::string text =
        "# Written by `playtest calibrate`: see docs/levels.md.\n# id shots hard seed winsOf20\n";
    // The map is ordered, so lines come out sorted by id. Comments that were in the file before
    // are not kept.
    for (const auto& [id, row] : table)
        text += engine::format("%d %d %d %d %d\n", id, row.shots, row.isHard ? 1 : 0, row.seed, row.wins);
    if (!files::write(path, text))
        throw std::runtime_error("cannot write " + path);
}
