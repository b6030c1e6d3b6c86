/*
 * Creates, hands out and drops the single game state, and keeps the one listener that its events
 * go to. The first sharedInstance call runs the constructor, which fills the tables.
 */
#include "state/LCommon.h"

#include "state/RandomDraw.h"
#include "state/ScreenMetrics.h"
#include "state/StateListener.h"

namespace {

constexpr float BUBBLES_DIST_SHORT_SCREEN = 400;
constexpr float BUBBLES_DIST_TALL_SCREEN = 500;

// Never destroyed at exit, when the engine that its pictures belong to may already be gone.
LCommon* instance = nullptr;
StateListener* currentListener = nullptr;

} // namespace

LCommon* LCommon::sharedInstance() {
    if (!instance)
        instance = new LCommon;
    return instance;
}

void LCommon::destroyInstance() {
    delete instance;
    // Without this the next sharedInstance call would return the deleted object.
    instance = nullptr;
}

void LCommon::setListener(StateListener* listener) {
    currentListener = listener;
}

StateListener& LCommon::listener() {
    // Stands in when no listener is set, so callers need no null check.
    static StateListener nobody;
    return currentListener ? *currentListener : nobody;
}

// The shared pointer is set only after this returns, so nothing run from here may call
// sharedInstance: it would start building another state.
LCommon::LCommon() {
    jackpotRank() = -1;
    winPromptPeriod = getRandRange(4, 9);
    ratePopupMaxCount = getRandRange(3, 5);
    // Added from rank 0 upwards because myVipDetails indexes the list by vipLevel.
    for (int level = 0; level < VIP_RANK_COUNT; ++level)
        vipDetails.push_back(getVipDetails(level));
    initPowerups();
    initMushroomSpinningItems();
    initMushroomChest();
    initCoinPacks();
    initChestPrizes();
    initSales();
    initUnlockLevelInfo();
    initCharacters();
    initIncentInvite();
}

void LCommon::initConstValues() {
    SC_BUBBLES_DIST = SC_TYPE ? BUBBLES_DIST_SHORT_SCREEN : BUBBLES_DIST_TALL_SCREEN;
}
