#pragma once

#include "engine/core/Geometry.h"
#include "state/LCommon.h"

#include <span>

// Who is shown on the regular map and in its ranking, and where.

/// The three built-in friends, as far on as they have come with the current character.
std::vector<tagFriendInfo> builtInFriends(const LCommon& state);

/// The player first, then the friends of the social network while logged in, then the built-in ones.
std::vector<tagFriendInfo> friendsOnMap(const LCommon& state, std::span<const tagFriendInfo> localFriends);

struct AvatarPlace {
    const tagFriendInfo* owner = nullptr;
    engine::Vec2 position;
    /// The direction of the level's button, in radians.
    float angle = 0;
    bool isPlayer = false;
};

/// The places of those friends whose level lies on that image. A level off the map counts as the nearest.
std::vector<AvatarPlace> placeAvatars(std::span<const tagFriendInfo> friends, const std::string& playerId,
                                      int image);

/// Those who have reached the level, with their scores, best first.
std::vector<tagFriendInfo> rankFriends(const LCommon& state, std::span<const tagFriendInfo> localFriends,
                                       int level);
