#pragma once

#include "tools/drive/autoplay/Sight.h"

/// What a shot would do, as far as a player can tell beforehand.
struct Verdict {
    /// In the units of `SeenBubble::worth`; negative for a shot that only gets in the way.
    float value = 0;
    bool pops = false;
};

/// Judges a plain shot that comes to rest against the `touched` bubbles. The more `idleShots` have gone
/// by without progress, the less a zombie's penalty puts the player off.
Verdict judgeShot(const Sight& sight, const std::vector<int>& touched, BubbleColor color, int idleShots);
