#pragma once

#include "engine/anim/Animation.h"

#include <string_view>

// Frame animations by name, for every screen. Each is built at its first use and kept for the life of the
// process, so a later call with the same name gets the first animation whatever count and delay it gives.
// Play one with `engine::animate`. An animation without frames plays nothing.

/// The frames "<name>_00.png" and so on, from the loaded sheets or else from files. Absent ones are skipped.
engine::Ref<engine::Animation> createAnimate(std::string_view name, int count, float delay);

/// The frames "<name>00.png" and so on, from the loaded sheets only.
engine::Ref<engine::Animation> createCharacterAnimate(std::string_view name, int count, float delay);
