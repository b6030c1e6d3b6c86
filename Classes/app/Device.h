#pragma once

// What the host has said about the device and the installed app.

/// Screens leave out their costliest animations.
inline bool IS_LOWMEMORY = false;
/// 1 when a newer version of the app exists.
inline int IS_UPDATEAVAILABLE = 0;
