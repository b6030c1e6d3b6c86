/*
 * Works out who appears on the map, where their pictures go and how they rank for a level. The
 * built-in friends are made as a separate list, which the caller passes on to be joined with the
 * records of friendMap. The places point back into the list of friends they were made from, so
 * that list has to outlive them and stay unchanged. The game state is read here but not written.
 */
#include "maps/Friends.h"

#include "engine/core/Format.h"
#include "state/GameState.h"
#include "state/LevelPositions.h"
#include "state/PlaneGeometry.h"

#include <algorithm>
#include <map>

using namespace engine;

namespace {

constexpr std::size_t PLAYER_ANCHOR = 1;
constexpr std::size_t FIRST_FRIEND_ANCHOR = 2;
constexpr int FRIEND_ANCHOR_COUNT = 2;
/// Friends who share an anchor are fanned out by this much.
constexpr int STACKING_STEP = 5;

constexpr int FRIEND_SCORE = 55000;
constexpr int BUILT_IN_SCORE_STEP = 1000;
/// Stands for the player until the social network has told their id.
constexpr char PLACEHOLDER_ID[] = "myfb";

int levelOnMap(const tagFriendInfo& who) {
    return std::clamp(who.level, 0, LAST_REGULAR_LEVEL);
}

} // namespace

std::vector<tagFriendInfo> builtInFriends(const LCommon& state) {
    std::vector<tagFriendInfo> friends(LOCAL_FRIEND_COUNT);
    for (std::size_t i = 0; i < friends.size(); ++i) {
        friends[i].name = LOCAL_FRIEND[i];
        // The picture's path doubles as the id: the third friend gets
        // Image/friends/friends_0_2.png.
        friends[i].id = engine::format("Image/friends/friends_%d_%d.png", 0, i);
        friends[i].level = state.localFriendMaxLevels[i].at(static_cast<std::size_t>(state.curChara));
        friends[i].isLocal = true;
    }
    return friends;
}

std::vector<tagFriendInfo> friendsOnMap(const LCommon& state, std::span<const tagFriendInfo> localFriends) {
    std::vector<tagFriendInfo> friends;
    for (const auto& [key, record] : state.friendMap) {
        // The player goes to the front wherever the map holds their record, and is shown even
        // while logged out.
        if (record.id == state.myFBID)
            friends.insert(friends.begin(), record);
        else if (state.isFBLoggedIn)
            friends.push_back(record);
    }
    friends.insert(friends.end(), localFriends.begin(), localFriends.end());
    return friends;
}

std::vector<AvatarPlace> placeAvatars(std::span<const tagFriendInfo> friends, const std::string& playerId,
                                      int image) {
    std::map<int, int> stillToPlace;
    for (const tagFriendInfo& who : friends)
        ++stillToPlace[levelOnMap(who)];

    std::vector<AvatarPlace> places;
    for (const tagFriendInfo& who : friends) {
        const int level = levelOnMap(who);
        if (getWorldmap(level) != image)
            continue;
        // Counts the friends of this level still to come. With three of them it is 2, 1, 0, so
        // they get anchors 2, 3, 2 and distances 5, 0, 0: the last ones sit right on the anchors
        // and earlier ones are pushed outwards.
        const int following = --stillToPlace[level];
        const bool isPlayer = who.id == playerId;
        const LevelPosRow& row = LEVEL_POS[static_cast<std::size_t>(level)];
        const Vec2 anchor =
            row[isPlayer ? PLAYER_ANCHOR : FIRST_FRIEND_ANCHOR + following % FRIEND_ANCHOR_COUNT];
        const int distance = isPlayer ? 0 : following / FRIEND_ANCHOR_COUNT * STACKING_STEP;
        const float angle = getAlpha(anchor, row.front());
        places.push_back({&who, getDistPoint(anchor, angle, static_cast<float>(distance)), angle, isPlayer});
    }
    return places;
}

std::vector<tagFriendInfo> rankFriends(const LCommon& state, std::span<const tagFriendInfo> localFriends,
                                       int level) {
    std::vector<tagFriendInfo> ranking(localFriends.begin(), localFriends.end());
    // Swaps each place with one a step or two further on, wrapping at the end, so the built-in
    // order varies. An empty list skips the loop and so the modulo by zero.
    for (std::size_t place = 0; place < ranking.size(); ++place)
        std::swap(ranking[place], ranking[(place + getRandRange(1, 2)) % ranking.size()]);
    std::erase_if(ranking, [level](const tagFriendInfo& who) { return who.level < level; });
    // Scores are given after the cut, so those left get 55000, 54000, 53000 without gaps.
    int score = FRIEND_SCORE;
    for (tagFriendInfo& who : ranking) {
        who.score = score;
        score -= BUILT_IN_SCORE_STEP;
    }

    for (const auto& [key, record] : state.friendMap) {
        // The placeholder record counts only while it is the sole one.
        if (record.level < level || (record.id == PLACEHOLDER_ID && state.friendMap.size() > 1))
            continue;
        ranking.push_back(record);
        ranking.back().score =
            record.id == state.myFBID ? state.highscores.at(static_cast<std::size_t>(level)) : FRIEND_SCORE;
    }
    // Stable, so among those that compScore holds equal, built-in friends stay ahead of the
    // others.
    std::ranges::stable_sort(ranking, compScore, [](const tagFriendInfo& who) { return &who; });
    return ranking;
}
