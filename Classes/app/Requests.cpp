/*
 * Turns the game's calls into requests to the host. Each one passes through `sendMessageToNative`
 * with an id, one text and one number, and calls with more to say pack the rest into the text with
 * `joinFields`. Nothing is returned to the caller: results such as level data come back later or
 * during the call, through the bridge. Calls that depend on the state therefore prepare it before
 * they send.
 */
#include "app/AppShell.h"

#include "app/Host.h"
#include "engine/core/Format.h"
#include "state/GameState.h"

namespace {

// Chosen for a `std::string` because a plain function wins over a template on an equal match. A
// string literal would pick the numeric overload and fail to compile, so wrap it in a
// `std::string` first.
std::string fieldText(const std::string& text) {
    return text;
}

/// Flags and enums go as their numbers.
std::string fieldText(auto number) {
    // The cast drops fractions: 2.9 would go as 2.
    return toString(static_cast<int>(number));
}

// The separator goes before each field but the first, so none trails. Writing it as a bar, the
// fields 7, true and "a" give 7|1|a.
std::string joinFields(const auto& first, const auto&... rest) {
    return (fieldText(first) + ... + (FIELD_SEPARATOR + fieldText(rest)));
}

} // namespace

// Without a host the request is dropped and the result is still true, so it does not tell whether
// anything was received.
bool AppShell::sendMessageToNative(Request id, const std::string& text, int value) {
    if (Host* host = bridge::host())
        host->receive(id, text, value);
    return true;
}

void AppShell::getCoinSet() {
    sendMessageToNative(Request::CoinSet);
}

void AppShell::getLevelInitInfo() {
    sendMessageToNative(Request::LevelInitInfo);
}

void AppShell::getSales(int level, float amount) {
    // The amount takes the text because the number is an int and carries the level; 2.5 is written
    // as 2.500000.
    sendMessageToNative(Request::Sales, engine::format("%f", amount), level);
}

void AppShell::checkAppVersion() {
    sendMessageToNative(Request::CheckVersion);
}

void AppShell::getUserInfo() {
    sendMessageToNative(Request::UserInfo);
}

void AppShell::createUser() {
    sendMessageToNative(Request::CreateUser);
}

void AppShell::uploadGameDataTonet() {
    sendMessageToNative(Request::UploadSave, gameState().getSavedData());
}

void AppShell::updateUserEconomics() {
    sendMessageToNative(Request::UpdateEconomics);
}

void AppShell::askRedeem(const std::string& code) {
    sendMessageToNative(Request::Redeem, code);
}

void AppShell::sendNotificationRequest() {
    sendMessageToNative(Request::Notifications);
}

void AppShell::setSceneType(int sceneId) {
    sendMessageToNative(Request::SceneChanged, "", sceneId);
}

void AppShell::showMessage(const std::string& text) {
    sendMessageToNative(Request::ShowMessage, text);
}

void AppShell::playSound(const std::string& path, float volume) {
    // The volume goes as a whole percentage with the rest cut off: 0.5 becomes 50 and 0.125
    // becomes 12. With sound off, no request is sent.
    if (gameState().isSoundOn)
        sendMessageToNative(Request::PlaySound, path, static_cast<int>(volume * 100));
}

void AppShell::downloadLevelInfo(int level) {
    // Cleared before the request goes out; clearing it afterwards could wipe what an answer given
    // during the call had set.
    g_receivedLevelData = false;
    // The fields carry no names, so their order is all that tells them apart: the mode, the boss,
    // then the five id bases.
    const std::string fields =
        joinFields(gameState().mapMode, gameState().curBossId, VIP_LEVEL_ID_BASE, MUSHROOM_LEVEL_ID_BASE,
                   HALLOWEEN_LEVEL_ID_BASE, XMAS_LEVEL_ID_BASE, VALENTINE_LEVEL_ID_BASE);
    sendMessageToNative(Request::LevelInfo, fields, level);
}

void AppShell::downloadLevelData(int levelId, const std::string& fileName, const std::string& levelName) {
    const LCommon& state = gameState();
    sendMessageToNative(Request::LevelData,
                        joinFields(state.mapMode, fileName, levelName, state.extraLevelNumber), levelId);
}

void AppShell::downloadMushroomLevelInfo(int hut) {
    const LCommon& state = gameState();
    // The hut indexes `mushroomInfos`, so a number outside the range sends nothing and reports the
    // failure at once.
    if (hut < 0 || hut >= HUT_COUNT)
        return levelDataArrived(false);
    const std::string fields =
        joinFields(state.mushroomInfos[hut].lastPlayedLevel, state.mushroomTutorialLevelFlag,
                   state.isNewMushroomLevelAvailable(hut));
    // Both hut requests end their text with a separator, unlike the map level requests. With a bar
    // for it, the fields 12, 1 and 0 go as 12|1|0|.
    sendMessageToNative(Request::HutLevelInfo, fields + FIELD_SEPARATOR, hut);
}

