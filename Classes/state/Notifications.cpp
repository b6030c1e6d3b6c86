/*
 * Defines two tables of notifications: one whose rows carry their own hours and coins, and one
 * built by hourly() from rows that differ just in key and text. Values are given by position, in
 * the field order of the struct, and leave out `enabled`, which therefore starts false. The
 * scheduled table can be changed at run time, while the recurring one is const.
 */
#include "state/Notifications.h"

namespace {

// Sets 1 hour and no coins, and uses the one text for both the plain and the emoji field.
tagLOCAL_NOTIFICATION hourly(const char* key, const char* text) {
    return {key, 1, 0, text, text};
}

} // namespace

// The number in a key counts hours in the NOTIF_AFTER_INSTALL rows but days in the NOTIF_IDLE
// rows: NOTIF_IDLE_15 has 15 * 24 = 360 hours. Renaming a key also changes the name under which
// its flag is saved.
std::array<tagLOCAL_NOTIFICATION, 11> scheduled_local_notification_list{{
    {"NOTIF_AFTER_INSTALL_3", 3, 5, "Welcome to Fizzle Frolic!  Tap for 5 FREE coins!",
     "Welcome to Fizzle Frolic!  Tap for 5 FREE coins!"},
    {"NOTIF_AFTER_INSTALL_24", 24, 5, "Here's 5 coins as a gift! Tap here!",
     "💰Here's 5 coins as a gift!💰 Tap here!"},
    {"NOTIF_AFTER_INSTALL_48", 48, 5, "5 Free Coins for you! Tap Here!", "5 Free Coins for you!🎁 Tap Here!👈"},
    {"NOTIF_AFTER_INSTALL_72", 72, 5, "Click to claim 5 coins. Play Fizzle Frolic now!",
     "Click to claim 5 coins.🎁 Play Fizzle Frolic now!"},
    {"NOTIF_AFTER_INSTALL_120", 120, 5, "Come back to Fizzle Frolic now for 5 Coins!",
     "Come back to Fizzle Frolic now for 5 Coins!🏃🏻"},
    {"NOTIF_AFTER_INSTALL_168", 168, 5, "Tap here for 5 Coins!", "Tap here for 5 Coins!💰"},
    {"NOTIF_AFTER_INSTALL_240", 240, 5, "Fizzle Frolic misses you! Tap for a FREE gift!",
     "Fizzle Frolic misses you!⏰ Tap for a FREE gift!"},
    {"NOTIF_AFTER_INSTALL_336", 336, 5, "Tap here for 5 FREE coins!", "Tap here for 5 FREE coins!💥"},
    {"NOTIF_AFTER_INSTALL_720", 720, 5, "Tap here for 5 FREE coins as a gift!",
     "Tap here for 5 FREE coins as a gift!🎁"},
    {"NOTIF_IDLE_15", 360, 100, "We've missed you. Tap here for 100 free coins on us and come back and play!",
     "We've missed you.⏰ Tap here for 100 free coins on us and come back and play!"},
    {"NOTIF_IDLE_30", 720, 200, "We want you back. Tap here for 200 free coins and get back to winning!",
     "We want you back. ⚡️Tap here for 200 free coins and get back to winning!🌟"},
}};

const std::array<tagLOCAL_NOTIFICATION, 3> recurring_local_notification_list{
    hourly("NOTIF_RECURRING_MAGIC_RESET", "Your Magic Fountain has replenished!"),
    hourly("NOTIF_RECURRING_QUEST_REFRESH", "You have New Quests Challenges Tap here!"),
    hourly("NOTIF_RECURRING_QUEST_NEW", "New Mission Quest! Complete it and Collect Rewards"),
};
