/*
 * Checks the scores ranked at a level, drawn from the built-in friends' highest levels, the friend
 * map and the player's own high scores.
 */
#include "screens/pregame/Ranking.h"

#include "state/GameState.h"
#include "tests/support/FreshState.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

void addFriend(LCommon& state, const std::string& id, int level) {
    state.friendMap[id].id = id;
    state.friendMap[id].level = level;
}

std::vector<int> scoresAt(const LCommon& state, int level) {
    std::vector<int> scores;
    for (const tagFriendInfo& entry : rankFriends(state, level))
        scores.push_back(entry.score);
    return scores;
}

TEST(Ranking, HoldsThoseWhoReachedTheLevelWithThePlayersOwnHighScore) {
    LCommon& state = freshGameState();
    state.localFriendMaxLevels = {{{5}, {1}, {7}}};
    state.myFBID = "me";
    state.highscores[5] = 54500;
    state.highscores[8] = 60000;
    addFriend(state, "me", 8);
    addFriend(state, "myfb", 8);
    addFriend(state, "ahead", 9);
    addFriend(state, "behind", 4);

    // Levels 5, 7 and 9 qualify beside the player's own 54500, while 1 and 4 fall short. "myfb"
    // has reached level 8 but is left out of both lists, as there are others to rank.
    EXPECT_THAT(scoresAt(state, 5), ElementsAre(55000, 55000, 54500, 54000));
    EXPECT_THAT(scoresAt(state, 8), ElementsAre(60000, 55000));
}

} // namespace
