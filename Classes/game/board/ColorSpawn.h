#pragma once

#include "game/board/BubbleKinds.h"
#include "state/SpawnTable.h"

#include <span>

// How the colour of a new shot is weighed, on plain values.

/// What one bubble adds to the chance of its colour.
struct SpawnWeights {
    int reachable = 1;
    int unreachable = 1;
};

/// The weights for a level's completion and remaining shots, both in percent, and for how often the
/// player has failed it.
SpawnWeights getBubbleSpawnMultiplier(const SpawnTable& table, float completion, float shotsLeft,
                                      int failures);

struct SpawnBubble {
    int cell = 0;
    /// None for a bubble that only stands in the way.
    BubbleColor color = BubbleColor::None;
};

/// The weight of each colour. A bubble is reachable when it borders on the empty space below the board.
PerColor weighColors(std::span<const SpawnBubble> bubbles, SpawnWeights weights);

/// While one friend is left, every other new shot has its colour. This says whether the last one had; it
/// carries over from level to level.
inline bool g_gaveFriendColor = false;
