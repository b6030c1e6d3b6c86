/*
 * Reads and moves the player's place on the current map, and picks the offer that follows a loss.
 * The maps keep their highest and current levels in separate members of LCommon, so currentMap
 * looks up the members that belong to the map mode and the functions work through these pointers.
 * A new map with a place of its own needs a case there.
 */
#include "game/screen/MapProgress.h"

#include "state/GameState.h"

namespace {

/// How to read and move the player's place on one map.
struct MapAccess {
    int LCommon::*highestLevel;
    bool (LCommon::*raiseHighestLevel)(int);
    void (LCommon::*setCurrentLevel)(int);
};

MapAccess currentMap() {
    switch (gameState().mapMode) {
    case MapMode::Vip:
        return {&LCommon::nVipMaxLevel, &LCommon::setVipMaxLevel, &LCommon::setVipCurLevel};
    case MapMode::Halloween:
        return {&LCommon::nHalloweenMaxLevel, &LCommon::setHalloweenMaxLevel, &LCommon::setHalloweenCurLevel};
    case MapMode::Xmas:
        return {&LCommon::nXmasMaxLevel, &LCommon::setXmasMaxLevel, &LCommon::setXmasCurLevel};
    case MapMode::Valentine:
        return {&LCommon::nValentineMaxLevel, &LCommon::setValentineMaxLevel, &LCommon::setValentineCurLevel};
    // Modes without a case of their own share the regular map's levels.
    default:
        return {&LCommon::nMaxLevel, &LCommon::setMaxLevel, &LCommon::setCurLevel};
    }
}

} // namespace

int highestLevelOfMap() {
    return gameState().*currentMap().highestLevel;
}

bool isLastLevelOfMap(int level) {
    // The table of played counts has one entry per level: with 20 entries, index 19 is the last,
    // as 19 + 1 >= 20.
    return level + 1 >= static_cast<int>(gameState().playedCounts().size());
}

void openLevelAfter(int level) {
    if (!isLastLevelOfMap(level))
        (gameState().*currentMap().raiseHighestLevel)(level + 1);
}

bool wouldOpenLevelAfter(int level) {
    const LCommon& state = gameState();
    // A highest level above this one means that the next is open already.
    if (isLastLevelOfMap(level) || highestLevelOfMap() > level)
        return false;
    // With a valid maximum of 5, level 4 may still open level 5, but level 5 opens nothing yet.
    return state.mapMode != MapMode::Halloween || level < state.nHalloweenValidMaxLevel;
}

void selectLevel(int level) {
    (gameState().*currentMap().setCurrentLevel)(level);
}

LossOffer offerAfterLoss(int level, bool wasChestShown) {
    constexpr int FAILURES_BEFORE_PASS = 4;
    constexpr int FAILURES_PER_PASS = 3;
    LCommon& state = gameState();
    if (state.mapMode == MapMode::BossBattle || state.mapMode == MapMode::MushroomHut)
        return LossOffer::ExtraShots;

    // Plays that were not won. The pass is due at 6, 9, 12 and so on: 3 is a multiple too, but
    // below the minimum of 4.
    const int failures = state.playedCounts()[level] - state.wonCounts()[level];
    // The pass skips to the next level; where it would open none, it would be paid for nothing.
    const bool isPassDue = failures >= FAILURES_BEFORE_PASS && failures % FAILURES_PER_PASS == 0;
    if (isPassDue && wouldOpenLevelAfter(level))
        return LossOffer::GoldenPass;
    // Where the chest is due but not supported, no offer is made at all, not even extra shots.
    if (!wasChestShown && state.nFailedGameLifeTime >= GOOD_EFFORT_CHEST_CNT_LOSES)
        return SUPPORT_GOOD_EFFORT_CHEST ? LossOffer::GoodEffortChest : LossOffer::None;
    return LossOffer::ExtraShots;
}
