/*
 * Builds the ranking in two passes, followed by a sort. Shuffled built-in friends go in first with
 * descending made-up scores, then the entries of the friend map, where the player's own entry is
 * replaced by one made from the saved state. Friends who have not reached the level are left out
 * of both passes.
 */
#include "screens/pregame/Ranking.h"

#include "engine/core/Format.h"
#include "state/GameState.h"

#include <algorithm>

namespace {

constexpr int FRIEND_SCORE = 55000;
constexpr int LOCAL_SCORE_STEP = 1000;
/// Stands for the player in the friend map until the real id is known.
constexpr std::string_view OWN_STAND_IN_ID = "myfb";

std::array<tagFriendInfo, LOCAL_FRIEND_COUNT> shuffledLocalFriends(const LCommon& state) {
    std::array<tagFriendInfo, LOCAL_FRIEND_COUNT> friends;
    for (int index = 0; index < LOCAL_FRIEND_COUNT; ++index) {
        tagFriendInfo& local = friends[index];
        local.name = LOCAL_FRIEND[index];
        local.id = engine::format("Image/friends/friends_%d_%d.png", 0, index);
        local.level = state.localFriendMaxLevels[index].at(state.curChara);
        local.isLocal = true;
    }
    for (int index = 0; index < LOCAL_FRIEND_COUNT; ++index)
        std::swap(friends[index], friends[(index + getRandRange(1, 2)) % LOCAL_FRIEND_COUNT]);
    return friends;
}

} // namespace

tagFriendInfo ownRankingEntry(const LCommon& state, int level) {
    return {.name = "You", .id = state.myFBID, .level = state.nMaxLevel, .score = state.highscores.at(level)};
}

std::vector<tagFriendInfo> rankFriends(const LCommon& state, int level) {
    std::vector<tagFriendInfo> ranking;
    for (tagFriendInfo& local : shuffledLocalFriends(state)) {
        // The step counts the friends accepted so far, so one who is left out opens no gap: the
        // first accepted gets 55000, the second 54000.
        local.score = FRIEND_SCORE - LOCAL_SCORE_STEP * static_cast<int>(ranking.size());
        if (local.level >= level)
            ranking.push_back(local);
    }
    for (const auto& [id, social] : state.friendMap) {
        if (social.level < level || (id == OWN_STAND_IN_ID && state.friendMap.size() > 1))
            continue;
        if (id == state.myFBID)
            ranking.push_back(ownRankingEntry(state, level));
        else
            ranking.emplace_back(social).score = FRIEND_SCORE;
    }
    // A stable sort leaves entries that compare as equal in the order they were added, built-in
    // friends before social ones.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const tagFriendInfo& a, const tagFriendInfo& b) { return compScore(&a, &b); });
    return ranking;
}
