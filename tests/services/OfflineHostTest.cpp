/*
 * Launches the whole game against the offline services and checks the answers through the events,
 * messages and state that the game ends up with. Building an OfflineRun is one launch. A test then
 * makes requests through run.app, lets the host answer with settle, and reads what run.state and
 * run.screen hold. The writable folder outlives a run, so a second OfflineRun in the same test
 * acts as a relaunch that finds the save, the cloud copy and the host's own memory. Runs that
 * follow each other sit in separate scopes, so that one has ended before the next begins.
 */
#include "services/OfflineHost.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "levelformat/LevelBytes.h"
#include "services/LevelCatalogue.h"
#include "services/TestStore.h"
#include "tests/support/BareApp.h"

#include <filesystem>
#include <gmock/gmock.h>

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// One run of the game against the offline services. The writable folder carries over to the next.
struct OfflineRun : BareApp {
    // The host member is built before this body runs, so it is in place when the launch sends its
    // first requests. The half second lets the answers arrive and the screen appear. If the
    // initial settings are never answered, screen stays null, and settle must not be called
    // because it dereferences it.
    explicit OfflineRun(OfflineHost::Options options = {}) : host(std::move(options)) {
        app.applicationDidFinishLaunching();
        runFor(0.5f);
    }

    /// Lets the host answer, and returns the events that the screen has had since the last call.
    std::vector<Raised> settle() {
        runFor(0.2f);
        // The exchange empties the list, so each call reports only what is new and ElementsAre can
        // demand an exact match.
        return std::exchange(screen->events, {});
    }

    // The events of the login itself are dropped by settle, so a later settle does not report
    // them.
    void connect() {
        app.connectFacebook();
        settle();
    }

    OfflineHost host;
    LCommon& state = gameState();
};

// The trailing 1 is what tells success from failure: a level that cannot be served raises the same
// event with the other fields left at their defaults.
const Raised LEVEL_ARRIVED{SceneEvent::LevelData, "", 1};

// Gives the empty string when no message is open, so comparing with "" is how the tests check that
// nothing was shown.
std::string messageText() {
    const auto* label = Director::instance().overlay().find<Label>("messageText");
    return label ? label->getString() : "";
}

// Runs a second first, so that a message requested just before has time to open, and another
// afterwards, so that the effect of the tap is complete on return. A missing button ends only this
// helper: the ASSERT returns from here and the calling test carries on.
void tapMessageButton(int index) {
    BareApp::runFor(1);
    const Node* button = Director::instance().overlay().find<Node>("messageButton" + toString(index));
    ASSERT_TRUE(button);
    // The touch lands in the middle of the button's width, 10 units above its bottom edge, in
    // world coordinates as touchDown is given them.
    const Vec2 centre = button->convertToWorldSpace({button->getContentSize().width / 2, 10});
    Director::instance().touchDown(centre);
    Director::instance().touchUp(centre);
    BareApp::runFor(1);
}

/// Every number that the server's settings can replace.
std::vector<double> economy() {
    std::vector<double> numbers(coin_table.begin(), coin_table.end());
    // The comma fold appends from left to right, so two calls list the same numbers at the same
    // positions and can be compared as whole vectors.
    const auto add = [&](auto... values) { (numbers.push_back(values), ...); };
    add(INIT_LIVE, INIT_COIN_COUNT, CNT_COIN_BEAT_LEVEL, MUSHROOM_UNLOCK_LEVEL, BOSSMODE_FIRST_UNLOCK_LEVEL,
        BOSSMODE_UNLOCK_LEVELS_INTERVAL, RAISE_MAX_LIVE_COST_1, RAISE_MAX_LIVE_COST_2,
        UNLOCK_GATE_COIN_AMOUNT, gameState().unlockLevelInfos.size(), EXTRA_BUBBLES_OPTION_COUNT);
    for (const tagANIMAL_POWERUP_INFO& row : animal_powerup_info)
        add(row.coinPrice1, row.coinPrice2);
    for (const tagCharacterInfo& row : gameState().characters)
        add(row.id, row.tier, row.extraBubbles, row.dropPercent, row.dropQuantity, row.dropItem,
            row.mushroomPlay, row.powerup, row.unlockLevel, std::stod(row.unlockPrice));
    for (const tagChestDropItem& row : gameState().chestDropItems)
        add(row.item, row.count, row.weight);
    for (const tagExtraBubblesInfo& row : g_extra_bubbles_info)
        add(row.reward1, row.cnt_reward1, row.reward2, row.cnt_reward2, row.price, row.probability);
    return numbers;
}

