/*
 * Works out VIP points and the progress towards the next rank: each regular level holds its
 * points, which are summed with the additional ones and compared with where the ranks start.
 */
#include "state/LCommon.h"
#include "state/SafeMath.h"

#include <numeric>

namespace {

constexpr int HIGHEST_VIP_LEVEL = VIP_RANK_COUNT - 1;

} // namespace

// upper_bound counts the steps at or below the level: 10 gives 1, 11 gives 2, and 201 or more
// gives 16.
int vipPointByLevel(int level) {
    // One more point for each of these that the level reaches.
    constexpr std::array STEPS{11, 31, 51, 71, 91, 111, 121, 131, 141, 151, 161, 171, 181, 191, 201};
    return 1 + static_cast<int>(std::ranges::upper_bound(STEPS, level) - STEPS.begin());
}

tagVipDetailsInfo LCommon::getVipDetails(int level) {
    static const std::array<tagVipDetailsInfo, VIP_RANK_COUNT> LEVELS{{
        {"COPPER", 0, 1, 5, 1, 0, 0, false, 0, 7200, false, 0},
        {"NICKEL", 250, 2, 6, 1, 1, 1, false, 10, 6000, false, 0},
        {"BRONZE", 600, 3, 7, 2, 2, 2, false, 15, 4800, false, 0},
        {"SILVER", 1500, 4, 8, 3, 3, 3, true, 20, 2400, true, 1},
        {"GOLD", 3000, 5, 9, 4, 4, 4, true, 30, 1500, true, 2},
        {"PLATINUM", 6000, 6, 10, 5, 5, 5, true, 50, 900, true, 3},
    }};
    return level >= 0 && level < VIP_RANK_COUNT ? LEVELS[level] : tagVipDetailsInfo();
}

int LCommon::getMyVipPoint() const {
    // The 64-bit start value makes the whole sum 64-bit, so it can't overflow before it is cut to
    // int.
    return saturated(std::accumulate(allLevelVipPoints.begin(), allLevelVipPoints.end(),
                                     std::int64_t{additionalVipPoint}));
}

// The top rank has no next row to read, so -1 marks it.
int LCommon::getVipUpgradePercent() const {
    if (vipLevel >= HIGHEST_VIP_LEVEL)
        return -1;
    const int start = myVipDetails().point;
    const std::int64_t gained = std::int64_t{getMyVipPoint()} - start;
    // With ranks that start at 250 and 600, 425 points give 175 * 100 / 350 = 50.
    return static_cast<int>(
        std::clamp<std::int64_t>(gained * 100 / (vipDetails.at(vipLevel + 1).point - start), 0, 100));
}

int LCommon::getVipUpgradePoint() const {
    if (vipLevel >= HIGHEST_VIP_LEVEL)
        return 0;
    return std::max(saturated(std::int64_t{vipDetails.at(vipLevel + 1).point} - getMyVipPoint()), 0);
}

void LCommon::migrateVipPointsFromLevels() {
    for (int level = 0; level < REGULAR_LEVEL_COUNT; ++level) {
        // A filled entry is at least 1, so a later run leaves it alone.
        if (allLevelVipPoints[level] == 0 && bestRegularStars(level) > 0)
            allLevelVipPoints[level] = static_cast<std::uint8_t>(vipPointByLevel(level));
    }
}
