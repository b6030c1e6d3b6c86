#include "state/CSaveUtil.h"
#include "state/CatchUp.h"
#include "state/Countdowns.h"
#include "state/LCommon.h"
#include "state/SaveArchive.h"
#include "state/TimeText.h"

#include <algorithm>

namespace {

/// The first gate asks for one friend, and each later one for one more, up to this many.
constexpr int MOST_FRIENDS_NEEDED = 3;

} // namespace

void setUnlockGateSpacing(int levels) {
    if (levels >= 1)
        UNLOCK_GATE_LV_COUNT = levels;
}

void LCommon::initUnlockLevelInfo() {
    unlockLevelInfos.clear();
    if (!UNLOCK_GATE_ENABLE)
        return;
    for (int number = 1; number <= REGULAR_LEVEL_COUNT / UNLOCK_GATE_LV_COUNT; ++number) {
        tagLevelUnlockInfo& gate = unlockLevelInfos.emplace_back();
        gate.level = number * UNLOCK_GATE_LV_COUNT - 1;
        gate.friendsNeeded = std::min(number, MOST_FRIENDS_NEEDED);
        gate.period = UNLOCK_GATE_PERIOD;
    }

    // The gates may be built before the state is loaded, so the time of the save comes from the store too.
    CSaveUtil& store = *CSaveUtil::sharedInstance();
    SaveArchive archive(store, SaveArchive::Direction::Load);
    serialGates(archive, unlockLevelInfos);
    advanceGates(unlockLevelInfos,
                 secondsSinceSave(store.getIntegerForKey("gameLastActiveTime", getTimeSec())));
}

bool LCommon::checkLevelUnlocked(int index) const {
    return std::ranges::none_of(unlockLevelInfos, [index](const tagLevelUnlockInfo& gate) {
        return gate.level == index && !gate.unlocked;
    });
}

tagLevelUnlockInfo* LCommon::findGate(int index) {
    const auto gate = std::ranges::find(unlockLevelInfos, index, &tagLevelUnlockInfo::level);
    return gate == unlockLevelInfos.end() ? nullptr : &*gate;
}

tagLevelUnlockInfo LCommon::getUnlockInfo(int index) {
    const tagLevelUnlockInfo* gate = findGate(index);
    return gate ? *gate : tagLevelUnlockInfo();
}
