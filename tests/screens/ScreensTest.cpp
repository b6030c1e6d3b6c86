/*
 * Runs whole screens on a bare app and drives them by touches and events: the start screen, the
 * prize wheel, the hut and the boost selection. The fixture is also the host, so requests from the
 * screens are counted and not answered. open stages a scene and lets it settle, press and
 * pullLever feed it touches, and BareApp::runFor moves time on. What the screens pay or keep is
 * then read from the shared game state.
 */
#include "screens/CSplashScene.h"
#include "screens/hut/MushroomHut.h"
#include "screens/pregame/CSelBoostScene.h"
#include "screens/wheel/CDailySpin.h"
#include "screens/wheel/Lever.h"
#include "state/GameState.h"
#include "tests/support/BareApp.h"

#include "engine/core/Format.h"
#include "engine/ui/Label.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

/// A screen of this folder on stage, with a blank one standing for the map.
class Screens : public testing::Test, public Host {
protected:
    Screens() {
        state.loadState();
        state.isPassSpinTuto = true;
        game.app.setScreenValues();
        bridge::setHost(this);
        registerScreen(ScreenId::RegularMap, [] { return sceneHolding(make<CBaseLayer>()); });
    }
    // Must happen before the members go: requestCounts is destroyed ahead of game, and a request
    // sent while the app closes would otherwise reach a fixture that is half gone.
    ~Screens() override { bridge::setHost(nullptr); }

    void receive(Request request, const std::string&, int) override { ++requestCounts[request]; }

    // The screen is asked for only after two seconds of running. The reference is good only while
    // that screen lives, so callers that leave it must open the next one anew.
    CBaseLayer& open(const Ref<Scene>& scene) {
        Director::instance().runScene(scene);
        BareApp::runFor(2);
        return *runningScreen();
    }

    static void press(CBaseLayer& screen, std::string_view name) {
        Widget* button = screen.seek(name);
        // The touch begins and ends at the button's centre with no move between, which makes it a
        // plain tap.
        const Touch touch{button->getContentSize().center(), {}, {}};
        button->onTouchBegan(touch);
        button->onTouchEnded(touch);
    }

    static void pullLever(CBaseLayer& wheel) {
        Lever* lever = wheel.find<Lever>("imgSpinBall");
        const Touch pulled{{}, {0, 0}, {0, 400}};
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_TRUE(lever->onTouchBegan(pulled));
        lever->onTouchMoved(pulled);
        lever->onTouchEnded(pulled);
    }

    // Declared first, so the app exists before the constructor's body loads the state and sets the
    // screen values.
    BareApp game;
    LCommon& state = gameState();
    std::map<Request, int> requestCounts;
};

TEST_F(Screens, TheStartScreenLoadsAgainOnlyForTheFirstVersionAnswer) {
    Director::instance().runScene(CSplashScene::scene());
    BareApp::runFor(1.2f);
    CBaseLayer& start = *runningScreen();
    for (int answer = 0; answer < 3; ++answer) {
        start.onProcEvent(SceneEvent::VersionChecked, 0, "");
        BareApp::runFor(0.2f);
    }
    // One request comes from the start and one from the first answer. The second and third answers
    // must add none.
    EXPECT_EQ(requestCounts[Request::CheckVersion], 2);
    EXPECT_EQ(CSplashScene::getInstance(), &start);
    // By now the start screen has moved on, and its instance must be cleared and not left pointing
    // at a screen that is gone.
    BareApp::runFor(3);
    EXPECT_EQ(CSplashScene::getInstance(), nullptr);
}

TEST(StartScreen, MakesOnlyAQuickLoadingStepUpToTwoSeconds) {
    const struct {
        float elapsed;
        float extra;
    } cases[] = {{0, 0}, {0.4f, 1.6f}, {1.99f, 0.01f}, {2, 0}, {2.5f, 0}, {-0.1f, 0}};
    // A step of 0.4 seconds is stretched by 1.6 to make 2. Nothing is added at 2 or above, nor for
    // a step of zero or a negative time.
    for (const auto& row : cases)
        EXPECT_NEAR(extraLoadingWait(row.elapsed), row.extra, 1e-5f) << row.elapsed;
}

TEST_F(Screens, TheWheelPaysThePrizeOnItsPointerAndTheAmountInItsPopup) {
    // Puts the higher prize list in use for a whole day, far longer than the ten spins take.
    state.secHigherDailySpin = ONEDAY;
    CBaseLayer& wheel = open(CDailySpin::scene());
    for (int spin = 0; spin < 10; ++spin) {
        state.spinCount = 1;
        // With the record emptied, getItemWon below holds the amount of this spin alone.
        state.itemsWonHistory.clear();
        pullLever(wheel);
        BareApp::runFor(5);
        ASSERT_THAT(wheel.popupIds(), ElementsAre(Popup::SpinResult));

        // Coins are missing because the higher list does not give them; at() would throw if they
        // came up.
        const std::map<int, int> otherItems{{PRIZE_LIVES, WON_LIVES},
                                            {PRIZE_QUEEN_KALI, WON_QUEEN_KALI},
                                            {PRIZE_KING_JACK, WON_KING_JACK},
                                            {PRIZE_GOLD_PASS, WON_GOLDEN_PASS}};
        int prize = 0;
        // The cell within one unit of the pointer is the one the player sees as won, and its tag
        // is the prize. If none is there, prize stays 0 and the lookup below throws.
        for (const Ref<Node>& cell : wheel.seek("spinWindow")->getChildren()) {
            if (std::abs(cell->getPosition().x - SpinReel::POINTER_X) < 1)
                prize = cell->getTag();
        }
        // A boost's prize number is PRIZE_BOOST_BASE plus the boost's own number, so taking the
        // base away gives the item recorded.
        const int item = prize > PRIZE_BOOST_BASE ? prize - PRIZE_BOOST_BASE : otherItems.at(prize);
        EXPECT_EQ(wheel.topPopupWidget()->seek<Label>("lblAmount")->getString(),
                  std::to_string(state.getItemWon(SOURCE_DAILY_SPIN, item)));
        wheel.closeTopPopup();
    }
}

