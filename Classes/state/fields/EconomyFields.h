#pragma once

#include "state/Constants.h"
#include "state/Products.h"
#include "state/Rewards.h"

#include <array>
#include <map>
#include <vector>

/// What the player owns, and what is on offer.
struct EconomyFields {
    int magicCount = 0; ///< Coins.
    int liveCount = 0;
    /// What the start of the level being opened took, which unlimited lives make nothing. Not saved.
    int livesTakenForPlay = 0;
    int spinCount = 0; ///< Daily spins.
    int ticketSpinCount = 0;
    int goldenPassCount = 0;
    int cntMushroomTicket = 0;
    int payoutCount = 0;

    // By BOOST_TYPE.
    std::array<int, BOOST_SLOT_COUNT> boostCount{};
    std::array<bool, BOOST_SLOT_COUNT> boost_unlock{};
    std::array<bool, BOOST_SLOT_COUNT> received_free_powerup{};

    int vipLevel = 0; ///< A row of vipDetails.
    int additionalVipPoint = 0;

    tagSalesRewardItem curSaleOffer;
    bool isSaleRunning = false;
    int cntSessionWithSale = 0; ///< Rotates from 0 to 2; a sale shows only at 0.
    int lastPurchasedSale = 0;

    /// Counts by RewardSource * 100 + item.
    std::map<int, int> itemsWonHistory;

    std::vector<tagCharacterInfo> characters;
    std::vector<tagVipDetailsInfo> vipDetails;
    std::vector<tagSalePurchaseInfo> salePurchaseInfos;
    std::vector<tagMagicChestInfo> magicChestList;
    std::vector<tagChestDropItem> chestDropItems;
    std::vector<tagInviteItem> inviteItems;
    std::vector<TMagicCost> magicCostList;
};
