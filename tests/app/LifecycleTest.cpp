/*
 * Follows the application from launch through background and foreground, and checks how it fits
 * the screen. The fixture begins without a loaded state or a screen, so a test can put saved
 * values, answers or purchases in place before the game begins. The initial settings are the gate:
 * start() delivers them and lets time run until the first screen is up. The later tests set a
 * frame size and a banner height, then call setScreenValues() to work out the SC_ and BUBBLE_
 * values again.
 */
#include "app/BubbleMetrics.h"
#include "engine/core/Clock.h"
#include "state/CSaveUtil.h"
#include "tests/app/AppTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class Lifecycle : public LaunchTest {
protected:
    // The answer alone is not enough: the screen appears only as time runs, hence the 0.3 seconds.
    void start() {
        bridge::answer(Answer::InitialSettings, "[]", 1);
        runFor(0.3f);
    }
};

// Writes each call down in order, so that a test can compare the whole sequence.
struct RecordingAttribution : Attribution {
    void start(const std::string& token, Environment) override { calls.push_back("start " + token); }
    void pause() override { calls.emplace_back("pause"); }
    void resume() override { calls.emplace_back("resume"); }
    void trackEvent(const std::string& token) override { calls.push_back(token); }

    std::vector<std::string> calls;
};

TEST_F(Lifecycle, FirstLaunchWaitsForTheSettingsThenRegistersAndCreatesAUser) {
    app.applicationDidFinishLaunching();
    // A full second passes without settings, and still no screen may appear.
    runFor(1);
    EXPECT_THAT(takeSentIds(), ElementsAre(304, 305, 310));
    EXPECT_FALSE(screen);

    start();
    EXPECT_TRUE(screen);
    EXPECT_THAT(takeSentIds(), ElementsAre(275, 250, 279, 296, 289));
    runFor(6);
    // Only the last 6 seconds count; neither the wait for the settings nor the 0.3 seconds of
    // start() is in the total.
    EXPECT_FLOAT_EQ(gameState().runTimeSpent, 6);
}

TEST_F(Lifecycle, AReturningPlayerIsLookedUpAndReportsTheTimeAway) {
    // Loading the state and passing the first-run check here makes the launch below a later one.
    // With the user id known, the user is looked up and not created.
    gameState().loadState();
    gameState().checkFirstRun();
    bridge::answer(Answer::UserId, "u1");
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    // The report is expected to show 4 for this time away, which sets the mark for 3 but not those
    // for 7, 14 and 30.
    clock::advance(4 * ONEHOUR);
    sent.clear();

    start();
    EXPECT_THAT(
        sent, ElementsAre(Sent{Request::TrackChurn, "Churn^Days since last login|4^3 days missing|1"
                                                    "^7 days missing|0^14 days missing|0^30 days missing|0"},
                          Sent{Request::Notifications}, Sent{Request::UserInfo}));
}

TEST_F(Lifecycle, TheGameStartsOnceHoweverOftenTheSettingsCome) {
    // With the two calls of start() the settings come three times, both before and after the first
    // screen exists.
    bridge::answer(Answer::InitialSettings, "[]", 1);
    start();
    const RecordingScreen* first = screen;
    start();
    EXPECT_EQ(screen.get(), first);
    EXPECT_EQ(gameState().numberofSession, 1);
}

TEST_F(Lifecycle, APurchaseBeforeTheFirstScreenIsCreditedThereAndASalesOnceItsSaleHasCome) {
    // No screen is there to credit these. The pass is credited by the first screen, while the two
    // sale products wait until a sale with their id is loaded.
    for (const std::string& product : {BUY_GOLDEN_PASS, std::string("sale.a"), std::string("sale.b")})
        bridge::answer(Answer::Purchase, product, 1);
    start();
    EXPECT_THAT(screen->storeResults, ElementsAre("bought " + BUY_GOLDEN_PASS));

    // Loading the same sale twice must credit its waiting purchase once.
    for (int load = 0; load < 2; ++load)
        bridge::answer(Answer::Sales, R"({"theme":"1", "iap_apple_id":"sale.a"})", 1);
    EXPECT_THAT(screen->storeResults, ElementsAre("bought " + BUY_GOLDEN_PASS, "bought sale.a"));
    CSaveUtil::destroyInstance();
    EXPECT_TRUE(CSaveUtil::sharedInstance()->getBoolForKey("sale.a"));
    // No sale named this product, so it is not marked as bought.
    EXPECT_FALSE(CSaveUtil::sharedInstance()->getBoolForKey("sale.b"));
}

