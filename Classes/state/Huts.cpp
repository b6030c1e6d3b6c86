/*
 * Fills the tables for the mushroom huts, their chests and the ticket wheel, and decides when a
 * hut has a new level to offer. The huts are built before the first chest, which takes its name
 * from the bronze one. CHEST_CONTENTS is flattened into a single list whose rows carry their tier.
 */
#include "engine/core/Format.h"
#include "state/LCommon.h"
#include "state/Names.h"
#include "state/Prices.h"
#include "state/SafeMath.h"
#include "state/TimeText.h"

namespace {

constexpr int LIVES_PER_PLAY = 1;
// The same for every row, so an item listed twice has double the weight: the bronze chest's single
// life holds 20 of that tier's 60.
constexpr int CHEST_ITEM_WEIGHT = 10;

struct ChestContent {
    MushroomChestRewardItem item;
    int count;
};

/// By HutTier.
constexpr ChestContent CHEST_CONTENTS[HUT_COUNT][6] = {
    {{REWARD_RENEW, 1},
     {REWARD_RAINBOW, 1},
     {REWARD_COINS, 2},
     {REWARD_COINS, 3},
     {REWARD_LIVES, 1},
     {REWARD_LIVES, 1}},
    {{REWARD_COINS, 3},
     {REWARD_COINS, 5},
     {REWARD_LIVES, 1},
     {REWARD_RAINBOW, 2},
     {REWARD_LIVES, 2},
     {REWARD_FIREBALL, 1}},
    {{REWARD_COINS, 10},
     {REWARD_LIVES, 2},
     {REWARD_RAINBOW, 2},
     {REWARD_DIFFUSION, 2},
     {REWARD_FIREBALL, 2},
     {REWARD_RENEW, 2}},
};

tagMushroomInfo hutOf(HutTier tier, const char* name, int openCost) {
    return {.index = tier, .hutTier = tier, .openCost = openCost, .livesCost = LIVES_PER_PLAY, .name = name};
}

// Each count supplies both the name and the number of a prize: 5 gives "5 Tickets" and 5.
std::vector<tagMushroomSpinItemInfo> ticketPrizes(std::initializer_list<int> counts) {
    std::vector<tagMushroomSpinItemInfo> prizes;
    for (const int count : counts)
        prizes.push_back({engine::format("%d Tickets", count), count, TICKET_IMAGE, "", 0});
    return prizes;
}

} // namespace

void LCommon::initMushroomSpinningItems() {
    ticketSpinItems = ticketPrizes({5, 3, 7, 10, 15, 20, 50});
    higherTicketSpinItems = ticketPrizes({5, 10, 15, 20, 25, 35, 50});
    // The cast selects the HutStatistics base, so only that part of the state is reset.
    static_cast<HutStatistics&>(*this) = {};
}

void LCommon::initMushroomChest() {
    // Must stay in HutTier order, because the list is indexed by tier.
    mushroomInfos = {
        hutOf(HUT_BRONZE, "bronze", MUSHROOM_BRONZE_OPEN_COST),
        hutOf(HUT_SILVER, "silver", MUSHROOM_SILVER_OPEN_COST),
        hutOf(HUT_GOLD, "gold", MUSHROOM_GOLD_OPEN_COST),
    };
    // Chests and items are appended without clearing, so a second call on the same state would
    // double them.
    mushroomChests.emplace_back().name = mushroomInfos[HUT_BRONZE].name;
    for (int tier = 0; tier < HUT_COUNT; ++tier) {
        for (const auto [item, count] : CHEST_CONTENTS[tier])
            mushroomChestItems.push_back(
                {tier, item, count, getRewardItemImagePath(item), CHEST_ITEM_WEIGHT});
    }
}

bool LCommon::isNewMushroomLevelAvailable(int hut) const {
    const tagMushroomInfo& info = mushroomInfos.at(hut);
    // A completed level opens the next at once; otherwise more than ONEDAY must have passed, and
    // exactly ONEDAY is not enough.
    return info.isCompleteLastLevel == 1 || secondsBetween(info.secLastReceivedLevel, getTimeSec()) > ONEDAY;
}
