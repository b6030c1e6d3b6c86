/*
 * Acts on the host's answers, one at a time: some change the game state or a global, some go to
 * the store manager, and others are forwarded as events to the screen on stage. That screen is
 * looked up anew for each event, so an answer that comes without one can still update the state,
 * but its event is lost. Successful purchases that cannot be credited yet are kept instead, in
 * heldPurchases, until deliverHeldPurchases finds that they can be.
 */
#include "app/AppShell.h"

#include "app/Device.h"
#include "app/LStoreManager.h"
#include "engine/scene/Director.h"
#include "state/GameState.h"
#include "state/SafeMath.h"

#include <utility>

using namespace engine;

namespace {

/// The answers that are only passed on to the screen.
constexpr std::pair<Answer, SceneEvent> FORWARDED_ANSWERS[] = {
    {Answer::SocialFriends, SceneEvent::SocialFriends},
    {Answer::VersionChecked, SceneEvent::VersionChecked},
    {Answer::LevelData, SceneEvent::LevelData},
    {Answer::HutLevelUnavailable, SceneEvent::HutLevelUnavailable},
    {Answer::SpawnParameters, SceneEvent::SpawnParameters},
    {Answer::VideoUnavailable, SceneEvent::VideoUnavailable},
    {Answer::VideoFinished, SceneEvent::VideoFinished},
    {Answer::UserInfo, SceneEvent::UserInfo},
    {Answer::LivesAskedFor, SceneEvent::LivesAskedFor},
    {Answer::Mailbox, SceneEvent::Mailbox},
    {Answer::LivesSent, SceneEvent::LivesSent},
    {Answer::LevelShots, SceneEvent::LevelShots},
    {Answer::JackpotScore, SceneEvent::JackpotScore},
    {Answer::JackpotTopRank, SceneEvent::JackpotTopRank},
};

/// The player's id until the social network has given one.
constexpr char UNKNOWN_SOCIAL_ID[] = "myfb";

void relayPurchase(const std::string& text, StoreResult result) {
    LStoreManager& store = *LStoreManager::sharedInstance();
    if (result == StoreResult::Success)
        store.successfulPurchase(text);
    else if (result == StoreResult::Failure)
        store.failedPurchase(text);
    else if (result == StoreResult::Cancelled)
        store.cancelPurchase(text);
}

// Unlike a purchase, a cancelled restore is passed to nobody.
void relayRestore(const std::string& text, StoreResult result) {
    LStoreManager& store = *LStoreManager::sharedInstance();
    if (result == StoreResult::Success)
        store.successfulRestore({text});
    else if (result == StoreResult::Failure)
        store.failedRestore(text);
}

/// The screen hears only of a confirmation that settled a gift.
void settleGift(AppShell& app, GiftWay way, SceneEvent event, const std::string& text, int value) {
    if (!gameState().settleGift(way, text))
        return;
    // The event reads the counts of lives from the game state, so it goes out after the gift has
    // been settled there.
    app.sendMixpanelEventFriends("Friends");
    app.sendEventToCurrentScene(event, text, value);
}

} // namespace

void AppShell::receivedFromNative(Answer id, const std::string& text, int value) {
    LCommon& state = gameState();
    switch (id) {
    case Answer::BannerHeight:
        SC_BANNERHEIGHT = static_cast<float>(value);
        return;
    case Answer::AppVersion:
        state.appVersion = value;
        return;
    case Answer::LowMemory:
        IS_LOWMEMORY = value != 0;
        return;
    case Answer::OrientationChanged:
        return orientationChangedCallback();
    case Answer::PushReceived:
        sendEventToCurrentScene(SceneEvent::PushReceived);
        return;

    case Answer::Purchase:
        // A successful purchase that cannot be credited yet is queued. With no delegate it goes no
        // further for now; with one it is both queued and relayed, for instance a sale's product
        // whose id does not match curSaleOffer yet. Failures and cancellations are never queued.
        if (StoreResult{value} == StoreResult::Success && !canCreditPurchase(text)) {
            heldPurchases.push_back(text);
            // With a screen up it is flagged now, as every purchase is, and credited once its sale has come.
            if (!LStoreManager::sharedInstance()->getDelegate())
                return;
        }
        return relayPurchase(text, StoreResult{value});
    case Answer::Restore:
        return relayRestore(text, StoreResult{value});
    case Answer::AppRated:
        return receivedRateRes();

    case Answer::UserId:
        return receivedUserID(text);
    case Answer::RestoredSave:
        state.loadFromString(text);
        sendEventToCurrentScene(SceneEvent::SaveRestored);
        return;
    case Answer::ResetAchievements:
        return state.resetAchievement();
    case Answer::Redeem:
        return;

    case Answer::LoginState:
        return didFBconnected(value != 0);
    case Answer::MyProfile:
        return didGetMyFBProfile(text);
    case Answer::FriendProgress:
        return receivedFriendList(text);
    case Answer::FriendPicture:
    case Answer::SocialFriendPhoto:
    case Answer::ServerUserPhoto:
        // The text is bytes rather than characters here, and value is how much of it counts. The
        // id is passed on so that the three kinds can be told apart.
        return receivedFriendPicture(id, text, value);
    case Answer::LifeRequests:
        return receivedLiveReqList(text);
    case Answer::LivesToCollect:
        return receivedCollectLiveList(text);
    case Answer::LifeCollected:
        return settleGift(*this, GiftWay::Collected, SceneEvent::LifeCollected, text, value);
    case Answer::LifeGiven:
        return settleGift(*this, GiftWay::Given, SceneEvent::LifeGiven, text, value);
    case Answer::LifeRequested:
        if (value != 0) {
            // Counted before the event is sent, since the event reports this count.
            addSaturating(state.requestlifeCount, 1);
            sendMixpanelEventFriends("Friends");
        }
        return;

    case Answer::LevelInfo:
        return state.receivedLevelInfo(text, value);
    case Answer::HutLevelInfo:
        return state.receivedMushroomLevelInfo(text, value);

    case Answer::PriceStep:
        return setPriceStep(value);
    case Answer::CoinSet:
        return applyCoinset(text, value != 0);
    case Answer::InitialSettings:
        return loadInitialSetting(text, value != 0);
    case Answer::LevelInitInfo:
        return applyAllLevelInitInfo(text, value != 0);
    case Answer::Sales:
        return applySales(text, value != 0);
    case Answer::CharacterDetails:
        return loadCharacterDetails(text, value != 0);
    case Answer::MagicChestDrops:
        return loadMagicChestDrop(text, value != 0);
    case Answer::ExtraBubbleOffers:
        return loadExtraBubbleReward(text, value != 0);

    default:
        // Each answer appears in the table once, so at most one event is sent, and an id in
        // neither the cases nor the table is ignored.
        for (const auto& [answer, event] : FORWARDED_ANSWERS) {
            if (answer == id)
                sendEventToCurrentScene(event, text, value);
        }
    }
}