TEST_F(Lifecycle, StartingWithTheSoundOffSwitchesOffTheSavedOption) {
    gameState().loadState();
    ASSERT_TRUE(gameState().isSoundOn);
    // Saves the sound as on, so the launch option has to win over the value that is loaded at the
    // start.
    gameState().saveState();
    app.startWithSoundOff();
    app.applicationDidFinishLaunching();
    start();
    EXPECT_FALSE(gameState().isSoundOn);
}

TEST_F(Lifecycle, WithoutSettingsThePlayerIsToldAndNothingStarts) {
    // The value 0 marks the settings as failed, even though the text is the same as in a good
    // answer.
    bridge::answer(Answer::InitialSettings, "[]", 0);
    runFor(1);
    EXPECT_FALSE(screen);
    EXPECT_THAT(sent,
                ElementsAre(Sent{Request::ShowMessage, "Please keep your device online and restart game."}));
}

TEST_F(Lifecycle, LateCharacterDetailsKeepTheFirstQuests) {
    const auto descriptions = [] {
        std::string all;
        for (const tagQuest& quest : g_QuestsList)
            all += LCommon::getQuestDescription(quest);
        return all;
    };
    start();
    const std::string drawn = descriptions();
    // Without this, two empty lists of quests would compare equal and the test would prove
    // nothing.
    ASSERT_NE(drawn, "");
    bridge::answer(Answer::CharacterDetails, "[]", 1);
    EXPECT_EQ(descriptions(), drawn);
}

TEST_F(Lifecycle, LateCharacterDetailsLoseNothingThatWasPlayed) {
    start();
    // These values exist only in memory, so reloading the state when the details arrive would lose
    // them. The details have to be merged: character "2" is entry 1, which gets its tier and keeps
    // its wins.
    gameState().magicCount = 77;
    gameState().characters[1].levelsWon = 3;
    bridge::answer(Answer::CharacterDetails, R"([{"character_id":"1"}, {"character_id":"2", "tier":"2"}])",
                   1);
    EXPECT_EQ(gameState().magicCount, 77);
    EXPECT_EQ(gameState().characters[1].levelsWon, 3);
    EXPECT_EQ(gameState().characters[1].tier, 2);

    // Drops the state in memory; the session counted by start() must still be found afterwards.
    forgetGameState();
    EXPECT_EQ(freshGameState().numberofSession, 1);
}

TEST_F(Lifecycle, CountersRestoredAtTheirLimitStayThere) {
    // Both counters are restored at the largest int. The start would add a session and the answer
    // a life request, and one more would overflow.
    bridge::answer(Answer::RestoredSave,
                   "<plist><dict><key>numberofSession</key><string>2147483647</string>"
                   "<key>requestlifeCount</key><string>2147483647</string></dict></plist>");
    start();
    bridge::answer(Answer::LifeRequested, "", 1);
    EXPECT_EQ(gameState().numberofSession, INT32_MAX);
    EXPECT_EQ(gameState().requestlifeCount, INT32_MAX);
}

TEST_F(Lifecycle, BackgroundSavesAndStopsAndForegroundReloads) {
    start();
    gameState().magicCount = 77;
    sent.clear();
    app.applicationDidEnterBackground();
    EXPECT_THAT(takeSentIds(), ElementsAre(278, 250));
    EXPECT_FALSE(Director::instance().isAnimating());

    // Stands for a change made while in the background. The return loads the saved 77 over it.
    gameState().magicCount = 1;
    app.applicationWillEnterForeground();
    EXPECT_EQ(gameState().magicCount, 77);
    EXPECT_TRUE(Director::instance().isAnimating());
}

TEST_F(Lifecycle, TheAttributionServiceFollowsTheApplication) {
    RecordingAttribution service;
    app.setAttribution(service);
    app.applicationDidFinishLaunching();
    app.sendMixpanelEventTutorial("Tutorial");
    app.sendMixpanelEventIAP("Buy_IAP");
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    // The start call is matched by its beginning, so its token is left open. The tutorial and the
    // purchase each report one token, between the start and the pause.
    EXPECT_THAT(service.calls, ElementsAre(HasSubstr("start "), "u7rkdm", "e3wjny", "pause", "resume"));
}