TEST(OfflineSettings, StartTheGameWithTheBuiltInEconomyAndOneSale) {
    freshGameState();
    // The one difference: the hut is introduced by the win that earns the first play in it.
    MUSHROOM_UNLOCK_LEVEL = gameState().characters.at(CHARA_KALI).mushroomPlay - 1;
    // Taken before the run starts, because the launch fetches the settings that may replace these
    // numbers.
    const std::vector<double> builtIn = economy();
    OfflineRun run;
    ASSERT_TRUE(run.screen);
    EXPECT_EQ(economy(), builtIn);
    EXPECT_NE(run.state.userId, "");

    run.app.getSales(1, 0);
    // Answers must come later than the call that asks for them, as they would from a real server,
    // so the offer is still off here and set only after settle.
    EXPECT_FALSE(run.state.curSaleOffer.enabled) << "answered inside the request";
    run.settle();
    EXPECT_EQ(run.state.curSaleOffer.iapId, run.state.salePurchaseInfos[0].productId);
}

TEST(OfflineSettings, MetadataCreditsWhatTheShopShowsAndTimesEveryLevel) {
    LCommon& state = freshGameState();
    state.loadGameDataViaNet();
    // Stops the test on unequal lengths, since the loop below indexes both lists with the same
    // pack number.
    ASSERT_EQ(state.magicCostList.size(), coinPurchaseList.size());
    for (std::size_t pack = 0; pack < coinPurchaseList.size(); ++pack) {
        EXPECT_EQ(state.magicCostList[pack].index, coinPurchaseList[pack].coins);
        EXPECT_EQ(state.magicCostList[pack].value, "$" + coinPurchaseList[pack].price);
    }
    EXPECT_THAT(state.levelMetaInfo,
                testing::Each(testing::Field(&tagLevelMetaInfo::levelTimeSec, testing::Gt(0))));
}

TEST(OfflineSettings, ASilentRequestIsSeenButNotAnswered) {
    // Declared before the run because the callback holds a reference to it and may be called for
    // as long as the host lives.
    std::vector<Request> seen;
    OfflineRun run({.silentRequests = {Request::InitialSettings},
                    .onRequest = [&](Request request, const std::string&, int) { seen.push_back(request); }});
    EXPECT_FALSE(run.screen);
    EXPECT_THAT(seen, Contains(Request::InitialSettings));
}

TEST(OfflineLevels, EveryMapServesItsLastLevelAndFailsTheOneAfter) {
    OfflineRun run;
    const std::pair<MapMode, int> levelCounts[] = {{MapMode::Regular, 595},
                                                   {MapMode::Vip, 180},
                                                   {MapMode::Halloween, 31},
                                                   {MapMode::Xmas, 30},
                                                   {MapMode::Valentine, 30}};
    for (const auto& [mode, count] : levelCounts) {
        SCOPED_TRACE(count);
        run.state.mapMode = mode;
        // Slots count from zero: with 595 regular levels, slot 594 is the last that arrives and
        // slot 595 is the first that fails.
        run.app.downloadLevelInfo(count - 1);
        EXPECT_THAT(run.settle(), ElementsAre(LEVEL_ARRIVED));
        EXPECT_NO_THROW(levelformat::decodeLevel(levelTableOf(mode).slots[count - 1].data));
        run.app.downloadLevelInfo(count);
        EXPECT_THAT(run.settle(), ElementsAre(Raised{SceneEvent::LevelData}));
    }
}

TEST(OfflineLevels, ABattleAndAHutLevelGetTheirOwnBytesAndShots) {
    // The keys are level ids. Battle 6 is served from 8006 and the first silver hut level from
    // 3100, which lands in slot 100 of the hut table. The single bytes 6 and 7 and the shots 41
    // and 42 differ, so an answer taken from the wrong level would show.
    OfflineRun run({.levelOverrides = {{8006, {"7C", 41, false, {6}}}, {3100, {"1A", 42, false, {7}}}}});
    run.state.mapMode = MapMode::BossBattle;
    run.state.curBossId = 6;
    run.app.downloadLevelInfo(BOSS_LEVEL_SLOT);
    EXPECT_THAT(run.settle(), ElementsAre(LEVEL_ARRIVED));
    EXPECT_THAT(g_LevelData[BOSS_LEVEL_SLOT].data, ElementsAre(6));
    // The same arguments are used in the battle and in the hut below, yet the shots differ, so the
    // answer has to follow the current mode and not the arguments.
    run.app.getLevelInfo(-1, false);
    EXPECT_THAT(run.settle(), ElementsAre(Raised{SceneEvent::LevelShots, "", 41}));

    run.state.mapMode = MapMode::MushroomHut;
    run.app.downloadMushroomLevelInfo(HUT_SILVER);
    EXPECT_THAT(run.settle(), ElementsAre(LEVEL_ARRIVED));
    EXPECT_THAT(g_MushroomLevelData[100].data, ElementsAre(7));
    run.app.getLevelInfo(-1, false);
    EXPECT_THAT(run.settle(), ElementsAre(Raised{SceneEvent::LevelShots, "", 42}));
}