SceneEventHandler* AppShell::currentScreen() const {
    const Ref<Scene> scene = Director::instance().getRunningScene();
    if (!scene)
        return nullptr;
    // The handler is looked for among the scene's direct children, and the first one found wins.
    // The pointer returned owns nothing, so it is good only while the scene keeps that child.
    for (const Ref<Node>& child : scene->getChildren()) {
        if (auto* screen = dynamic_cast<SceneEventHandler*>(child.get()))
            return screen;
    }
    return nullptr;
}

bool AppShell::sendEventToCurrentScene(SceneEvent event, const std::string& text, int value) {
    SceneEventHandler* screen = currentScreen();
    if (screen)
        screen->onProcEvent(event, value, text);
    return screen != nullptr;
}

void AppShell::levelDataArrived(bool success) {
    // Takes the same path as a host's answer: the screen gets LevelData with 1 for success and 0
    // for failure.
    receivedFromNative(Answer::LevelData, "", success);
}

bool AppShell::canCreditPurchase(const std::string& productId) {
    // A store hands over the purchases that it still holds at launch, when no screen can credit them yet. A
    // sale's product is known only once the server has named the sale, so its purchase waits for that; one
    // for a sale that does not come is neither flagged nor credited.
    if (!LStoreManager::sharedInstance()->getDelegate())
        return false;
    // An empty id is refused before the comparison with the sale, or it would match an offer whose
    // id is empty too.
    return isFixedProduct(productId) || (!productId.empty() && productId == gameState().curSaleOffer.iapId);
}

void AppShell::deliverHeldPurchases() {
    // The member is emptied first and the loop runs over the old list, so pushing back does not
    // disturb the loop. With A creditable and B not, A is credited and B alone is left waiting.
    for (std::string& productId : std::exchange(heldPurchases, {})) {
        if (canCreditPurchase(productId))
            LStoreManager::sharedInstance()->successfulPurchase(productId);
        else
            heldPurchases.push_back(std::move(productId));
    }
}

void AppShell::receivedRateRes() {
    LCommon& state = gameState();
    // The list supplies the size of the reward; without it nothing is credited and the version is
    // not marked as rated.
    if (state.magicCostList.empty())
        return;
    state.addMagicCount(state.magicCostList.front().index, false);
    state.nLastRatedVersion = state.appVersion;
    sendEventToCurrentScene(SceneEvent::RatingRewarded);
}

void AppShell::didFBconnected(bool isLoggedIn) {
    gameState().isFBLoggedIn = isLoggedIn;
    sendEventToCurrentScene(SceneEvent::LoginChanged, "", isLoggedIn);
}

void AppShell::didGetMyFBProfile(const std::string& id) {
    LCommon& state = gameState();
    // Must run before myFBID is overwritten below. The flag is 1 only if the same id was already
    // known: going from myfb to 42 sends 0, and receiving 42 again sends 1.
    sendMessageToNative(Request::ProfileReceived, id,
                        state.myFBID != UNKNOWN_SOCIAL_ID && state.myFBID == id);

    // The player's own record follows the id; left behind, the maps would draw it as a stranger.
    if (auto own = state.friendMap.extract(state.myFBID)) {
        // Extracting the node allows its key to be changed, and the record's own id is changed
        // with it. If the map already holds the new id, insert keeps the existing record and this
        // one is dropped.
        own.key() = own.mapped().id = id;
        state.friendMap.insert(std::move(own));
    }
    state.myFBID = id;
}

void AppShell::receivedUserID(const std::string& id) {
    gameState().userId = id;
}

void AppShell::orientationChangedCallback() {
    if (auto* screen = dynamic_cast<SceneEventHandler*>(Director::instance().getRunningScene()))
        screen->orientationChangedCallback();
}
