#pragma once

#include <string>

/// The server's copy of the save. The game earns VIP points but never raises its own VIP level: the server
/// does, by handing back a promoted save.
namespace cloudsave {

void keep(const std::string& save);

/// Restores the copy with its VIP level raised, if its points have reached a higher one. A copy that is
/// behind the device's save is left for a later launch, since restoring it would lose progress.
void handBackIfPromoted();

/// When the device has no save that the game could read, restores a whole copy, so that a fresh start does
/// not replace it with an empty one. Asked once the game has read the save and before it saves. Gives what
/// the player should be told, or nothing.
std::string handBackLost();

} // namespace cloudsave
