#pragma once

#include "tools/drive/autoplay/Judgement.h"
#include "tools/drive/autoplay/Manner.h"

/// The next shot.
struct Plan {
    /// 90 is straight up.
    double degrees = 90;
    /// The waiting bubble is to be shot, not the launcher's.
    bool swaps = false;
    Verdict verdict;
};

/// Sweeps the aim from side to side and picks the best shot with either bubble. It looks one shot ahead,
/// and prefers wide openings and few bounces. `waiting` is None when there is nothing to swap with. A shot
/// that the manner rules out is taken only when there is no other.
Plan planShot(const CBubbleLayer& board, BubbleColor loaded, BubbleColor waiting, int idleShots,
              const Manner& manner = {});
