#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <string>
#include <vector>

/// The bytes of a picture file; empty while the picture has been asked for but has not arrived.
using PictureBytes = std::vector<std::uint8_t>;

/// A friend on the maps and in the ranking.
struct tagFriendInfo {
    std::string name;
    std::string id; ///< The social id, or the picture's path for a built-in friend.
    int level = 0;
    int packedLow = 0;
    int score = 0;
    bool isLocal = false;
    engine::Weak<engine::Texture> photo;
};

/// Orders friends by score, highest first.
bool compScore(const tagFriendInfo* a, const tagFriendInfo* b);

/// A friend of the social network, or a user of the game's server.
struct tagFBFriend {
    std::string id;
    std::string name;
    engine::Ref<engine::Texture> photo;
};

/// A life that a friend asks for or has sent.
struct TReqInfo {
    std::string senderId;
    std::string senderName;
    std::string requestId;
};

enum ServerUserKind : int { USER_ASKS_FOR_LIFE, USER_SENT_LIFE };

/// Which way a life goes between the player and a friend.
enum class GiftWay { Collected, Given };

/// A row of the mailbox.
struct tagServerUser {
    int userNumber = 0;
    std::string socialId;
    std::string userName;
    int kind = USER_ASKS_FOR_LIFE;
    bool selected = false;
};

/// A row of the jackpot standings.
struct tagJackpotUserInfo {
    int prize = 0;
    int group = 0;
    int extraValue = 0; ///< In the player's own row, the rank.
    int userNumber = 0;
    int score = 0;
    int maxLevel = 0; ///< The highest level of the group.
    std::string socialId;
    std::string name;
};
