/*
 * Checks who appears on the map, where their pictures stand and how they rank at a level.
 * friendsOnMap and rankFriends join the state's friend map with a built-in list, while
 * placeAvatars works from a ready list, the player's id and the index of a map image. The checks
 * that read the game state begin by making it fresh.
 */
#include "maps/Friends.h"

#include "state/LevelPositions.h"
#include "tests/support/FreshState.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

tagFriendInfo friendAt(const std::string& id, int level) {
    tagFriendInfo who;
    who.id = id;
    who.level = level;
    return who;
}

// Takes a pointer to a member, so that one field of the whole list can be compared in order,
// whatever its type.
template <class Value>
std::vector<Value> each(const std::vector<tagFriendInfo>& friends, Value tagFriendInfo::*field) {
    std::vector<Value> values;
    for (const tagFriendInfo& who : friends)
        values.push_back(who.*field);
    return values;
}

TEST(MapFriends, ThePlayerComesFirstAndOthersOnlyWhileLoggedIn) {
    LCommon& state = freshGameState();
    state.myFBID = "me";
    // By key "ann" would come before "me", so a plain walk through the map in sorted order would
    // not pass.
    state.friendMap = {{"ann", friendAt("ann", 3)}, {"me", friendAt("me", 1)}};
    const std::vector builtIn{friendAt("local", 0)};

    // While logged out "ann" is held back, but the player and the built-in friend are still
    // listed.
    EXPECT_THAT(each(friendsOnMap(state, builtIn), &tagFriendInfo::id), ElementsAre("me", "local"));
    state.isFBLoggedIn = true;
    EXPECT_THAT(each(friendsOnMap(state, builtIn), &tagFriendInfo::id), ElementsAre("me", "ann", "local"));
}

TEST(MapFriends, ThoseAtOneLevelShareTwoAnchorsAndLeaveThePlayersAlone) {
    const std::vector friends{friendAt("me", 7), friendAt("a", 7), friendAt("b", 7), friendAt("c", 7)};
    const LevelPosRow& row = LEVEL_POS[7];

    const auto places = placeAvatars(friends, "me", 0);

    ASSERT_EQ(places.size(), 4u);
    EXPECT_EQ(places[0].position, row[1]);
    // "a" and "c" share the anchor row[2]: "a" stands five units nearer to row[0] than "c", so
    // that both can be seen. "b" has row[3] to itself, and the player keeps row[1].
    EXPECT_NEAR(places[1].position.distance(row[0]), row[2].distance(row[0]) - 5, 0.01f);
    EXPECT_EQ(places[2].position, row[3]);
    EXPECT_EQ(places[3].position, row[2]);
}

TEST(MapFriends, ALevelOffTheMapCountsAsTheNearest) {
    const std::vector friends{friendAt("behind", -9), friendAt("beyond", 100000)};

    const auto onFirstImage = placeAvatars(friends, "me", 0);
    const auto onSecondImage = placeAvatars(friends, "me", 1);

    ASSERT_EQ(onFirstImage.size(), 1u);
    // Level -9 is treated as the first row and 100000 as the last. Someone alone at a level gets
    // the anchor row[2], and neither friend may turn up on the other's image.
    EXPECT_EQ(onFirstImage[0].position, LEVEL_POS.front()[2]);
    ASSERT_EQ(onSecondImage.size(), 1u);
    EXPECT_EQ(onSecondImage[0].position, LEVEL_POS.back()[2]);
}

TEST(MapRanking, ListsThoseWhoReachedTheLevelBestFirst) {
    LCommon& state = freshGameState();
    state.myFBID = "me";
    // Lies between the 55000 and 54000 of the two built-in friends who got this far, so the player
    // must be sorted in between them. "slow" and "y" stopped at level 4 and are left out.
    state.highscores[5] = 54500;
    state.friendMap = {{"me", friendAt("me", 5)}, {"slow", friendAt("slow", 4)}};
    const std::vector builtIn{friendAt("x", 9), friendAt("y", 4), friendAt("z", 5)};

    const auto ranking = rankFriends(state, builtIn, 5);

    EXPECT_THAT(each(ranking, &tagFriendInfo::score), ElementsAre(55000, 54500, 54000));
    // Compared without order, because the check does not settle which of "x" and "z" has the
    // higher score.
    EXPECT_THAT(each(ranking, &tagFriendInfo::id), UnorderedElementsAre("x", "me", "z"));
}

TEST(MapRanking, ThePlaceholderRecordIsRankedOnlyWhenItIsAlone) {
    LCommon& state = freshGameState();
    state.friendMap = {{"myfb", friendAt("myfb", 0)}};
    EXPECT_THAT(each(rankFriends(state, {}, 0), &tagFriendInfo::id), ElementsAre("myfb"));

    // The "myfb" record stays in the map, yet one other record is enough to keep it out of the
    // ranking.
    state.friendMap.emplace("ann", friendAt("ann", 0));
    EXPECT_THAT(each(rankFriends(state, {}, 0), &tagFriendInfo::id), ElementsAre("ann"));
}

} // namespace
