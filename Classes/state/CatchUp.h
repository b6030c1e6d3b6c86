#pragma once

#include <cstdint>

class LCommon;

/// Brings a state that has just been loaded up to the present: countdowns lose the time since the save,
/// and the refills that fell due are given. It takes no longer for years away than for minutes.
void catchUp(LCommon& state);

/// The seconds since a save; 0 when the clock has been set back to before it.
std::int64_t secondsSinceSave(int savedAt);
