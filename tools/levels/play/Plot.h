#pragma once

#include "tools/levels/play/Table.h"

/// The win rate of every level, as an SVG picture.
std::string plotWinRates(const Table& table);
