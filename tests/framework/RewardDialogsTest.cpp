/*
 * Opens the dialogs that announce or hand out rewards and checks their texts, their payments and
 * the requests that reach the host. They are opened by host events or by direct calls, with data
 * put in through the state or the bridge. Requests are compared through takeSent, which hands over
 * those made since it was last called. Where a payment must outlast the app, loadState reads the
 * save back.
 */
#include "tests/framework/ScreenTest.h"

using namespace engine;

namespace {

using RewardDialogs = ScreenTest<>;

TEST_F(RewardDialogs, ANotificationPaysItsRowAndSavesItAndAnUnknownOneOpensNothing) {
    layer->onProcEvent(SceneEvent::LocalNotificationOpened, -1, "");
    EXPECT_THAT(layer->popupIds(), IsEmpty());

    const int coins = state.magicCount;
    scheduled_local_notification_list[3].coins = 17;
    layer->onProcEvent(SceneEvent::LocalNotificationOpened, 3, "");
    press("btnCollect");
    EXPECT_EQ(state.magicCount, coins + 17);
    // Coins that were added only in memory would be lost here.
    state.loadState();
    EXPECT_EQ(state.magicCount, coins + 17) << "saved";
}

TEST_F(RewardDialogs, AQuestRewardIsSavedWhenCollectedBeforeItsFlightEnds) {
    g_QuestsList[0] = {.type = 1,
                       .level = 1,
                       .target = 1,
                       .rewardType = QUEST_REWARD_COINS,
                       .rewardAmount = 40,
                       .achieved = true};
    const int coins = state.magicCount;
    layer->showQuestDlg();
    Widget* reward = layer->seek("quest1_reward_item_bg");
    // The touch goes straight to the widget because press would also run frames, and the save has
    // to be read before the flight has moved.
    const Touch touch{reward->getContentSize().center(), {}, {}};
    ASSERT_TRUE(reward->onTouchBegan(touch));
    reward->onTouchEnded(touch);

    // The app dies during the flight: what the save holds is what the next launch has.
    state.loadState();
    EXPECT_EQ(state.magicCount, coins + 40);
    EXPECT_TRUE(g_QuestsList[0].collected);
    // Long enough for the flight to end; its arrival must not pay a second time.
    runFor(2);
    EXPECT_EQ(state.magicCount, coins + 40) << "paid once";
}

TEST_F(RewardDialogs, TheVideoDialogCountsWhatWasWatchedAndAsksForTheNext) {
    state.curAdCountForSpin = 2;
    layer->showTVDialog(false);
    // Two videos were watched, so the dialog shows the third of five as the next.
    EXPECT_EQ(textOf("lb_video_count"), "3/5");
    press("btn_continue");
    EXPECT_THAT(takeSent(), ElementsAre(Sent{Request::ShowRewardedVideo}));
}

TEST_F(RewardDialogs, TheLaterInvitationTiersShowFromElevenFriends) {
    for (const auto& [friends, firstTier] : {std::pair{10, "Invite 1 Friend"}, {11, "Invite 8 Friends"}}) {
        state.acceptedFriendCount = friends;
        layer->showIncentiveInvite();
        EXPECT_EQ(textOf("lb_num_friend0"), firstTier);
        layer->closeTopPopup();
    }
}

TEST_F(RewardDialogs, TheJackpotIsToldTheLatestScoreOutsideTheSpecialModes) {
    state.nCurLevel = 10;
    state.highscores[9] = 900;
    CBaseLayer::updateJackpotScore();
    // nCurLevel stays at 10, yet the reported index moves from 9 to 10 once highscores[10] holds a
    // score.
    state.highscores[10] = 1000;
    CBaseLayer::updateJackpotScore();
    state.mapMode = MapMode::Vip;
    // Sends nothing in the VIP mode, so the list below has two requests for three calls.
    CBaseLayer::updateJackpotScore();
    EXPECT_THAT(takeSent(), ElementsAre(Sent{Request::JackpotScore, "9|0", 900},
                                        Sent{Request::JackpotScore, "10|1", 1000}));
}

TEST_F(RewardDialogs, NewStandingsReplaceTheOldAndAnEndlessLevelShowsItsGroupsTop) {
    layer->setSceneID(SCENE_REGULAR_MAP);
    bridge::setJackpotStandings("1| |Ann|12000|1|1|20^2| |Bo|50|1|2|20^");
    layer->refreshJackpotScoreUpdate();
    // The new standings have one row where the old had two, so the second name must vanish.
    bridge::setJackpotStandings("2| |Bo|34000|1|1|1000^");
    layer->onProcEvent(SceneEvent::JackpotScore, 1, "");
    runFor(0.2f);
    EXPECT_EQ(textOf("jackpot_score_0"), "34,000");
    // The level sent is 1000, but the label shows 35, the top of its group.
    EXPECT_EQ(textOf("jackpot_level_0"), "35");
    EXPECT_EQ(layer->find("jackpot_name_1"), nullptr);
}

TEST_F(RewardDialogs, NewMailReplacesAnOpenMailboxAndTheAnswerLiftsTheBusyIndicator) {
    bridge::setRequestUsers("1|0|0|Ann| ^");
    layer->showMessageBoxDlg(CBaseLayer::MAILBOX_ASK_FOR_LIVES);
    bridge::setGiftUsers("7|0|0|Bo| ^8|0|0|Cy| ^");
    layer->showMessageBoxDlg(CBaseLayer::MAILBOX_MESSAGES);
    // The second mailbox took the place of the first instead of lying over it.
    EXPECT_EQ(layer->popupIds().size(), 1u);

    press("btn_accept");
    EXPECT_THAT(takeSent(), ElementsAre(Sent{Request::SendLives, "7|8|"}));
    // The mailbox has given way to the busy popup, which stays until LivesSent arrives.
    EXPECT_EQ(layer->popupIds().size(), 1u);
    layer->onProcEvent(SceneEvent::LivesSent, 1, "");
    runFor(0.1f);
    EXPECT_THAT(layer->popupIds(), IsEmpty());

    // Asking for lives waits in the same way for its own answer.
    bridge::setRequestUsers("1|0|0|Ann| ^");
    layer->showMessageBoxDlg(CBaseLayer::MAILBOX_ASK_FOR_LIVES);
    press("btn_accept");
    EXPECT_THAT(takeSent(), ElementsAre(Sent{Request::AskForLives}));
    EXPECT_EQ(layer->popupIds().size(), 1u);
    layer->onProcEvent(SceneEvent::LivesAskedFor, 1, "");
    runFor(0.1f);
    EXPECT_THAT(layer->popupIds(), IsEmpty());
}

} // namespace
