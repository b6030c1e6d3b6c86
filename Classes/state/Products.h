#pragma once

#include "state/Constants.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

/// Row 0 of every table of coin packs is not sold.
constexpr int COIN_PACK_COUNT = 8;

// The store's product ids.
extern const std::array<std::string, COIN_PACK_COUNT> BUY_MAGIC_IAPS;
extern const std::array<std::string, CHARA_COUNT> BUY_CHARA_IAPS;
extern const std::array<std::string, 6> BUY_ANIMAL_POWERUP_IAPS;
extern const std::string BUY_GOLDEN_PASS;

/// Whether a product is one of those above. Any other may be the sale's, whose id only the server's sale
/// gives.
bool isFixedProduct(const std::string& productId);

/// Hours of unlimited lives that come with each coin pack during a special sale.
inline constexpr std::array<int, COIN_PACK_COUNT> SPECIAL_SALE_BONUS_HOURS{0, 1, 2, 4, 6, 10, 16, 24};
/// The same outside a sale, when SUPPORT_UNLIMIT_LIVES_COIN_PACK is on.
inline constexpr std::array<int, COIN_PACK_COUNT> PURCHASE_BONUS_HOURS{0, 0, 0, 0, 2, 2, 2, 2};
constexpr bool SUPPORT_UNLIMIT_LIVES_COIN_PACK = false;

/// A coin pack as the shop shows it.
struct tagCoinPurchaseInfo {
    int coins = 0;
    int bonus = 0; ///< VIP points.
    std::string price;
};

/// Filled when the game state is created.
extern std::vector<tagCoinPurchaseInfo> coinPurchaseList;

/// A coin pack as the metadata file gives it, and as a purchase is credited.
struct TMagicCost {
    int index = 0;     ///< Its coins.
    std::string value; ///< Its price, with the currency sign.
};

/// A starter pack.
struct tagSalePurchaseInfo {
    std::string productId;
    std::string saveKey;
    float price = 0;
    int purchaseCount = 0;
};

/// The sale that the server offers.
struct tagSalesRewardItem {
    std::string theme;
    std::string title;
    std::string content;
    std::string description;
    std::string iapId;
    std::string originalPrice;
    std::string realPrice;
    int rewardCount = 0; ///< How many of the rewards its theme has room to show.
    int cntCoins = 0;
    std::vector<std::pair<int, int>> rewards; ///< A MushroomChestRewardItem and its count.
    bool showMagicChest = false;
    bool showDailySpin = false;
    bool showGameOpen = false;
    int showLevelWon = -1;
    int enabled = 0;
    int character = 0;
};
