/*
 * Drives a live base layer through touches, popups, host events and elapsed time, then checks
 * which hooks ran and which popups remain. Taps go in through the Director and are handled in a
 * later frame, so tests call runFor before they expect a result. The trace belongs to the screen
 * on stage and is not cleared within a test, so later expectations list the earlier entries again.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "framework/DialogParts.h"
#include "tests/framework/ScreenTest.h"

using namespace engine;

namespace {

constexpr int OWN_TAG = 900;
constexpr int OWN_POPUP = 77;

/// Notes the hooks in the order of their calls.
class TracingScreen : public CBaseLayer {
public:
    bool onProcBeforeClose(int buttonTag, int actionTag) override {
        trace.push_back(format("before %d %d", buttonTag, actionTag));
        // The trace entry is written before the answer is formed, so a refusal still leaves its
        // "before". When mayClose is false the base hook is not run at all.
        return mayClose && CBaseLayer::onProcBeforeClose(buttonTag, actionTag);
    }
    bool onProcAfterClose(int buttonTag, int actionTag) override {
        trace.push_back(format("after %d %d", buttonTag, actionTag));
        return CBaseLayer::onProcAfterClose(buttonTag, actionTag);
    }
    void onPopupClosed(int popupId) override {
        trace.push_back(format("closed %d", popupId));
        CBaseLayer::onPopupClosed(popupId);
    }
    void tutorialTapped() override { trace.push_back("tapped"); }
    void onHostSilent() override { trace.push_back("silent"); }

    bool mayClose = true;
    std::vector<std::string> trace;
};

class BaseLayer : public ScreenTest<TracingScreen> {
protected:
    /// Its button fills the screen.
    void showOwnPopup() {
        const Ref<Layout> content = makeScreenLayout();
        // Tag 900 and action 3 come back as the two arguments of the hooks, which gives "before
        // 900 3" in the traces.
        layer->addButtonEvent(content->addChild(makeScreenLayout()), OWN_TAG, 3);
        layer->showPopup(content, OWN_POPUP);
    }

    static void tapScreen() {
        Director::instance().touchDown({20, 20});
        Director::instance().touchUp({20, 20});
    }
};

TEST_F(BaseLayer, AButtonIsHandledOnceOnTheNextFrameAndItsPopupClosesBetweenTheHooks) {
    showOwnPopup();
    tapScreen();
    tapScreen();
    // Both taps land before a frame has run. The empty trace shows that a touch calls no hook by
    // itself, and the single set of entries below shows that the second tap adds nothing.
    EXPECT_THAT(layer->trace, IsEmpty());
    runFor(0.1f);
    EXPECT_THAT(layer->trace, ElementsAre("before 900 3", "closed 77", "after 900 3"));
    EXPECT_FALSE(layer->closeTopPopup());
}

TEST_F(BaseLayer, ARefusedButtonLeavesItsPopupOpen) {
    layer->mayClose = false;
    showOwnPopup();
    tapScreen();
    runFor(0.1f);
    // A refusal ends the sequence: neither "closed 77" nor "after 900 3" may follow.
    EXPECT_THAT(layer->trace, ElementsAre("before 900 3"));
    EXPECT_THAT(layer->popupIds(), ElementsAre(OWN_POPUP));
}

TEST_F(BaseLayer, APopupShieldsThoseBelowIt) {
    showOwnPopup();
    // Lies over the own popup, whose screen-wide button would otherwise take the tap and leave
    // "before 900 3".
    layer->showNoEnoughMagic();
    tapScreen();
    runFor(0.1f);
    EXPECT_THAT(layer->trace, IsEmpty());
}

TEST_F(BaseLayer, AScreenLeavesOnceAndThenIgnoresAButtonThatWasPending) {
    registerScreen(ScreenId::MainMenu, [] { return sceneHolding(make<CBaseLayer>()); });
    showOwnPopup();
    tapScreen();
    // The tap is still waiting for its frame when the change of screen begins, so the waiting
    // button has to be dropped.
    EXPECT_TRUE(layer->changeScreen(ScreenId::MainMenu));
    EXPECT_FALSE(layer->changeScreen(ScreenId::MainMenu));
    runFor(2);
    // The fixture's Ref keeps the old layer alive, so its trace can still be read once it has left
    // the stage.
    EXPECT_THAT(layer->trace, IsEmpty());
    EXPECT_NE(runningScreen(), layer.get());
}

TEST_F(BaseLayer, TheBusyPopupClosesWhereverItLies) {
    layer->showIndicator();
    runFor(0.1f);
    // A second call while the busy popup is up must not add another: the list below holds
    // Popup::Plain once.
    layer->showIndicator();
    showOwnPopup();
    runFor(0.1f);
    // The busy popup was shown first and is listed last, so hideIndicator has to take it out from
    // under another one.
    EXPECT_THAT(layer->popupIds(), ElementsAre(OWN_POPUP, Popup::Plain));

    layer->hideIndicator();
    runFor(0.1f);
    EXPECT_THAT(layer->popupIds(), ElementsAre(OWN_POPUP));
    EXPECT_FALSE(layer->indicatorLayer->isVisible());
}

TEST_F(BaseLayer, AnAnswerThatOvertakesTheBusyPopupLeavesNoneBehind) {
    // No frame runs between the request for the busy popup and the answer, so the popup must not
    // turn up afterwards.
    layer->showIndicator();
    layer->onProcEvent(SceneEvent::LevelData, 0, "");
    runFor(0.1f);
    EXPECT_THAT(layer->popupIds(), IsEmpty());
}

TEST_F(BaseLayer, AWaitThatTheHostLeavesUnansweredEndsAfterAWhileAndOnlyThen) {
    layer->showIndicator();
    runFor(10);
    // Asking again starts the wait afresh. 14 seconds later, 24 after the first call, the popup
    // still stands; 1.1 seconds more end it. The limit thus lies between about 14 and 15.1 seconds
    // after the latest call.
    layer->showIndicator();
    runFor(14);
    EXPECT_THAT(layer->popupIds(), ElementsAre(Popup::Plain));
    EXPECT_THAT(layer->trace, IsEmpty());
    runFor(1.1f);
    EXPECT_THAT(layer->popupIds(), IsEmpty());
    // The popup closes first and only then is the screen told of the silence.
    EXPECT_THAT(layer->trace, ElementsAre("closed 0", "silent"));

    layer->showIndicator();
    runFor(5);
    layer->hideIndicator();
    // Longer than the whole limit, so a wait that hideIndicator had left running would add a
    // second "silent".
    runFor(20);
    EXPECT_THAT(layer->trace, ElementsAre("closed 0", "silent", "closed 0"));
}

TEST_F(BaseLayer, TheLoginBonusIsPaidOnceAndShownAtOnce) {
    layer->createActionBar();
    const int coins = state.magicCount;
    // The event alone pays nothing; isFBLoggedIn has to be set as well.
    layer->onProcEvent(SceneEvent::LoginChanged, 0, "");
    EXPECT_EQ(state.magicCount, coins);

    state.isFBLoggedIn = true;
    layer->onProcEvent(SceneEvent::LoginChanged, 0, "");
    // A repeated event for the same login must not pay the 35 coins again.
    layer->onProcEvent(SceneEvent::LoginChanged, 0, "");
    EXPECT_EQ(state.magicCount, coins + 35);
    EXPECT_EQ(textOf("label_magic"), toString(coins + 35));
}

TEST_F(BaseLayer, ASaveRestoredWhileTheScreenIsUpShowsAtOnce) {
    layer->createActionBar();
    bridge::answer(Answer::RestoredSave,
                   "<plist><dict><key>magicCount</key><string>345</string></dict></plist>");
    // Read without running a frame, so the label has to change while the answer is being handled.
    EXPECT_EQ(textOf("label_magic"), "345");
}

TEST_F(BaseLayer, TheSoundSwitchStopsAndRestartsTheScreensMusic) {
    layer->setBGMName("Sounds/sfx/chest_open.mp3");
    layer->showSettings();
    // Sound is on at first, so the first press turns it off. The third shows that music which was
    // restarted can be stopped again.
    for (const bool isOn : {false, true, false}) {
        press("imgSound");
        EXPECT_EQ(state.isSoundOn, isOn);
        EXPECT_EQ(audio::isMusicPlaying(), isOn);
    }
}

TEST_F(BaseLayer, AMessagePassesItsParameterOnToItsButtons) {
    layer->showDialog(DIALOG_TIER1_UNLOCKED, 5);
    // The parameter counts half hours here: 5 reads as 2.5 hours. The same 5 comes back below as
    // the action of the button with tag 501.
    EXPECT_THAT(textOf("lblMessage"), testing::EndsWith("for 2.5 hours"));
    press("btnOk");
    EXPECT_EQ(layer->trace.back(), "after 501 5");
}

TEST_F(BaseLayer, AHintSwallowsTheTouchThatDismissesIt) {
    showOwnPopup();
    layer->showTutorial1("Drag down the spin.", {300, 300}, 1);
    tapScreen();
    runFor(0.1f);
    // Had the tap also reached the popup below, "before 900 3" would stand beside "tapped".
    EXPECT_THAT(layer->trace, ElementsAre("tapped"));

    layer->showTutorial("Drag down the spin.", {300, 300}, 0);
    // No popup is listed after this call, not even the one opened at the start of the test.
    EXPECT_THAT(layer->popupIds(), IsEmpty());
}

TEST_F(BaseLayer, EveryTutorialHasItsPicturesAndCanBeAnswered) {
    for (int id = 1; id <= static_cast<int>(Tutorial::Spotlight); ++id) {
        layer->showTutorial(static_cast<Tutorial>(id));
        // A tutorial is answered by its next button, by its rate button or, when it has neither,
        // by a tap on the screen.
        if (layer->find("btnTutorialNext"))
            press("btnTutorialNext");
        else if (layer->find("btnRate"))
            press("btnRate");
        else
            tapScreen();
        runFor(0.1f);
        // Stops at the first tutorial that stays open, since it would lie in the way of those
        // after it.
        ASSERT_THAT(layer->popupIds(), IsEmpty()) << id;
    }
    EXPECT_EQ(state.tutorialStep, 16);
}

TEST_F(BaseLayer, TheRatePromptStopsAtItsLimit) {
    for (int chance = 0; chance < 100; ++chance)
        layer->showRatePopup();
    // No prompt is closed in between, so the number still open is the number shown in all.
    EXPECT_EQ(std::ssize(layer->popupIds()), state.ratePopupMaxCount);
}

} // namespace
