#pragma once

#include "levelformat/Level.h"

#include <set>
#include <string>

namespace design {

/// The level of an id, which is the same on every machine. Boards are drafted from the id's own stream until
/// one is sound, tidy, of the planned length and has none of the `taken` fingerprints.
levelformat::Level generateLevel(int levelId, const std::set<std::string>& taken = {});

} // namespace design
