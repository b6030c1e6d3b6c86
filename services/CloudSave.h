#pragma once

#include <string>

/// The server's copy of the save. The game earns VIP points but never raises its own VIP level: the server
/// does, by handing back a promoted save.
namespace cloudsave {

void keep(const std::string& save);

/// Restores the copy with its VIP level raised, if its points have reached a higher one. A copy that is
/// behind the device's save is left for a later launch, since restoring it would lose progress.
void handBackIfPromoted();

} // namespace cloudsave
