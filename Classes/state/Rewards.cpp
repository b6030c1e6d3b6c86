/*
 * Sets up the prize lists, answers questions about jackpot groups and shares, and keeps a history
 * of the items won. The init methods fill lists in the state, while the jackpot functions depend
 * on their arguments alone. The history is one map whose key joins a category and an item;
 * historyKey builds it, and the sums either look up such keys or take them apart again.
 */
#include "engine/core/Format.h"
#include "state/LCommon.h"
#include "state/Names.h"

#include <algorithm>
#include <cmath>

namespace {

// Item numbers must stay below this, or two pairs would share a key: category 3 with item 7 is
// 307.
constexpr int ITEMS_PER_CATEGORY = 100;

/// The last level of every jackpot group but the last.
constexpr std::array JACKPOT_GROUP_ENDS{9, 35, 51, 77, 103, 129};

// What an invitation may give beside a MushroomChestRewardItem.
constexpr int INVITE_LIVES = 19;
constexpr int INVITE_POWERUPS = 20;

int historyKey(int category, int item) {
    return category * ITEMS_PER_CATEGORY + item;
}

int sumItemsWon(const LCommon& state, int category, int firstItem, int lastItem) {
    int total = 0;
    for (int item = firstItem; item <= lastItem; ++item)
        total += state.getItemWon(category, item);
    return total;
}

/// The first reward of an invitation tier and how it is pictured.
struct InviteReward {
    int item;
    const char* image;
    float scale;
    float rotation = 0;
};

} // namespace

int jackpotGroupNumberFromLevel(int level) {
    // Finds the first group end that is not below the level, which needs the ends in ascending
    // order. Level 9 is in group 0, level 10 in group 1, and anything above 129 in group 6, which
    // has no end in the table.
    return static_cast<int>(std::ranges::lower_bound(JACKPOT_GROUP_ENDS, level) - JACKPOT_GROUP_ENDS.begin());
}

int jackpotMaxLevelNumberInGroup(int group) {
    return group >= 0 && group < std::ssize(JACKPOT_GROUP_ENDS) ? JACKPOT_GROUP_ENDS[group] : -1;
}

int jackpotPrizeByRank(int total, int rank) {
    const double share = rank == 1 ? 0.7 : rank == 2 ? 0.2 : 0.1;
    // Shares are rounded up to whole coins: a pot of 25 gives 18, 5 and 3. Any rank other than 1
    // and 2 gets the tenth.
    return static_cast<int>(std::ceil(total * share));
}

void LCommon::initChestPrizes() {
    // The weights add up to 10000, so 575 is 5.75 percent of them.
    magicChestList = {{2, 7, "Coin", 1, 9400}, {2, 8, "Coins", 2, 575}, {2, 9, "Coins", 3, 25}};
    // These weights add up to 1000; the row left open for the character's drop holds 300 of them,
    // or 30 percent.
    chestDropItems = {
        {REWARD_LIVES, "Life", 1, 150},
        {REWARD_COINS, "Coin", 1, 400},
        {REWARD_LIVES, "Lives", 2, 30},
        {REWARD_COINS, "Coins", 3, 60},
        {REWARD_NONE, "", 0, 300}, // The chest dialog puts the current character's drop here.
        {REWARD_COINS, "Coins", 5, 40},
        {REWARD_RAINBOW, "Rainbow", 1, 5},
        {REWARD_FIREBALL, "Fireball", 1, 5},
        {REWARD_RENEW, "Renew", 1, 5},
        {REWARD_DIFFUSION, "Diffusion", 1, 5},
    };
}

void LCommon::initIncentInvite() {
    constexpr InviteReward FIREBALLS{REWARD_FIREBALL, "Image/boosts/boost_7.png", 0.7f, 40};
    constexpr InviteReward COINS{REWARD_COINS, "Image/common/magic_chest.png", 0.8f};
    constexpr InviteReward LIVES{INVITE_LIVES, "Image/incentive_invite/live_2_add.png", 1.0f};
    constexpr InviteReward POWERUPS{INVITE_POWERUPS, "Image/incentive_invite/powerup4.png", 0.8f};

    // Each tier takes the current list size as its index. Calling the method on a filled list
    // would append the tiers again, so the list must be empty beforehand.
    const auto addTier = [this](int friendsNeeded, int count, const InviteReward& reward, int coins) {
        inviteItems.push_back({static_cast<int>(inviteItems.size()), friendsNeeded, count, reward.item, coins,
                               REWARD_COINS, reward.scale, reward.rotation, reward.image});
    };
    // One friend brings 20 coins as the first reward and 20 more as the second, which is coins in
    // every tier.
    addTier(1, 20, COINS, 20);
    addTier(2, 3, FIREBALLS, 20);
    addTier(3, 40, COINS, 30);
    addTier(5, 10, LIVES, 50);
    addTier(8, 100, COINS, 50);
    addTier(10, 5, POWERUPS, 100);
    addTier(20, 15, LIVES, 100);
    addTier(30, 500, COINS, 100);
}

std::string LCommon::getRewardItemName(int item) {
    constexpr std::array OTHER_NAMES{"Coins",      "Lives",     "Unlimited Lives",
                                     "Daily Spin", "Gold Pass", "Extra Rent"};
    if (item <= REWARD_NONE || item > REWARD_EXTRA_RENT)
        return "";
    // Numbers below REWARD_COINS are boosts and index BOOST_NAME directly; the rest count from
    // REWARD_COINS. A new reward must therefore extend the enum, this list and the image list in
    // the same order.
    return item < REWARD_COINS ? BOOST_NAME[item] : OTHER_NAMES[item - REWARD_COINS];
}

std::string LCommon::getRewardItemImagePath(int item) {
    constexpr std::array OTHER_IMAGES{"coin", "live", "live", "dailyspin1", "gold_pass", "rent_extend"};
    if (item <= REWARD_NONE || item > REWARD_EXTRA_RENT)
        return "";
    // Boost pictures are numbered, so boost 7 ends in spin_item7.png.
    const std::string name =
        item < REWARD_COINS ? engine::format("item%d", item) : OTHER_IMAGES[item - REWARD_COINS];
    return "Image/spin_new/spin_items/spin_" + name + ".png";
}

void LCommon::addItemsWonToHistory(int category, int item, int count) {
    // A pair not seen before is created with a count of 0 first.
    itemsWonHistory[historyKey(category, item)] += count;
}

int LCommon::getItemWon(int category, int item) const {
    const auto entry = itemsWonHistory.find(historyKey(category, item));
    return entry == itemsWonHistory.end() ? 0 : entry->second;
}

int LCommon::getAnimalPowerupsWon(int category) const {
    return sumItemsWon(*this, category, FIRST_ANIMAL_BOOST, LAST_ANIMAL_BOOST);
}

int LCommon::getNormalPowerupsWon(int category) const {
    return sumItemsWon(*this, category, FIRST_NORMAL_BOOST, LAST_NORMAL_BOOST);
}

int LCommon::getAllCategoryItemWon(int item) const {
    int total = 0;
    for (const auto& [key, count] : itemsWonHistory) {
        // The remainder recovers the item from the key, so 307 and 507 both count for item 7.
        if (key % ITEMS_PER_CATEGORY == item)
            total += count;
    }
    return total;
}
