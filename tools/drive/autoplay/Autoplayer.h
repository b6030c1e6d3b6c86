#pragma once

#include "tools/drive/Session.h"
#include "tools/drive/autoplay/Manner.h"

struct PlayResult {
    bool won = false;
    int shotsUsed = 0;
    int shotsLeft = 0;
};

/// Plays the level on stage by touches until it is decided, with no boost and no extra shots. It draws no
/// random numbers, so the game's seed and the manner alone decide how a play goes.
PlayResult autoplay(Session& session, const Manner& manner = {});
