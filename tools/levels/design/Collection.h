#pragma once

#include "levelformat/Level.h"

#include <map>
#include <string>

namespace design {

/// Levels by id.
using Collection = std::map<int, levelformat::Level>;

/// Reads the files of a folder, each named for its map and its number there: "regular-7.txt", "boss-1.txt".
/// Throws LevelError, naming the file, for one that is misnamed, unreadable or flawed.
Collection readHandMade(const std::string& folder);

/// Adds a generated level for every id of the catalogue that has none.
Collection completed(Collection levels);

} // namespace design
