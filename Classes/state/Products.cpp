/*
 * Holds the store's product ids and the coin and starter packs, and tells the fixed products from
 * others. The id tables are constant, whereas the pack lists are filled by the init methods of
 * LCommon and are empty or stale until those run. Purchases of starter packs are then counted in
 * the rows that initSales() made.
 */
#include "state/Products.h"

#include "state/LCommon.h"

#include <algorithm>

// The number in an id need not be an amount of coins: coinPurchaseList has no pack of 35 or 95.
const std::array<std::string, COIN_PACK_COUNT> BUY_MAGIC_IAPS{
    "",
    "com.fernwick.bubblegame.magic.magic15",
    "com.fernwick.bubblegame.magic.magic35",
    "com.fernwick.bubblegame.magic.magic95",
    "com.fernwick.bubblegame.magic.magic200",
    "com.fernwick.bubblegame.magic.magic450",
    "com.fernwick.bubblegame.magic.magic1200",
    "com.fernwick.bubblegame.magic.magic2600",
};

const std::array<std::string, CHARA_COUNT> BUY_CHARA_IAPS{
    "",
    "com.fernwick.bubblegame.chara.penguin",
    "com.fernwick.bubblegame.chara.monkey",
    "com.fernwick.bubblegame.chara.rabbit",
    "com.fernwick.bubblegame.chara.momo",
    "com.fernwick.bubblegame.chara.ryanca",
    "com.fernwick.bubblegame.chara.pearl",
    "com.fernwick.bubblegame.chara.flash",
    "com.fernwick.bubblegame.chara.pig",
    "com.fernwick.bubblegame.chara.bear",
    "com.fernwick.bubblegame.chara.bandit",
    "com.fernwick.bubblegame.chara.cupid",
};

// Rows 1 to 5 follow animal_powerup_index, shifted by one for the empty row 0: foresight is row 2
// here and index 1 there.
const std::array<std::string, 6> BUY_ANIMAL_POWERUP_IAPS{
    "",
    "com.fernwick.bubblegame.animalpowerup.sniperaim",
    "com.fernwick.bubblegame.animalpowerup.foresight",
    "com.fernwick.bubblegame.animalpowerup.undomove",
    "com.fernwick.bubblegame.animalpowerup.camerascreen",
    "com.fernwick.bubblegame.animalpowerup.extrabubbleswap",
};

const std::string BUY_GOLDEN_PASS = "com.fernwick.bubblegame.goldenpass";

bool isFixedProduct(const std::string& productId) {
    const auto isIn = [&productId](const auto& products) {
        return std::ranges::count(products, productId) > 0;
    };
    // The tables have an empty string in row 0, so without the first test an empty id would count
    // as a product.
    return !productId.empty() && (isIn(BUY_MAGIC_IAPS) || isIn(BUY_CHARA_IAPS) ||
                                  isIn(BUY_ANIMAL_POWERUP_IAPS) || productId == BUY_GOLDEN_PASS);
}

std::vector<tagCoinPurchaseInfo> coinPurchaseList;

void LCommon::initCoinPacks() {
    // A vector's length is not checked against COIN_PACK_COUNT, so a row added or removed here
    // needs the same change in the tables of that size.
    coinPurchaseList = {
        {0, 0, "0.00"},    {15, 5, "0.99"},     {50, 22, "2.99"},     {105, 50, "5.99"},
        {210, 90, "9.99"}, {450, 210, "19.99"}, {1200, 650, "49.99"}, {2600, 2000, "99.99"},
    };
}

void LCommon::initSales() {
    // Clears the current offer and sets the purchase counts back to 0, so counts must be added
    // after this call. The starter ids are in none of the fixed tables, and isFixedProduct() is
    // false for them.
    curSaleOffer = {};
    salePurchaseInfos = {
        {"com.lorrowplay.gumbleset.starter499", "purchase_starter_499", 4.99f},
        {"com.lorrowplay.gumbleset.starter999", "purchase_starter_999", 9.99f},
        {"com.lorrowplay.gumbleset.starter1999", "purchase_starter_1999", 19.99f},
        {"com.lorrowplay.gumbleset.starter4999", "purchase_starter_4999", 49.99f},
    };
}

// Adds to the present count instead of replacing it. An id that matches no starter pack changes
// nothing.
void LCommon::addSalePurchaseCount(const std::string& productId, int count) {
    for (tagSalePurchaseInfo& pack : salePurchaseInfos) {
        if (pack.productId == productId)
            pack.purchaseCount += count;
    }
}