TEST(OfflineLevels, AHutRepeatsItsLevelUntilItIsWonAndRemembersAcrossRuns) {
    // Sets the outcome of the previous play, asks for a level and returns the id that was served.
    // The flag has to be set before the request, because it decides between repeating and moving
    // on.
    const auto nextLevel = [](OfflineRun& run, bool isLastWon) {
        run.state.mushroomInfos[HUT_BRONZE].isCompleteLastLevel = isLastWon;
        run.app.downloadMushroomLevelInfo(HUT_BRONZE);
        run.settle();
        return run.state.mushroomInfos[HUT_BRONZE].lastPlayedLevel;
    };
    {
        OfflineRun run;
        EXPECT_EQ(nextLevel(run, false), 3000);
        EXPECT_EQ(nextLevel(run, false), 3000);
        EXPECT_EQ(nextLevel(run, true), 3001);
    }
    OfflineRun run;
    // Continues from the 3001 of the run before. A host that forgot its place would serve 3000 or
    // 3001 here.
    EXPECT_EQ(nextLevel(run, true), 3002);
}

TEST(OfflineLevels, TheHardMarksFallOnTheHardLevelsThemselves) {
    OfflineRun run;
    run.app.getLevelInitInfo();
    run.settle();
    std::vector<int> marked;
    for (const tagLevelInitInfo& info : run.state.levelInitInfos) {
        if (info.isHard)
            marked.push_back(info.level);
    }
    ASSERT_THAT(marked, testing::Not(IsEmpty()));
    // The count alone would also pass if every mark were off by one level, and the loop below
    // alone would pass with marks missing. Together they catch both.
    EXPECT_EQ(marked.size(), catalogue::hardLevelIds().size());
    for (const int levelId : marked)
        EXPECT_TRUE(catalogue::find(levelId).value().isHard) << levelId;
}

TEST(OfflineLevels, AChangedLevelIsNotServedFromTheGamesCache) {
    // Both runs use the same writable folder and the same level 0, and only its byte differs. If
    // the second run took the copy left by the first, it would see 1 instead of 2.
    for (const std::uint8_t version : {1, 2}) {
        OfflineRun run({.levelOverrides = {{0, {"1C", 20, false, {version}}}}});
        run.app.downloadLevelInfo(0);
        run.settle();
        EXPECT_THAT(g_LevelData[0].data, ElementsAre(version));
    }
}

TEST(OfflineStore, AsksFirstAndCanSucceedCancelFailAndRestore) {
    OfflineRun run;
    LStoreManager& store = *LStoreManager::sharedInstance();
    store.buyProduct("a");
    run.settle();
    EXPECT_THAT(messageText(), HasSubstr("no money is charged"));
    EXPECT_THAT(run.screen->storeResults, IsEmpty());
    // Button 0 agrees to the purchase and button 1 cancels it. Nothing is reported before one of
    // them is tapped, which is why the results are still empty above.
    tapMessageButton(0);
    store.buyProduct("b");
    tapMessageButton(1);
    run.host.store().setFailing(true);
    store.buyProduct("c");
    tapMessageButton(0);
    store.restore();
    // Switched back before any more time passes, and the first restore still reports "not
    // restored", so the outcome is settled by the call to restore. The second restore brings back
    // only "a", the one product that was really bought.
    run.host.store().setFailing(false);
    store.restore();
    run.settle();
    EXPECT_THAT(run.screen->storeResults,
                ElementsAre("bought a", "cancelled :b", "failed :c", "not restored ", "restored a|"));
}

