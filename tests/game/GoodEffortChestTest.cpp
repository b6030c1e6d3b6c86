#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "framework/Screens.h"
#include "game/screen/CBubbleGame.h"
#include "game/screen/MapProgress.h"
#include "levelformat/LevelBytes.h"
#include "levelformat/LevelText.h"
#include "state/GameState.h"
#include "tests/support/BareApp.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

/// The game screen on a level that its shots cannot win, with a host that answers nothing.
class GoodEffortChest : public testing::Test, public Host {
protected:
    /// A level that brings no tutorial.
    static constexpr int LEVEL = 5;
    /// Fewer would be taken for no count at all.
    static constexpr int SHOTS = 4;
    /// How far above the launcher a finger aims, short of the buttons around it.
    static constexpr float AIM_REACH = 160;
    static constexpr float FRAME = 1.0f / 30;
    static constexpr int FRAMES_TO_READY = 300;

    GoodEffortChest() {
        state.loadState();
        state.isTapToShoot = true;
        Director::instance().setFrameSize({1080, 1920});
        app.app.setScreenValues();
        state.initConstValues();
        bridge::setHost(this);
        const auto level = levelformat::parseLevelText("b . . . . . . . . . g");
        levelTableOf(MapMode::Regular).store(LEVEL, "6C", encodeLevel(level));
        state.nMaxLevel = LEVEL;
        selectLevel(LEVEL);
        state.setLevelAI(SHOTS);
    }
    ~GoodEffortChest() override { bridge::setHost(nullptr); }

    void receive(Request, const std::string&, int) override {}

    /// Loses the level, and opens the chest that the failures before have earned.
    void loseAndOpenTheChest() {
        state.nFailedGameLifeTime = GOOD_EFFORT_CHEST_CNT_LOSES;
        Director::instance().runScene(CBubbleGame::scene());
        const auto* game = dynamic_cast<CBubbleGame*>(runningScreen());
        ASSERT_NE(game, nullptr);
        for (int shot = 0; shot < SHOTS; ++shot) {
            for (int frame = 0; frame < FRAMES_TO_READY && !game->isReadyToShoot(); ++frame)
                BareApp::runFor(FRAME);
            ASSERT_TRUE(game->isReadyToShoot());
            const Vec2 straightUp = game->convertToWorldSpace(game->getStartPos()) + Vec2(0, AIM_REACH);
            Director::instance().touchDown(straightUp);
            Director::instance().touchUp(straightUp);
            BareApp::runFor(FRAME);
        }
        BareApp::runFor(5);
        Widget* chest = runningScreen()->seek("btnFreeChest1");
        ASSERT_TRUE(chest && chest->isVisible());
        const Touch touch{chest->getContentSize().center(), {}, {}};
        chest->onTouchBegan(touch);
        chest->onTouchEnded(touch);
        BareApp::runFor(2);
    }

    /// How many sprites under `node` show that picture, a file or a frame of a sheet.
    static int spritesShowing(const Node& node, const SpriteFrame& picture) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        const SpriteFrame* frame = sprite ? sprite->getFrame() : nullptr;
        int count = frame && frame->texture == picture.texture && frame->source == picture.source;
        for (const Ref<Node>& child : node.getChildren())
            count += spritesShowing(*child, picture);
        return count;
    }

    BareApp app;
    LCommon& state = gameState();
};

TEST_F(GoodEffortChest, ACoinPrizeShowsCoins) {
    state.magicChestList = {{static_cast<int>(BossRewardKind::Coins), 7, "Coin", 1, 1}};
    loseAndOpenTheChest();
    EXPECT_EQ(spritesShowing(*runningScreen(), *loadPicture("Image/magic_chest/item_coin.png")), 1);
    // The row's picture number is that of a boost's picture.
    EXPECT_EQ(spritesShowing(*runningScreen(), *loadPicture("Image/magic_chest/item_7.png")), 0);
}

} // namespace
