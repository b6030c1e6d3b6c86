#pragma once

#include <array>
#include <string>

/// A notification that the host shows while the game is closed.
struct tagLOCAL_NOTIFICATION {
    std::string key; ///< Also the save key of `enabled`.
    int hours = 0;
    int coins = 0;
    std::string text;
    std::string textWithEmoji;
    bool enabled = false;
};

extern std::array<tagLOCAL_NOTIFICATION, 11> scheduled_local_notification_list;
extern const std::array<tagLOCAL_NOTIFICATION, 3> recurring_local_notification_list;
