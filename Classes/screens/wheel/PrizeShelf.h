#pragma once

#include "screens/wheel/SpinPrizes.h"

namespace engine {
class ScrollView;
}

/// Fills the row of prizes under a wheel. Those that need explaining get a button that shows their
/// description above the row, one at a time.
void setupPrizeList(engine::ScrollView& list, SpinType type);
