#pragma once

#include "engine/ui/Widget.h"

struct ListedPrize {
    std::string picture;
    std::string caption;
};

/// The strip along the bottom of the screen that shows what a chest may hold. `onTap` gets the index of a
/// prize; the label "lblChanceWin" above the strip starts empty.
engine::Ref<engine::Widget> loadPrizeList(const std::vector<ListedPrize>& prizes,
                                          const std::function<void(int)>& onTap);
