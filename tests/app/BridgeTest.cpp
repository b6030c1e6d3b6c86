/*
 * Tests both directions between the game and its host. Answers passed to the bridge must turn into
 * scene events, changes of the state or store results, and calls on the application must turn into
 * requests with the right number, text and value. The tests play the host themselves, so an answer
 * comes exactly when a test gives it. What must survive a restart is checked by loading the state
 * again, or by destroying the CSaveUtil instance and asking a new one.
 */
#include "tests/app/AppTest.h"

using namespace engine;

namespace {

using Bridge = AppTest;

TEST_F(Bridge, AnswersBecomeTheirSceneEvents) {
    // Pairs of an answer's number and the number of the event it raises. For these the text and
    // the value pass through unchanged.
    const std::pair<int, int> eventOfAnswer[] = {
        {242, 1022}, {255, 1019}, {262, 1011}, {263, 1012}, {266, 1013}, {285, 1020}, {286, 1021},
        {291, 1023}, {292, 1025}, {293, 1024}, {294, 1026}, {295, 1027}, {297, 1028}, {298, 1029}};
    for (const auto& [answer, event] : eventOfAnswer) {
        bridge::answer(Answer{answer}, "text", 7);
        EXPECT_THAT(takeEvents(), ElementsAre(Raised{SceneEvent{event}, "text", 7}));
    }
    // These do not follow the plain pattern: the four answers raise two events, the text is
    // dropped, and the login event carries 1 although 7 was sent.
    for (const int answer : {247, 225, 313, 999})
        bridge::answer(Answer{answer}, "text", 7);
    EXPECT_THAT(takeEvents(),
                ElementsAre(Raised{SceneEvent::PushReceived}, Raised{SceneEvent::LoginChanged, "", 1}));
}

TEST_F(Bridge, AConfirmedGiftMovesALifeOnceForEachRequestSentAndIsSavedAtOnce) {
    // Two requests to collect and one to give are now waiting. Sending them moves no life; only a
    // matching confirmation does.
    state.liveCount = 2;
    app.collectLive("g1");
    app.collectLive("g2");
    app.giveLive("r1|ann");

    // Confirmations of what was not sent, or sent the other way, settle nothing and tell no screen.
    for (const auto& [answer, text] : {std::pair{Answer::LifeCollected, "r1|ann"},
                                       {Answer::LifeCollected, "g3"},
                                       {Answer::LifeGiven, "g1"}})
        bridge::answer(answer, text, 1);
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(state.liveCount, 2);

    bridge::answer(Answer::LifeCollected, "g2", 1);
    // The first confirmation has already settled g2, so this repeat finds nothing waiting and
    // raises no event.
    bridge::answer(Answer::LifeCollected, "g2", 1);
    bridge::answer(Answer::LifeGiven, "r1|ann", 1);
    EXPECT_THAT(takeEvents(), ElementsAre(Raised{SceneEvent::LifeCollected, "g2", 1},
                                          Raised{SceneEvent::LifeGiven, "r1|ann", 1}));

    // What the next launch finds.
    state.loadState();
    // 2 + 1 collected - 1 given is 2 again, so only the counters below show that both moves took
    // place. The test itself never saves, so the values found here were stored by the answers.
    EXPECT_EQ(state.liveCount, 2);
    EXPECT_EQ(state.receivelifeCount, 1);
    EXPECT_EQ(state.sendlifeCount, 1);

    // A host that names no request confirms the oldest that awaits, as long as one does.
    bridge::answer(Answer::LifeCollected, "", 1);
    // The answer before this one settled g1, the last that was waiting. This one has nothing left
    // to confirm, so the lives stop at 3 and the received count at 2.
    bridge::answer(Answer::LifeCollected, "", 1);
    state.loadState();
    EXPECT_EQ(state.liveCount, 3);
    EXPECT_EQ(state.receivelifeCount, 2);
}

TEST_F(Bridge, AnAnswerWithoutAScreenStillChangesTheState) {
    // Takes the screen away, so that the login answer has nobody to tell. The state must change
    // all the same, and sending an event reports false.
    Director::instance().reset();
    bridge::answer(Answer::LoginState, "", 1);
    EXPECT_TRUE(state.isFBLoggedIn);
    EXPECT_FALSE(app.sendEventToCurrentScene(SceneEvent::Mailbox));
}

TEST_F(Bridge, TheShotsRequestNamesTheLevelOfEachMap) {
    state.nCurLevel = 3;
    state.extraLevelNumber = 41;
    state.nVipCurLevel = 7;
    state.curMushroomLevel = 3012;
    state.nHalloweenCurLevel = 1;
    state.nXmasCurLevel = 2;
    state.nValentineCurLevel = 4;
    int mode = 0;
    // The modes are taken by counting up from 0, so these texts must stay in the order of the
    // MapMode values. Two levels go out one lower than they are stored, 41 as 40 and 3012 as 3011.
    // The regular level goes out as it is, and the other four get their map's base added, such as
    // 2000 + 7.
    for (const char* text : {"-1|3", "-1|40", "-1|2007", "-1|3011", "-1|5001", "-1|6002", "-1|7004"}) {
        state.mapMode = MapMode{mode++};
        app.getLevelInfo(-1, true);
        EXPECT_THAT(takeSent(), ElementsAre(Sent{Request::LevelShots, text, 1}));
    }
}

TEST_F(Bridge, RequestsCarryTheirFieldsInOrder) {
    state.mapMode = MapMode::Vip;
    state.jackpotFirstRewarded = true;
    state.mushroomInfos[1].lastPlayedLevel = 3105;
    // Set beforehand so that the check below can see a download request clear it.
    g_receivedLevelData = true;
    app.downloadLevelInfo(7);
    app.downloadLevelData(2007, "file", "8C");
    app.downloadMushroomLevelInfo(1);
    app.downloadMushroomLevelData(3106, "file", "7A", 1);
    app.getJackpotTopRank();
    app.updateJackpotScore(40, 9000);
    app.getSales(5, 1.5f);
    // The volume travels as a whole percentage in the value: 0.5 becomes 50.
    app.playSound("a.mp3", 0.5f);
    state.isSoundOn = false;
    // With the sound off no request may go out, which is why the expected list ends with a.mp3.
    app.playSound("b.mp3", 0.5f);

    EXPECT_FALSE(g_receivedLevelData);
    EXPECT_THAT(sent,
                ElementsAre(Sent{Request::LevelInfo, "2|-1|2000|3000|5000|6000|7000", 7},
                            Sent{Request::LevelData, "2|file|8C|0", 2007},
                            Sent{Request::HutLevelInfo, "3105|0|1|", 1},
                            Sent{Request::HutLevelData, "file|7A|3106|", 1},
                            Sent{Request::JackpotTopRank, "1|0"}, Sent{Request::JackpotScore, "40|2", 9000},
                            Sent{Request::Sales, "1.500000", 5}, Sent{Request::PlaySound, "a.mp3", 50}));
}

TEST_F(Bridge, EachRequestGoesOutUnderItsNumber) {
    app.submitAchievement("first", "second");
    app.submitScore(100, 1);
    app.showLeaderboard();
    app.buyProduct("coins");
    app.restoreProducts();
    app.showMoreApps();
    app.showPlayHaven();
    app.showRateApp();
    app.connectFacebook();
    app.requestFriendList();
    bridge::answer(Answer::LifeRequests, "r1|ann|Ann");
    app.checkIncomingRequests();
    app.giveLive("r1");
    app.collectLive("r1");
    app.getFbFriendList();
    app.updateUserEconomics();
    app.playSound("a.mp3", 1);
    app.uploadGameDataTonet();
    // This answer makes the game send ProfileReceived by itself, so its number belongs in the list
    // between those of the calls around it.
    bridge::answer(Answer::MyProfile, "me");
    app.checkAppVersion();
    app.downloadLevelInfo(0);
    app.downloadLevelData(0, "file", "1A");
    app.downloadMushroomLevelInfo(0);
    app.downloadMushroomLevelData(3000, "file", "1A", 0);
    app.requestSpawnAlgData();
    app.sendFuseEvent("event");
    app.sendFuseEventPerLevel("event", 0);
    app.sendFusePurchase("event", 1);
    app.sendMixpanelEventTutorial("event");
    app.sendMixpanelEventLevelEnd("event");
    app.sendMixpanelEventFriends("event");
    app.sendMixpanelEventIAP("event");
    app.sendMixpanelEventRegister("event");
    app.sendMixpanelEventItemPurchased("event");
    app.sendMixpanelEventItemsWon("event");
    app.sendMixpanelEventSessionEnd("event");
    app.sendMixpanelEventChurn("event");
    app.sendMixpanelRevenue("0.99");
    app.setSceneType(1002);
    app.completeTutorialEvent();
    app.showRV();
    app.getUserInfo();
    app.createUser();
    app.sendGiftRequest();
    app.getGiftRequests();
    app.sendLives();
    app.getLevelInfo(-1, false);
    app.sendNotificationRequest();
    app.updateJackpotScore(1, 100);
    app.getJackpotTopRank();
    app.shareJackpotToFB();
    app.shareLevelCompleteToFB(1);
    app.shareLevelCompleteToTW(1);
    app.getCoinSet();
    app.showMessage("text");
    app.getLevelInitInfo();
    app.getSales(1, 0);
    app.inviteFriendsGetSocial();
    app.askRedeem("code");

    // The host knows requests by number alone, so renumbering one breaks the exchange and fails
    // here. The order is compared too: moving a call above means moving its number as well.
    EXPECT_THAT(takeSentIds(),
                ElementsAre(201, 205, 202, 204, 211, 213, 217, 219, 222, 224, 226, 229, 233, 236, 239, 242,
                            245, 248, 250, 252, 254, 256, 258, 259, 261, 265, 268, 269, 270, 271, 272, 273,
                            274, 275, 276, 277, 278, 279, 280, 282, 284, 287, 288, 289, 292, 293, 294, 295,
                            296, 297, 298, 299, 300, 301, 304, 306, 307, 308, 309, 313));
}

TEST_F(Bridge, ThePriceStepIsTakenUnlessItIsBelowOne) {
    state.nMaxLevel = 250;
    // The step of 100 sets the index and the cost. The 0 and the -5 are refused, so both values
    // stay as the first round left them.
    for (const int step : {100, 0, -5}) {
        bridge::answer(Answer::PriceStep, "", step);
        EXPECT_EQ(CLG_INDEX, 2);
        EXPECT_EQ(REFILL_LIVE_COST, 33);
    }
}

TEST_F(Bridge, RatingPaysTheFirstCoinRowIfThereIsOne) {
    bridge::answer(Answer::AppVersion, "", 9);
    bridge::answer(Answer::AppRated);
    // No coin rows are loaded yet, so nothing is paid on top of the 20 coins of a new player. The
    // reward also stays unclaimed, which lets a later rating still pay.
    EXPECT_EQ(state.magicCount, 20);
    EXPECT_FALSE(state.isGotFreeMagic());

    state.loadFromMetaData("mgc12=$0.00\nmgc15=$0.99");
    bridge::answer(Answer::AppRated);
    // The first row, mgc12, is worth 12 coins: 20 + 12 = 32. Only this second rating raises the
    // event, as the first paid nothing.
    EXPECT_EQ(state.magicCount, 32);
    EXPECT_TRUE(state.isGotFreeMagic());
    EXPECT_THAT(takeEvents(), ElementsAre(Raised{SceneEvent::RatingRewarded}));
}

TEST_F(Bridge, RatingCoinsAreEarnedNotBought) {
    state.loadFromMetaData("mgc12=$0.00\nmgc15=$0.99");
    // A quest that any purchase of coins would advance. If the 12 rating coins were booked as
    // bought, its percentage would leave 0.
    const tagQuest anyCoinPurchase{QUEST_BOSS_AND_COINS, 3, 1};
    g_QuestsList = {anyCoinPurchase};
    const int earned = state.totalCoinsEarned;
    bridge::answer(Answer::AppRated);
    state.checkQuestsAchieved();
    EXPECT_EQ(state.totalCoinsEarned, earned + 12);
    EXPECT_EQ(questPercent(anyCoinPurchase), 0);
    EXPECT_EQ(state.collectableQuests(), 0);
}

TEST_F(Bridge, TheProfileIsConfirmedAndThePlayersOwnRecordFollowsIt) {
    bridge::answer(Answer::MyProfile, "me");
    // The same profile again: it is confirmed with the value 1 instead of 0 and adds no second
    // record.
    bridge::answer(Answer::MyProfile, "me");
    EXPECT_THAT(
        sent, ElementsAre(Sent{Request::ProfileReceived, "me", 0}, Sent{Request::ProfileReceived, "me", 1}));
    // This has to stop the test on failure, because the operator[] below would create a missing
    // record and hide the fault.
    ASSERT_THAT(state.friendMap, ElementsAre(testing::Key("me")));
    EXPECT_EQ(state.friendMap["me"].id, "me");
}

TEST_F(Bridge, StoreResultsReachTheScreenAndOnlyAPurchaseIsSavedAtOnce) {
    // Result 1 is a purchase, 2 a failure and 4 a cancel. Result 3 reaches no screen, so four
    // answers leave three entries.
    for (const int result : {1, 2, 3, 4})
        bridge::answer(Answer::Purchase, "item" + toString(result), result);
    bridge::answer(Answer::Restore, "a|b", 1);
    bridge::answer(Answer::Restore, "why", 2);
    EXPECT_THAT(screen->storeResults, ElementsAre("bought item1", "failed :item2", "cancelled :item4",
                                                  "restored a|b", "not restored why"));

    // Drops the values held in memory, so the flags read next come from what was stored. Nothing
    // in the test saves, so the purchase must have done it.
    CSaveUtil::destroyInstance();
    EXPECT_TRUE(CSaveUtil::sharedInstance()->getBoolForKey("item1"));
    EXPECT_FALSE(CSaveUtil::sharedInstance()->getBoolForKey("item2"));
}

TEST_F(Bridge, APurchaseNamedLikeAKeyOfTheStateIsRefused) {
    state.magicCount = 130;
    state.saveState();
    // A product's id serves as its key in the save that also holds the state. Accepting
    // "magicCount" would write a flag over the coins, so only "item" may get through and the 130
    // coins must survive the reload.
    for (const char* key : {"magicCount", "UnlockLevel_0_unlocked", "levelgoal", "isFirstRun", "item"})
        bridge::answer(Answer::Purchase, key, 1);
    EXPECT_THAT(screen->storeResults, ElementsAre("bought item"));

    CSaveUtil::destroyInstance();
    state.loadState();
    EXPECT_EQ(state.magicCount, 130);
    EXPECT_TRUE(CSaveUtil::sharedInstance()->getBoolForKey("item"));
}

TEST_F(Bridge, ADestroyedScreenStopsBeingTheDelegateButDoesNotUnseatItsSuccessor) {
    // Replaces the screen made by the fixture. The old one goes away after the new one has become
    // the delegate, and must not clear that role when it does: the first purchase request still
    // has to go out.
    showScreen();
    runFor(0.1f);
    LStoreManager::sharedInstance()->buyProduct("first");
    Director::instance().reset();
    runFor(0.1f);
    ASSERT_FALSE(screen);
    // No delegate is left, so this request is not sent, and the purchase answered next is not
    // marked as bought.
    LStoreManager::sharedInstance()->buyProduct("second");
    bridge::answer(Answer::Purchase, "first", 1);

    EXPECT_THAT(sent, ElementsAre(Sent{Request::BuyProduct, "first"}));
    EXPECT_FALSE(CSaveUtil::sharedInstance()->getBoolForKey("first"));
}

} // namespace