TEST_F(Lifecycle, ScreenMetricsFollowTheFrameAndTheBanner) {
    struct Case {
        Size frame;
        bool isAdFree;
        float height, bubbleSize, speed, dialogScale, backgroundScale;
    };
    // The width is always 768 units, so 1080 x 1920 gives 1920 * 768 / 1080 = 1365.33. The second
    // case has the banner: 1024 - 90 = 934. The speed grows with the height, 1200 for each 1024
    // units, while the background scale is the height over 1024 but never below 1.
    const Case cases[] = {
        {{1080, 1920}, true, 1365.33f, 67, 1600, 1.2f, 1.333f},
        {{768, 1024}, false, 934, 46.9f, 1094.53f, 1, 1},
        {{3840, 5632}, true, 1126.4f, 67, 1320, 1, 1.1f}, // The shortest screen that counts as tall.
    };
    // Reported once for all cases, yet only the one that is not free of ads loses height to it.
    bridge::answer(Answer::BannerHeight, "", 90);
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.frame.height);
        Director::instance().setFrameSize(expected.frame);
        gameState().isRemoveAds = expected.isAdFree;
        app.setScreenValues();
        EXPECT_NEAR(SC_HEIGHT, expected.height, 0.01);
        EXPECT_EQ(Director::instance().getDesignSize().height, SC_HEIGHT);
        // Frame points count down from the top and design points up from the bottom, so the
        // frame's top is SC_HEIGHT. The zero line lies at the banner's edge, not at the bottom of
        // the frame.
        EXPECT_NEAR(Director::instance().toDesignPoint({0, 0}).y, SC_HEIGHT, 0.01);
        EXPECT_NEAR(Director::instance().toDesignPoint({0, expected.frame.height - SC_ADHEIGHT}).y, 0, 0.01);
        EXPECT_EQ(BUBBLE_SIZE, expected.bubbleSize);
        EXPECT_NEAR(BUBBLE_SPEED, expected.speed, 0.01);
        EXPECT_EQ(SC_DLG_SCALE, expected.dialogScale);
        EXPECT_NEAR(SC_BG_SCALE, expected.backgroundScale, 0.001);
    }
    bridge::answer(Answer::BannerHeight, "", 0);
}

TEST_F(Lifecycle, TheBannerTakesNoMoreThanItsShareOfTheFrame) {
    Director::instance().setFrameSize({1080, 1920});
    // The banner may take at most 15 percent of the frame: 1920 * 0.15 = 288. A negative height
    // counts as none.
    for (const auto& [reported, taken] : {std::pair{-2000, 0.0f}, {90, 90.0f}, {100000, 288.0f}}) {
        bridge::answer(Answer::BannerHeight, "", reported);
        app.setScreenValues();
        EXPECT_EQ(SC_ADHEIGHT, taken);
        EXPECT_NEAR(SC_HEIGHT, (1920 - taken) * 768 / 1080, 0.01);
    }
    bridge::answer(Answer::BannerHeight, "", 0);
}

TEST_F(Lifecycle, AWindowOfAnyShapeShowsAPortraitScreenBetweenTheShortestAndTheTallest) {
    struct Case {
        Size frame;
        float banner, height;
    };
    // Heights stay between 1024 and 1706.67. The 1200 x 600 window would give 384 and is raised to
    // 1024; 600 x 1800 would give 2304 and is cut to 1706.67.
    const Case cases[] = {
        {{1200, 600}, 0, 1024},      {{1024, 1024}, 0, 1024},    {{768, 1024}, 90, 1024},
        {{1080, 2400}, 0, 1706.67f}, {{600, 1800}, 0, 1706.67f},
    };
    // Turns on the lower limit: the 768 x 1024 frame with its banner gave 934 above, but gives
    // 1024 in a window.
    app.setWindowed();
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.frame.width);
        bridge::answer(Answer::BannerHeight, "", static_cast<int>(expected.banner));
        Director::instance().setFrameSize(expected.frame);
        app.setScreenValues();
        EXPECT_NEAR(SC_HEIGHT, expected.height, 0.01);
        EXPECT_EQ(SC_WIDTH, 768);
        EXPECT_EQ(SC_TYPE, expected.height / 1024 < 1.1f ? 1 : 0);
        const float shown = expected.frame.height - expected.banner;
        const Vec2 middle{expected.frame.width / 2, shown / 2};
        EXPECT_NEAR(Director::instance().toDesignPoint(middle).x, SC_WIDTH_HALF, 1);
        EXPECT_NEAR(Director::instance().toDesignPoint(middle).y, SC_HEIGHT_HALF, 1);
        // Bars above and below take what a window has beyond the tallest screen.
        const float bar = (shown - SC_HEIGHT / SC_FACTOR) / 2;
        // For 600 x 1800 a unit is 600 / 768 of a pixel, so the screen fills 1333.33 pixels and
        // each bar takes 233.33. The top of the screen then lies at the lower edge of the upper
        // bar.
        EXPECT_NEAR(Director::instance().toDesignPoint({0, bar}).y, SC_HEIGHT, 1);
    }
    bridge::answer(Answer::BannerHeight, "", 0);
}

} // namespace