TEST(OfflineStore, APurchaseEarnsTheVipPointsItsShopShowsOnceAndTheServerBringsThemAtALaunch) {
    const std::string& biggestPack = BUY_MAGIC_IAPS.back();
    {
        OfflineRun run;
        // Starts at 1, so the first entry of both lists is left out. The power-up loop below does
        // the same with slot + 1, because its product list has one more entry in front than
        // animal_powerup_index.
        for (int pack = 1; pack < COIN_PACK_COUNT; ++pack)
            EXPECT_EQ(TestStore::vipPointsOf(BUY_MAGIC_IAPS.at(pack)), coinPurchaseList.at(pack).bonus)
                << pack;
        for (std::size_t slot = 0; slot < animal_powerup_index.size(); ++slot)
            EXPECT_EQ(TestStore::vipPointsOf(BUY_ANIMAL_POWERUP_IAPS.at(slot + 1)),
                      animal_powerup_info.at(animal_powerup_index.at(slot)).vipPoints)
                << slot;
        EXPECT_EQ(TestStore::vipPointsOf(BUY_GOLDEN_PASS), 0);

        LStoreManager::sharedInstance()->buyProduct(biggestPack);
        tapMessageButton(0);
        // This second purchase is cancelled and then everything is restored. Neither may add
        // points, so the launches below still expect the bonus of one pack.
        LStoreManager::sharedInstance()->buyProduct(biggestPack);
        tapMessageButton(1);
        LStoreManager::sharedInstance()->restore();
        run.settle();
        // The points are not credited in the run that made the purchase; they arrive with the next
        // launch.
        EXPECT_EQ(run.state.getMyVipPoint(), 0);
        run.app.applicationDidEnterBackground();
    }
    // The second launch shows that the same purchase is not credited again: the total stays at one
    // bonus.
    for (int launch = 0; launch < 2; ++launch) {
        OfflineRun run;
        EXPECT_EQ(run.state.additionalVipPoint, coinPurchaseList.back().bonus);
        EXPECT_EQ(run.state.vipLevel, 3);
        run.app.applicationDidEnterBackground();
    }
}

TEST(OfflineNotices, AppearOnlyForWhatThePlayerAskedFor) {
    OfflineRun run;
    run.app.showPlayHaven();
    run.app.submitScore(100, 0);
    // Read without letting time pass, so a notice has to be put up within the call itself.
    EXPECT_EQ(messageText(), "");
    run.app.showLeaderboard();
    EXPECT_THAT(messageText(), HasSubstr("not available offline"));
}

TEST(OfflineNotices, TellOnceWhereProgressCannotBeSaved) {
    OfflineRun run;
    setLogLevel(LogLevel::Silent);
    // Root may write into any folder, but not over a folder.
    std::filesystem::create_directory(files::writablePath("qelsavedata.plist.new"));
    // Two failed saves before the message is dismissed and one after it must lead to a single
    // message, or a player would be interrupted at every save.
    run.state.saveState();
    run.state.saveState();
    run.settle();
    EXPECT_THAT(messageText(), HasSubstr("progress cannot be saved"));
    EXPECT_THAT(messageText(), HasSubstr(files::writableFolder()));
    tapMessageButton(0);
    run.state.saveState();
    run.settle();
    EXPECT_EQ(messageText(), "");
    setLogLevel(LogLevel::Error);
}

TEST(OfflineFriends, AppearWithTheirPicturesOnlyAfterConnecting) {
    OfflineRun run;
    run.app.requestFriendList();
    run.app.checkIncomingRequests();
    run.app.getGiftRequests();
    EXPECT_THAT(run.settle(), IsEmpty());

    run.connect();
    run.app.requestFriendList();
    run.app.updateJackpotScore(12, 40000);
    run.settle();
    EXPECT_EQ(run.state.friendMap.size(), 5u);
    // The player is one of the five entries and is excused from having a picture.
    for (const auto& [id, info] : run.state.friendMap)
        EXPECT_TRUE(id == run.state.myFBID || info.photo) << id;
    EXPECT_EQ(run.state.jackpotUserList.size(), 5u);
    EXPECT_EQ(run.state.jackpotRank(), 2);
}

TEST(OfflineFriends, GiveOnceADayAndStayConnectedAcrossRuns) {
    const auto giftsWaiting = [](OfflineRun& run) {
        run.app.checkIncomingRequests();
        run.app.getGiftRequests();
        run.settle();
        return std::pair(run.state.collectList.size(), run.state.giftUserList.size());
    };
    {
        OfflineRun run;
        run.connect();
        ASSERT_THAT(giftsWaiting(run), testing::Pair(1, 2));
        run.app.collectLive(run.state.popCollectAtIndex(0).requestId);
        EXPECT_THAT(run.settle(), ElementsAre(Raised{SceneEvent::LifeCollected, "gift", 1}));
    }
    {
        OfflineRun run;
        EXPECT_TRUE(run.state.isFBLoggedIn);
        // Only the life was collected, yet the two gift users are gone as well, so they are held
        // back for the rest of the day without having been acted on.
        EXPECT_THAT(giftsWaiting(run), testing::Pair(0, 0));
    }
    clock::advance(ONEDAY);
    OfflineRun run;
    EXPECT_THAT(giftsWaiting(run), testing::Pair(1, 2));
}

