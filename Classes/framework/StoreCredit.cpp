/*
 * Turns a bought product into changes of the game state. A product id is looked up in a table, its
 * row says which pack or character was bought, and the credit functions add the coins, bonus time,
 * boosts or rental. Prices are parsed from text, and what was paid for a coin pack or a sale is
 * left in the lastPurchase fields, where the payment report picks up the amount; such a purchase
 * therefore has to be credited before it is reported. Saving is left to the caller, after the
 * credit.
 */
#include "framework/StoreCredit.h"

#include "engine/core/Format.h"
#include "state/CSaveUtil.h"
#include "state/Countdowns.h"
#include "state/GameState.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace {

constexpr int RENT_SECONDS = 168 * ONEHOUR;
constexpr int ALWAYS_UNLOCKED = -1;

/// The decimal number that `text` begins with.
std::optional<float> readPrice(std::string_view text) {
    // Parsing stops at the first character that does not fit, so "4.99 USD" gives 4.99, while
    // "$4.99" gives nothing. from_chars also accepts "inf" and "nan", which the isfinite test
    // turns away.
    float amount = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), amount);
    if (result.ec != std::errc{} || !std::isfinite(amount))
        return std::nullopt;
    return amount;
}

/// The row of `productId` in a table of product ids, or -1.
int rowOfProduct(std::span<const std::string> products, const std::string& productId) {
    const auto found = std::ranges::find(products, productId);
    // An empty id counts as no product, even where the table has an empty row that it would match.
    return productId.empty() || found == products.end() ? -1 : static_cast<int>(found - products.begin());
}

struct PackTerms {
    int coins = 0;
    float price = 0;
};

/// From the metadata's row, or from the shop's own when that is absent or has no readable price.
PackTerms termsOfPack(int pack) {
    const std::vector<TMagicCost>& metadata = gameState().magicCostList;
    // The pack must not be negative, as only the upper bound is tested. From "$4.99" the first
    // byte is cut off and 4.99 is read. If the rest does not parse, both coins and price come from
    // the shop's row, so the two are never mixed.
    if (pack < std::ssize(metadata) && !metadata[pack].value.empty()) {
        const std::string_view afterCurrencySign = std::string_view(metadata[pack].value).substr(1);
        if (const std::optional<float> price = readPrice(afterCurrencySign))
            return {metadata[pack].index, *price};
    }
    const tagCoinPurchaseInfo& shown = coinPurchaseList.at(pack);
    return {shown.coins, readPrice(shown.price).value_or(0)};
}

// Overwrites the details of the last purchase but adds to the running totals. An amount of 0, from
// an unreadable price, still counts as a payment.
void recordPayment(const std::string& itemName, float amount, int coins) {
    LCommon& state = gameState();
    state.lastPurchaseItemName = itemName;
    state.lastPurchaseAmount = amount;
    state.lastPurchaseCoins = coins;
    state.numberOfPayments += 1;
    state.realMoney += amount;
}

void creditSaleReward(int item, int count) {
    LCommon& state = gameState();
    if (count <= 0)
        return;
    // Boost items serve directly as indices of boostCount, and an unknown item adds nothing. Hours
    // and spins are worked out in 64 bits, so that a huge count is capped instead of wrapping
    // round. A count of 4 unlimited lives adds four half hours.
    if (item >= REWARD_SNIPER && item <= REWARD_DIFFUSION)
        addSaturating(state.boostCount[item], count);
    else if (item == REWARD_COINS)
        state.addMagicCount(count, true);
    else if (item == REWARD_LIVES)
        state.addLiveCount(count);
    else if (item == REWARD_UNLIMITED_LIVES)
        addSaturating(state.specialBonusSec, std::int64_t{count} * HALFHOUR);
    else if (item == REWARD_DAILY_SPIN)
        state.spinCount = std::min(MAX_SPIN_COUNT, saturated(std::int64_t{state.spinCount} + count));
    else if (item == REWARD_GOLD_PASS)
        addSaturating(state.goldenPassCount, count);
}

} // namespace

