#pragma once

#include "state/Goals.h"
#include "tools/drive/autoplay/Manner.h"

#include <string>

/// The way of playing that gives a level goal its best chance.
Manner mannerFor(const tagGoalInfo& goal);

/// In a few words, for a report.
std::string describe(const Manner& manner);