TEST_F(Screens, LeavingDuringASpinOrAChestsShowKeepsItForTheNextVisit) {
    // Counts the different kinds of item won from one source, not their amounts, so a single spin
    // gives 1 whatever it paid.
    const auto rewardsFrom = [this](RewardSource source) {
        int kinds = 0;
        for (int item = BOOST_SNIPER; item <= WON_UNLIMITED_LIVES; ++item)
            kinds += state.getItemWon(source, item) > 0;
        return kinds;
    };
    const auto leave = [](CBaseLayer& screen, bool byButton) {
        if (byButton)
            press(screen, "btnBack");
        else
            screen.changeScreen(ScreenId::RegularMap);
        // A whole chest show fits into this time, so a payment still under way after leaving would
        // come due here and be caught by the checks that follow.
        BareApp::runFor(8);
    };
    // Every reward of this chest is the same, so that a second payment shows.
    state.mushroomChestItems = {{HUT_GOLD, REWARD_COINS, 7, "Image/common/item_coin.png", 1}};
    // Makes Back on the wheel lead to the map, for which the fixture has a blank screen.
    DailySpin_PreviousScreen = SCENE_REGULAR_MAP;

    for (const bool byButton : {true, false}) {
        // The strip still runs.
        for (const float seconds : {0.1f, 1.2f}) {
            SCOPED_TRACE(format("Spin, %s after %.1f s", byButton ? "Back" : "another change", seconds));
            state.itemsWonHistory.clear();
            state.spinCount = 2;
            pullLever(open(CDailySpin::scene()));
            BareApp::runFor(seconds);
            leave(*runningScreen(), byButton);
            // The broken-off spin must cost nothing: both spins are still there, and the next
            // visit uses just one of them.
            EXPECT_EQ(state.spinCount, 2);
            EXPECT_EQ(rewardsFrom(SOURCE_DAILY_SPIN), 0);
            pullLever(open(CDailySpin::scene()));
            BareApp::runFor(5);
            EXPECT_EQ(state.spinCount, 1);
            EXPECT_EQ(rewardsFrom(SOURCE_DAILY_SPIN), 1);
        }
        // The chest's show still plays.
        for (const float seconds : {0.1f, 1.2f, 2.9f}) {
            SCOPED_TRACE(format("Chest, %s after %.1f s", byButton ? "Back" : "another change", seconds));
            state.mushroomChests[0].type = HUT_GOLD;
            // The chest starts as Won. After its show is broken off it must still hold its type
            // and be Ready, so that the same button can open it again.
            state.mushroomChests[0].status = ChestStatus::Won;
            state.magicCount = 0;
            state.itemsWonHistory.clear();
            press(open(MushroomHut::scene()), "btnChestOpen_0");
            BareApp::runFor(seconds);
            leave(*runningScreen(), byButton);
            EXPECT_EQ(state.magicCount, 0);
            EXPECT_EQ(state.mushroomChests[0].type, HUT_GOLD);
            EXPECT_EQ(state.mushroomChests[0].status, ChestStatus::Ready);
            press(open(MushroomHut::scene()), "btnChestOpen_0");
            BareApp::runFor(8);
            // The chest's only row pays 7 coins, so a second payment would make 14.
            EXPECT_EQ(state.magicCount, 7);
            EXPECT_EQ(state.mushroomChests[0].type, HUT_NONE);
            EXPECT_EQ(state.getItemWon(SOURCE_MUSHROOM_HUT, WON_GOLD_CHEST), 1);
        }
    }
}

// No button offers the rent while tier 1 is open to all, so its tag is sent directly.
TEST_F(Screens, RentNeedsMoreCoinsThanItsPrice) {
    state.tutorialSelBoost1 = true;
    state.nCurLevel = 4;
    CBaseLayer& screen = open(CSelBoostScene::scene());

    // Exactly the price is not enough: the coin shop opens, and neither coins nor rent change.
    // With one coin more the purchase goes through and leaves 1.
    state.magicCount = UNLOCK_CHARA_TIER1_COIN;
    screen.onProcAfterClose(Tag::CharacterGuidePurchase, 0);
    EXPECT_THAT(screen.popupIds(), ElementsAre(Popup::CoinShop));
    EXPECT_EQ(state.magicCount, UNLOCK_CHARA_TIER1_COIN);
    EXPECT_EQ(state.secTier1Active, 0);

    ++state.magicCount;
    screen.onProcAfterClose(Tag::CharacterGuidePurchase, 0);
    EXPECT_EQ(state.magicCount, 1);
    EXPECT_EQ(state.secTier1Active, ONEWEEK);
}

} // namespace
