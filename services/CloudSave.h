#pragma once

#include <string>

/// The server's copy of the save. The game earns VIP points for the levels it wins but never raises its own
/// VIP level: the server does, by handing back a promoted save, which also brings the points that purchases
/// earned.
namespace cloudsave {

void keep(const std::string& save);

/// Owes the player VIP points earned with a purchase, until a save is handed back.
void creditVipPoints(int points);

/// Restores the copy with the VIP points owed added and its VIP level raised, if its points have reached a
/// higher one. A copy that is behind the device's save is left for a later launch, since restoring it would
/// lose progress; the points stay owed until then.
void handBackIfPromoted();

/// Whether the device holds a save file, readable or not.
bool deviceHasSave();

/// When the device has no save that the game could read, restores a whole copy, so that a fresh start does
/// not replace it with an empty one. Asked once the game has read the save and before it saves, with
/// `deviceHadSave`, what `deviceHasSave` said before the game read it: a save that was not there is no
/// damage, whatever an earlier start set aside. Gives what the player should be told, or nothing.
std::string handBackLost(bool deviceHadSave);

} // namespace cloudsave