TEST(OfflineCloud, PromotesAtEachVipThresholdAndLosesNothing) {
    for (int level = 1; level < VIP_RANK_COUNT; ++level) {
        for (const int shortfall : {1, 0}) {
            {
                OfflineRun run;
                run.state.allLevelVipPoints[594] = 16;
                // Adds up with the 16 points of level slot 594 to the threshold less the
                // shortfall. One point short must leave the player on level - 1, and the exact
                // threshold must promote to level.
                run.state.additionalVipPoint = LCommon::getVipDetails(level).point - 16 - shortfall;
                run.state.magicCount = 1234;
                run.state.myFBID = "me";
                run.app.applicationDidEnterBackground();
            }
            OfflineRun run;
            EXPECT_EQ(run.state.vipLevel, level - shortfall);
            // The start time of the weekly passes is set only for ranks that grant such passes.
            EXPECT_EQ(run.state.vipSilverUpgradedTime > 0, run.state.myVipDetails().weeklyGoldenPasses > 0);
            EXPECT_EQ(run.state.magicCount, 1234);
            EXPECT_EQ(run.state.myFBID, "me");
        }
    }
}

TEST(OfflineCloud, NeverRestoresACopyThatIsBehindTheDevice) {
    {
        OfflineRun run;
        run.state.additionalVipPoint = 700;
        run.state.saveState();
        // Without a host the next save reaches the device alone, which leaves the cloud copy one
        // save behind and still without the 1234 coins.
        bridge::setHost(nullptr);
        run.state.magicCount = 1234;
        run.state.saveState();
    }
    EXPECT_EQ(OfflineRun().state.magicCount, 1234);
}

TEST(OfflineCloud, BringsBackADamagedOrMissingSaveAndNeverLosesTheCopy) {
    const std::string device = files::writablePath("qelsavedata.plist");
    const std::string cloud = files::writablePath("cloud_copy.plist");
    struct Damage {
        /// Nothing for a save that is gone.
        std::optional<std::string> (*damage)(const std::string& save);
        const char* told;
    };
    const Damage damages[] = {
        {[](const std::string& save) { return std::optional(save.substr(0, save.size() / 2)); },
         "Your saved game could not be read, so it has been brought back from its cloud copy."},
        {[](const std::string&) { return std::optional<std::string>("\x01garbage"); },
         "Your saved game could not be read, so it has been brought back from its cloud copy."},
        {[](const std::string&) { return std::optional<std::string>(); },
         "Your saved game was not on this device, so it has been brought back from its cloud copy."},
    };
    setLogLevel(LogLevel::Silent);
    for (const auto& [damage, told] : damages) {
        {
            OfflineRun run;
            run.state.magicCount = 1234;
            run.state.saveState();
        }
        // An empty optional stands for a save that is gone, so the file is removed instead of
        // being written.
        if (const auto damaged = damage(*files::read(device)))
            ASSERT_TRUE(files::write(device, *damaged));
        else
            ASSERT_TRUE(files::remove(device));
        OfflineRun run;
        EXPECT_EQ(run.state.magicCount, 1234);
        EXPECT_EQ(messageText(), told);
        tapMessageButton(0);
        run.runFor(3);
        // A game that had begun afresh would overwrite the good copy with its starting coins at
        // this save, so the copy is read back afterwards.
        run.state.saveState();
        EXPECT_EQ(Dictionary::parse(files::read(cloud).value_or(""))->text("magicCount"), "1234");
    }

    // With the save unreadable and no copy to fall back on, the game starts with the initial coins
    // and says so.
    ASSERT_TRUE(files::write(device, "garbage"));
    ASSERT_TRUE(files::remove(cloud));
    OfflineRun run;
    EXPECT_EQ(run.state.magicCount, INIT_COIN_COUNT);
    EXPECT_THAT(messageText(), HasSubstr("starts afresh"));
    setLogLevel(LogLevel::Error);
}

TEST(OfflineCloud, CallsNoFreshStartDamageThoughAnEarlierStartSetASaveAside) {
    const std::string device = files::writablePath("qelsavedata.plist");
    // Only the file set aside earlier exists, with neither a save nor a copy. That is an ordinary
    // first start, so no message may appear.
    ASSERT_TRUE(files::write(device + ".damaged", "garbage"));
    OfflineRun run;
    EXPECT_EQ(run.state.magicCount, INIT_COIN_COUNT);
    EXPECT_EQ(messageText(), "");
}

} // namespace
