#pragma once

#include "tools/drive/Session.h"

struct PlayResult {
    bool won = false;
    int shotsUsed = 0;
    int shotsLeft = 0;
};

/// Plays the level on stage by touches until it is decided, with no boost and no extra shots. It draws no
/// random numbers, so the game's seed alone decides how a play goes.
PlayResult autoplay(Session& session);
