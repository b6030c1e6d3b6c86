/*
 * Moves the game state between LCommon and its key store, and brings it up to date after a load.
 * Saving and loading both run serialState, with the archive's direction deciding which way the
 * values go. A load then catches up, rebuilds derived values and grants the daily bonus, in that
 * order. Until the first load has set isLoaded, saveState does nothing.
 */
#include "state/CSaveUtil.h"
#include "state/CatchUp.h"
#include "state/LCommon.h"
#include "state/Prices.h"
#include "state/RandomDraw.h"
#include "state/SafeMath.h"
#include "state/SaveArchive.h"
#include "state/StateListener.h"
#include "state/Text.h"
#include "state/TimeText.h"

#include <algorithm>

namespace {

constexpr int MAX_CHARA_LOGIN_BONUS = 2;
/// Set, and flushed at once, on the first start of an installation.
constexpr const char* HAS_RUN_KEY = "isFirstRun";

// Several owed plays collapse into one: with 3 wins needed and 7 counted, the play count is raised
// to at least 1 and 1 win is carried over. The check for a positive need also keeps the remainder
// from dividing by zero.
void grantOwedHutPlay(LCommon& state) {
    const int winsNeeded = state.characters.at(state.curChara).mushroomPlay;
    if (winsNeeded > 0 && state.nCharaSuccessLevel >= winsNeeded) {
        state.cntMushroomPlay = std::max(state.cntMushroomPlay, 1);
        state.nCharaSuccessLevel %= winsNeeded;
    }
}

void grantDailyLoginBonus(LCommon& state) {
    const std::string today = getTodayStr();
    // A trigger that is already set survives a second load on the same day, but being logged out
    // clears it.
    state.isTriggerDailyBonus =
        state.isFBLoggedIn && (today != state.lastLoginDay || state.isTriggerDailyBonus);
    if (!state.isTriggerDailyBonus)
        return;
    // The count runs from 0 to 2, so 3 starts over at 0.
    if (state.cntCharaLoginBonus > MAX_CHARA_LOGIN_BONUS)
        state.cntCharaLoginBonus = 0;
    state.lastLoginDay = today;
    addSaturating(state.boostCount[getRandRange(FIRST_NORMAL_BOOST, LAST_NORMAL_BOOST)], 1);
}

void addPlayerToFriends(LCommon& state) {
    tagFriendInfo player;
    player.id = state.myFBID;
    player.level = state.nMaxLevel;
    // An entry already stored under this id is left as it is, photo included.
    state.friendMap.try_emplace(state.myFBID, player);
}

/// Rebuilds what is not saved but follows from what is.
void deriveFromLoaded(LCommon& state) {
    if (!state.userIdOverride.empty())
        state.userId = state.userIdOverride;
    updatePricesForLevel(state.nMaxLevel);
    if (state.nMaxLevel > MUSHROOM_UNLOCK_LEVEL)
        state.tutoMushroomUnlocked = true;
    if (tagMushroomChestInfo& chest = state.mushroomChests.front(); chest.type != HUT_NONE)
        chest.name = state.mushroomInfos.at(chest.type).name;
    // The shifts are drawn anew on each load, so they differ between sessions.
    for (std::uint8_t& shift : state.levelColorShift)
        shift = getRandRange(1, BUBBLE_COLOR_COUNT);
    state.migrateVipPointsFromLevels();
    grantOwedHutPlay(state);
    addPlayerToFriends(state);
}

} // namespace

void LCommon::saveState() {
    // Before a load the members hold only defaults, which would overwrite the player's real save.
    if (!isLoaded)
        return;
    gameLastActiveTime = getTimeSec();
    CSaveUtil& store = *CSaveUtil::sharedInstance();
    SaveArchive archive(store, SaveArchive::Direction::Save);
    serialState(archive, *this);
    // The server gets the data only once it is stored locally.
    if (!store.flush())
        return;
    listener().uploadGameDataTonet();
    if (isFBLoggedIn && !skipEconomicsUpdate)
        listener().updateUserEconomics();
}

void LCommon::loadState() {
    SaveArchive archive(*CSaveUtil::sharedInstance(), SaveArchive::Direction::Load);
    serialState(archive, *this);
    isLoaded = true;
    catchUp(*this);
    deriveFromLoaded(*this);
    grantDailyLoginBonus(*this);
}

bool LCommon::loadFromString(const std::string& text) {
    CSaveUtil& store = *CSaveUtil::sharedInstance();
    if (!store.loadFromString(text))
        return false;
    // The loaded text may carry another id, so the current player's id is put back before
    // loadState reads the store.
    store.setStringForKey("myFBID", myFBID);
    loadState();
    return true;
}

bool isStateKey(LCommon& state, std::string_view key) {
    if (key == HAS_RUN_KEY)
        return true;
    // Saving into a scratch store yields the keys serialState writes, so no separate list has to
    // be kept in step. The shared store is not touched.
    CSaveUtil keys;
    SaveArchive archive(keys, SaveArchive::Direction::Save);
    serialState(archive, state);
    return keys.hasKey(key);
}

std::string LCommon::getSavedData() const {
    return CSaveUtil::sharedInstance()->getSavedData();
}

// The stored flag means the opposite of its key's text: true says the game has already run.
bool LCommon::checkFirstRun() {
    CSaveUtil& store = *CSaveUtil::sharedInstance();
    if (store.getBoolForKey(HAS_RUN_KEY))
        return false;
    store.setBoolForKey(HAS_RUN_KEY, true);
    store.flush();
    return true;
}

// The values 3, 0, 5 become "3|0|5"; loadIntArray reads the same form.
void LCommon::saveIntArray(std::span<const int> values, const std::string& key, CSaveUtil& store) {
    std::string text;
    for (const int value : values) {
        if (!text.empty())
            text += '|';
        text += toString(value);
    }
    store.setStringForKey(key, std::move(text));
}

// Reading "3|0" into four values with a fill of -1 gives 3, 0, -1, -1. Surplus pieces are ignored.
void LCommon::loadIntArray(std::span<int> values, const std::string& key, int fill, const CSaveUtil& store) {
    const std::vector<std::string> pieces = splitString(store.getStringForKey(key), "|");
    for (std::size_t index = 0; index < values.size(); ++index)
        values[index] = index < pieces.size() ? textToInt(pieces[index]) : fill;
}