void AppShell::downloadMushroomLevelData(int levelId, const std::string& fileName,
                                         const std::string& levelName, int hut) {
    // The level id travels in the text here, as the hut takes the number; `downloadLevelData`
    // sends the id as the number instead.
    sendMessageToNative(Request::HutLevelData, joinFields(fileName, levelName, levelId) + FIELD_SEPARATOR,
                        hut);
}

void AppShell::requestSpawnAlgData() {
    sendMessageToNative(Request::SpawnParameters);
}

void AppShell::getLevelInfo(int shots, bool isBoostUsed) {
    // The flag becomes the request's number, 1 or 0.
    sendMessageToNative(Request::LevelShots, joinFields(shots, gameState().currentLevelId()), isBoostUsed);
}

void AppShell::buyProduct(const std::string& productId) {
    sendMessageToNative(Request::BuyProduct, productId);
}

void AppShell::restoreProducts() {
    sendMessageToNative(Request::RestoreProducts);
}

void AppShell::showMoreApps() {
    sendMessageToNative(Request::ShowMoreApps);
}

void AppShell::showPlayHaven() {
    sendMessageToNative(Request::ShowFullScreenAd);
}

void AppShell::showRV() {
    sendMessageToNative(Request::ShowRewardedVideo);
}

void AppShell::showRateApp() {
    sendMessageToNative(Request::RateApp);
}

void AppShell::submitAchievement(const std::string& firstId, const std::string& secondId) {
    sendMessageToNative(Request::SubmitAchievement, firstId);
    sendMessageToNative(Request::SubmitSecondAchievement, secondId);
}

void AppShell::submitScore(int score, int board) {
    // The board takes the number, so the score goes as text; `updateJackpotScore` does the reverse
    // and sends the score as the number.
    sendMessageToNative(Request::SubmitScore, toString(score), board);
}

void AppShell::showLeaderboard() {
    sendMessageToNative(Request::ShowLeaderboard, "", gameState().leaderboardScore);
}

void AppShell::connectFacebook() {
    sendMessageToNative(Request::SocialLogin, "", 1);
}

void AppShell::logoutFacebook() {
    // The friends are forgotten without waiting for the host to confirm the logout. The same
    // request serves login with 1 and logout with 0.
    gameState().clearFriendList();
    sendMessageToNative(Request::SocialLogin, "", 0);
}

void AppShell::requestFriendList() {
    sendMessageToNative(Request::FriendProgress);
}

void AppShell::getFbFriendList() {
    sendMessageToNative(Request::SocialFriends);
}

void AppShell::inviteFriendsGetSocial() {
    sendMessageToNative(Request::InviteFriends);
}

void AppShell::checkIncomingRequests() {
    sendMessageToNative(Request::IncomingRequests);
}

void AppShell::giveLive(const std::string& requestId) {
    // Noted before sending, so that an answer given during the call finds the gift already
    // awaited. `collectLive` keeps the same order.
    gameState().awaitGift(GiftWay::Given, requestId);
    sendMessageToNative(Request::GiveLife, requestId);
}

void AppShell::collectLive(const std::string& requestId) {
    gameState().awaitGift(GiftWay::Collected, requestId);
    sendMessageToNative(Request::CollectLife, requestId);
}

void AppShell::sendGiftRequest() {
    sendMessageToNative(Request::AskForLives);
}

void AppShell::getGiftRequests() {
    // Emptied before asking, so entries of an earlier mailbox are not left standing while the new
    // one is awaited.
    gameState().requestUserList.clear();
    sendMessageToNative(Request::Mailbox);
}

void AppShell::updateJackpotScore(int level, int score) {
    sendMessageToNative(Request::JackpotScore, joinFields(level, jackpotGroupNumberFromLevel(level)), score);
}

void AppShell::getJackpotTopRank() {
    sendMessageToNative(Request::JackpotTopRank,
                        joinFields(gameState().jackpotFirstRewarded, gameState().isNewFeaturesShown));
}

void AppShell::shareJackpotToFB() {
    sendMessageToNative(Request::ShareJackpot);
}

void AppShell::shareLevelCompleteToFB(int level) {
    sendMessageToNative(Request::ShareLevelOnFacebook, "", level);
}

void AppShell::shareLevelCompleteToTW(int level) {
    sendMessageToNative(Request::ShareLevelOnTwitter, "", level);
}
