#pragma once

#include "tools/levels/play/Table.h"
#include "tools/levels/play/Trial.h"

/// Finds the shot count that gives a level its difficulty, and measures the win rate at that count. Throws
/// when no count makes the level fair.
Row calibrate(const TestedLevel& level);
