#pragma once

#include "levelformat/Level.h"

#include <span>

/// The binary form in which levels are served. Numbers are little-endian and four bytes wide unless said.
///
///     header   12 bytes unused, goal, 4 unused, slot offset, 4 unused
///     slots    count; each: name length, name, option count, and options of 7 bytes:
///              kind or bonus code, colour, percent, two parameters, 2 unused
///     cells    count; each: use-offset flag, slot number, extra length, 4 unused, extra bytes
///     targets  count; each 3 bytes: kind, colour, number needed (boss battles only)
///
/// A slot number counts from 1, plus the slot offset when the cell's flag is set; -1 is an empty cell
/// and -2 a mow part.
namespace levelformat {

enum class Targets { Ignore, Read };

/// Reads bytes that come from outside. Throws LevelError unless they are a well-formed level.
Level decodeLevel(std::span<const std::uint8_t> bytes, Targets targets = Targets::Ignore);

std::vector<std::uint8_t> encodeLevel(const Level& level);

} // namespace levelformat
