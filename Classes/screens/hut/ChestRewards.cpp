/*
 * Draws a reward from a hut's chest, credits it to the player's state and describes it for the
 * prize popup. getMushroomChestReward filters the rows of one chest and picks among them by
 * weight. addMushroomReward then changes the state according to the reward's item, and
 * chestRewardShown turns the same reward into a picture, amount and unit without changing
 * anything.
 */
#include "screens/hut/ChestRewards.h"

#include "state/GameState.h"

#include <algorithm>

namespace {

void countGoldUnlimitedLives(HutStatistics& statistics, int count) {
    switch (count) {
    case 2:
        ++statistics.totalGoldChest2HourUnlimitedLivesWon;
        break;
    case 6:
        ++statistics.totalGoldChest6HourUnlimitedLivesWon;
        break;
    case 12:
        ++statistics.totalGoldChest12HourUnlimitedLivesWon;
        break;
    case 24:
        ++statistics.totalGoldChest24HourUnlimitedLivesWon;
        break;
    default:
        break;
    }
}

} // namespace

// Filters a copy, so the state's list stays whole and the rows keep their order.
std::vector<MushroomAnimationInfo> contentsOfChest(const LCommon& state, int chestType) {
    std::vector<MushroomAnimationInfo> contents = state.mushroomChestItems;
    std::erase_if(contents, [chestType](const auto& row) { return row.chestType != chestType; });
    return contents;
}

int totalWeight(std::span<const MushroomAnimationInfo> contents) {
    int total = 0;
    for (const MushroomAnimationInfo& row : contents)
        total += row.weight;
    return total;
}

const MushroomAnimationInfo* contentAtRoll(std::span<const MushroomAnimationInfo> contents, int roll) {
    for (const MushroomAnimationInfo& row : contents) {
        // With weights of 50, 30 and 20, a roll of 60 leaves 10 after the first row and -20 after
        // the second, which is drawn.
        roll -= row.weight;
        if (roll <= 0)
            return &row;
    }
    return nullptr;
}

MushroomAnimationInfo getMushroomChestReward(const LCommon& state, int chestType) {
    const std::vector<MushroomAnimationInfo> contents = contentsOfChest(state, chestType);
    const MushroomAnimationInfo* drawn = contentAtRoll(contents, getRandRange(0, totalWeight(contents)));
    // `drawn` points into the local vector, so the row is returned as a copy. A chest without rows
    // falls back to the first row of the whole list, and `at` throws if that list is empty too.
    return drawn ? *drawn : state.mushroomChestItems.at(0);
}

void addMushroomReward(LCommon& state, const MushroomAnimationInfo& reward) {
    const int count = reward.count;
    // The history has its own ids for unlimited lives and golden passes, so those cases replace
    // this value.
    int wonItem = reward.item;
    switch (reward.item) {
    case REWARD_NONE:
        return;
    case REWARD_COINS:
        state.addMagicCount(count);
        break;
    case REWARD_LIVES:
        state.addLiveCount(count);
        break;
    case REWARD_UNLIMITED_LIVES:
        addSaturating(state.specialBonusSec, std::int64_t{count} * HALFHOUR);
        if (reward.chestType == HUT_GOLD)
            countGoldUnlimitedLives(state, count);
        wonItem = WON_UNLIMITED_LIVES;
        break;
    case REWARD_DAILY_SPIN:
        // Spins above the maximum are dropped, though the history below still records the full
        // count.
        state.spinCount = std::min(state.spinCount + count, MAX_SPIN_COUNT);
        break;
    case REWARD_GOLD_PASS:
        addSaturating(state.goldenPassCount, count);
        wonItem = WON_GOLDEN_PASS;
        break;
    case REWARD_EXTRA_RENT:
        addSaturating(state.secTier1Active, std::int64_t{count} * HALFHOUR);
        // Returns early, so extra rent does not enter the history.
        return;
    default:
        // Any item not named above is taken as a position in boostCount.
        addSaturating(state.boostCount.at(reward.item), count);
        break;
    }
    state.addItemsWonToHistory(SOURCE_MUSHROOM_HUT, wonItem, count);
}

PrizeShown chestRewardShown(const MushroomAnimationInfo& reward) {
    if (reward.item != REWARD_EXTRA_RENT)
        return {reward.image, reward.count, ""};
    const int halfHours = reward.count;
    // 3 half hours become 1 with "h 30m", read as "1h 30m"; 4 become "2h".
    return {reward.image, halfHours / 2, halfHours % 2 ? "h 30m" : "h"};
}
