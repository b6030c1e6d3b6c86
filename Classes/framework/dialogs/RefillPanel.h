#pragma once

#include "engine/ui/Widget.h"

#include <string_view>
#include <vector>

/// What the lives shop and the tickets shop share: a meter of how many the player has, the time until the
/// next one, and buttons that are of no use while the meter is full.
struct RefillPanel {
    std::string_view countLabel;
    std::string_view bar;
    std::string_view glowBar;
    std::vector<std::string_view> refillButtons;

    void update(engine::Widget& dialog, int count, int cap, int secondsToNext) const;
};

/// How much of the meter's bar to show. Between empty and full it keeps clear of the bar's round ends.
float refillBarPercent(int count, int cap);