int coinPackOfProduct(const std::string& productId) {
    return rowOfProduct(BUY_MAGIC_IAPS, productId);
}

int coinPackCredits(int pack) {
    const int coins = termsOfPack(pack).coins;
    // The fraction of a coin is dropped: 150 coins with a bonus of 25 percent give 150 + 37 = 187.
    return coins + coins * gameState().myVipDetails().bonusPercent / 100;
}

void creditCoinPack(int pack) {
    LCommon& state = gameState();
    const PackTerms terms = termsOfPack(pack);
    const int credits = coinPackCredits(pack);
    state.coinsFromIAPs += credits;
    state.addMagicCount(credits, true);
    // During a special sale its hours replace the usual purchase bonus; the two are not added
    // together.
    if (state.isSpecialSaleActive)
        addSaturating(state.specialBonusSec, std::int64_t{SPECIAL_SALE_BONUS_HOURS[pack]} * ONEHOUR);
    else if (SUPPORT_UNLIMIT_LIVES_COIN_PACK)
        addSaturating(state.specialBonusSec, std::int64_t{PURCHASE_BONUS_HOURS[pack]} * ONEHOUR);
    recordPayment(engine::format("Magic_Plus_%d", credits), terms.price, credits);
    state.isRentWithIAP = true;
}

void creditSale() {
    LCommon& state = gameState();
    // This refers into the state itself, so everything needed from the offer is read before
    // endSale.
    const tagSalesRewardItem& offer = state.curSaleOffer;
    creditSaleReward(REWARD_COINS, offer.cntCoins);
    for (const auto& [item, count] : offer.rewards)
        creditSaleReward(item, count);
    recordPayment("Special sale", readPrice(offer.realPrice).value_or(0), 0);
    state.addSalePurchaseCount(offer.iapId, 1);
    endSale(state);
}

int characterOfProduct(const std::string& productId) {
    return rowOfProduct(BUY_CHARA_IAPS, productId);
}

void creditCharacter(int chara) {
    LCommon& state = gameState();
    addWeekOfRent(state);
    state.characters.at(chara).unlockLevel = ALWAYS_UNLOCKED;
}

void addWeekOfRent(LCommon& state) {
    // The week is added to the time still left, so two purchases in a row give fourteen days.
    addSaturating(state.secTier1Active, RENT_SECONDS);
    state.isRentChara = true;
}

int percentOff(const tagSalesRewardItem& offer) {
    const float listPrice = readPrice(offer.originalPrice).value_or(0);
    const float price = readPrice(offer.realPrice).value_or(listPrice);
    // A list price of 9.99 and a price of 4.99 give 50. An unreadable price takes the list price's
    // value and so gives 0. The two comparisons also ensure that the list price is above zero
    // before it divides.
    return price >= 0 && price < listPrice ? static_cast<int>(std::lround(100 * (1 - price / listPrice))) : 0;
}

const std::string& powerupProduct(BOOST_TYPE type) {
    // After an empty row, the products are in the order of animal_powerup_index.
    for (std::size_t slot = 0; slot < animal_powerup_index.size(); ++slot) {
        if (animal_powerup_info[animal_powerup_index[slot]].type == type)
            return BUY_ANIMAL_POWERUP_IAPS[slot + 1];
    }
    return BUY_ANIMAL_POWERUP_IAPS[0];
}

bool isPowerupProduct(const std::string& productId) {
    return !productId.empty() && std::ranges::count(BUY_ANIMAL_POWERUP_IAPS, productId) > 0;
}

void refreshOwnedPowerups() {
    for (tagANIMAL_POWERUP_INFO& powerup : animal_powerup_info) {
        const std::string& product = powerupProduct(powerup.type);
        // The product id is itself the key in the save, the same one that is set to true when the
        // purchase is delivered.
        powerup.owned = !product.empty() && CSaveUtil::sharedInstance()->getBoolForKey(product, false);
    }
}
