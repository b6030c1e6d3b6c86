/*
 * Feeds answers and bridge calls, mostly text with ^ between rows and | between columns, into the
 * app and checks the lists in state, the requests in sent and the events from takeEvents(). A row
 * with too few columns is dropped while its neighbours are kept. The picture tests send binary
 * payloads from picture() instead.
 */
#include "tests/app/AppTest.h"

using testing::FieldsAre;

namespace {

using Lists = AppTest;

// Writes a four-byte big-endian id length, the id and the image. The loop over the literal also
// copies its closing zero, so the true id length is 4 and the payload is imageLength + 8 bytes.
std::vector<std::uint8_t> picture(std::uint32_t idLength, std::size_t imageLength) {
    std::vector<std::uint8_t> payload;
    for (const int shift : {24, 16, 8, 0})
        payload.push_back(static_cast<std::uint8_t>(idLength >> shift));
    for (const char letter : "ann")
        payload.push_back(letter);
    payload.resize(payload.size() + imageLength, 0xab);
    return payload;
}

TEST_F(Lists, FriendsOnlyEverAdvance) {
    bridge::answer(Answer::FriendProgress, "ann|Ann|50331653^short|record^bob|Bob|-2147483648");
    bridge::answer(Answer::FriendProgress, "ann|Other|33554441");
    bridge::answer(Answer::FriendProgress, "");
    // 50331653 is 3 * 2^24 + 5 and 33554441 is 2 * 2^24 + 9. The two parts advance separately,
    // which gives 3 and 9, and the first name stays.
    EXPECT_THAT(state.friendMap["ann"], FieldsAre("Ann", "ann", 3, 9, 0, false, testing::_));
    EXPECT_EQ(state.friendMap["bob"].level, 128);
    EXPECT_FALSE(state.friendMap.contains("short"));
    EXPECT_EQ(takeEvents().size(), 2u);
}

TEST_F(Lists, AFriendsProgressIsReadAsUnsignedInEitherDecimalForm) {
    bridge::answer(Answer::FriendProgress, "big|Big|3355443207^neg|Neg|-939524089^max|Max|4294967295");
    EXPECT_EQ(state.friendMap["big"].level, 200);
    EXPECT_EQ(state.friendMap["big"].packedLow, 7);
    EXPECT_EQ(state.friendMap["neg"].level, 200);
    EXPECT_EQ(state.friendMap["neg"].packedLow, 7);
    EXPECT_EQ(state.friendMap["max"].level, 255);
}

TEST_F(Lists, LivesReplaceTheirListAndAskForEachPictureOnce) {
    bridge::answer(Answer::LifeRequests, "r1|ann|Ann^r2|ann|Ann");
    bridge::answer(Answer::LivesToCollect, "g1|ann|Ann^g2|short");
    bridge::answer(Answer::LifeRequests, "r3|bob|Bob");
    bridge::answer(Answer::LifeRequests, "");
    // The newer answer replaces r1 and r2, but the empty one neither clears the list nor raises an
    // event.
    EXPECT_THAT(state.liveReqList, ElementsAre(FieldsAre("bob", "Bob", "r3")));
    EXPECT_THAT(state.collectList, ElementsAre(FieldsAre("ann", "Ann", "g1")));
    EXPECT_THAT(sent, ElementsAre(Sent{Request::FriendPicture, "ann"}, Sent{Request::FriendPicture, "bob"}));
    EXPECT_THAT(takeEvents(),
                ElementsAre(Raised{SceneEvent::LifeRequests}, Raised{SceneEvent::LivesToCollect},
                            Raised{SceneEvent::LifeRequests}));
}

TEST_F(Lists, LivesGoToTheTickedUsersWhoAskedForOne) {
    bridge::setGiftUsers("11|1|0|Ann|ann^12|0|0|Bob| ^13|2|1|Cy|cy^14|1|0|short");
    app.sendLives();
    EXPECT_THAT(sent, ElementsAre(Sent{Request::SendLives, "11|"}));
    EXPECT_THAT(state.giftUserList,
                ElementsAre(FieldsAre(12, "", "Bob", 0, false), FieldsAre(13, "cy", "Cy", 1, true)));
}

TEST_F(Lists, JackpotRowsTakeTheirPrizeAndLevelFromTheGroup) {
    bridge::setJackpotStandings("1|ann|Ann|900|2|1|44^2| |Bob|800|9|2|55^3|short|Cy|1|1|1");
    EXPECT_THAT(state.jackpotUserList, ElementsAre(FieldsAre(66, 2, 1, 1, 900, 44, "ann", "Ann"),
                                                   FieldsAre(0, 9, 2, 2, 800, 55, "", "Bob")));
    bridge::setJackpotOwnRank("5|me|Me|700|6|3");
    // Six columns are enough for group 2, which yields maxLevel 51, but group 6 is refused until a
    // seventh is given.
    EXPECT_FALSE(state.hasJackpotMyInfo);
    bridge::setJackpotOwnRank("5|me|Me|700|2|3");
    EXPECT_EQ(state.jackpotMyInfo.maxLevel, 51);
    bridge::setJackpotOwnRank("5|me|Me|700|6|3|400");
    EXPECT_THAT(state.jackpotMyInfo, FieldsAre(110, 6, 3, 5, 700, 400, "me", "Me"));
    EXPECT_TRUE(state.hasJackpotMyInfo);
}

TEST_F(Lists, AllThreeKindsOfPictureArrive) {
    for (const int id : {230, 231, 232})
        bridge::answerPicture(Answer{id}, picture(4, id * 10), id * 10 + 8);
    EXPECT_EQ(state.friendPictures["ann"], PictureBytes(2300, 0xab));
    EXPECT_EQ(state.fbPictures["ann"], PictureBytes(2320, 0xab));
    EXPECT_THAT(takeEvents(),
                ElementsAre(Raised{SceneEvent{1001}}, Raised{SceneEvent{1002}}, Raised{SceneEvent{1003}}));
}

TEST_F(Lists, APictureWhoseLengthsLieIsDropped) {
    // The payload holds 4 + 4 + 3000 = 3008 bytes. The totals are one too many, negative, shorter
    // than the length field, or shorter than field plus id. An id length of 3005 overruns the
    // remaining 3004 bytes by one, and 0xffffffff + 4 would wrap to 3 in 32 bits.
    const std::pair<std::uint32_t, int> idAndTotalLengths[] = {{4, 3009}, {4, -1},      {4, 3},
                                                               {4, 7},    {3005, 3008}, {0xffffffff, 3008}};
    for (const auto& [idLength, total] : idAndTotalLengths)
        bridge::answerPicture(Answer::FriendPicture, picture(idLength, 3000), total);
    bridge::answerPicture(Answer::FriendPicture, {}, 3008);
    bridge::answer(Answer::FriendPicture, "as text", 3008);
    EXPECT_THAT(state.friendPictures, IsEmpty());
    EXPECT_THAT(takeEvents(), IsEmpty());
}

} // namespace
