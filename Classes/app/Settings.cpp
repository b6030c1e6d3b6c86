#include "app/AppShell.h"

#include "app/SettingsDocument.h"
#include "state/Countdowns.h"
#include "state/GameState.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace {

/// The ids of the initial settings.
enum class Setting {
    InitialLives = 1,
    InitialCoins = 3,
    CoinsForWinning,
    HutUnlockLevel,
    FirstBossLevel,
    LevelsBetweenBosses,
    FirstLivesCapPrice,
    SecondLivesCapPrice,
    LevelsBetweenGates,
    GatesEnabled,
    GatePrice,
};

constexpr int HIGHEST_TIER = 3;
/// The chest weighs its drops in hundredths of the server's probabilities.
constexpr double DROP_WEIGHT_SCALE = 100;
constexpr int MAX_SALE_REWARDS = 5;
/// The sale's reward that stands for none.
constexpr int SERVER_NO_REWARD = 16;
/// A sale is offered in one session out of this many.
constexpr int SALE_SESSION_CYCLE = 3;

struct SaleTheme {
    const char* name;
    /// Rewards up to this one have a place of their own in the theme's dialog.
    int lastShownReward;
};

/// A theme names a layout file, so only those that we ship are accepted.
constexpr SaleTheme SALE_THEMES[] = {{"1", 3}, {"2", 4}};

/// The server says "none" with a number past the last item; any other unknown number means none too.
int itemOrNone(int item, int lastItem) {
    return item >= 0 && item <= lastItem ? item : 0;
}

int boostOrNone(int boost) {
    return itemOrNone(boost, LAST_NORMAL_BOOST);
}

int rewardOrNone(int reward) {
    return itemOrNone(reward, REWARD_EXTRA_RENT);
}

bool isCharacter(int id) {
    return id >= 0 && id < CHARA_COUNT;
}

void applySetting(const SettingsEntry& entry) {
    // Each setting is a count, a price, a level number or a switch, none of them below 0.
    if (!entry.isNoneNegative({"info"}))
        return;
    const int info = entry.number("info");
    switch (Setting{entry.number("id")}) {
    case Setting::InitialLives:
        INIT_LIVE = info;
        break;
    case Setting::InitialCoins:
        INIT_COIN_COUNT = info;
        break;
    case Setting::CoinsForWinning:
        CNT_COIN_BEAT_LEVEL = info;
        break;
    case Setting::HutUnlockLevel:
        MUSHROOM_UNLOCK_LEVEL = entry.index("info");
        break;
    case Setting::FirstBossLevel:
        BOSSMODE_FIRST_UNLOCK_LEVEL = entry.index("info");
        break;
    case Setting::LevelsBetweenBosses:
        BOSSMODE_UNLOCK_LEVELS_INTERVAL = info;
        break;
    case Setting::FirstLivesCapPrice:
        RAISE_MAX_LIVE_COST_1 = info;
        break;
    case Setting::SecondLivesCapPrice:
        RAISE_MAX_LIVE_COST_2 = info;
        break;
    case Setting::LevelsBetweenGates:
        setUnlockGateSpacing(info);
        break;
    case Setting::GatesEnabled:
        UNLOCK_GATE_ENABLE = info == 1;
        break;
    case Setting::GatePrice:
        UNLOCK_GATE_COIN_AMOUNT = info;
        gameState().initUnlockLevelInfo();
        break;
    }
}

tagCharacterInfo characterOf(const SettingsEntry& entry, int id) {
    return {.id = id,
            .name = CHARA_NAME[id],
            .tier = std::clamp(entry.number("tier"), 0, HIGHEST_TIER),
            .extraBubbles = entry.number("extra_bubble"),
            .dropPercent = entry.number("drop_percent"),
            .dropQuantity = entry.number("drop_reward_quantity"),
            .dropItem = rewardOrNone(entry.number("drop_reward_item")),
            .mushroomPlay = entry.number("mushroom_play"),
            .powerup = boostOrNone(entry.number("powerup")),
            .unlockLevel = entry.number("level_unlocked"),
            .unlockPrice = entry.text("unlock_price")};
}

/// The rows that a list brings to replace a whole table, at most `limit`, each made by `rowOf` or refused.
/// When the list has entries and every one is refused there are none, and the table that they would have
/// replaced stays as it is; an empty list empties it.
template <typename RowOf>
auto replacementRows(const std::vector<SettingsEntry>& entries, std::size_t limit, RowOf rowOf) {
    using Row = typename std::invoke_result_t<RowOf, const SettingsEntry&>::value_type;
    std::vector<Row> rows;
    for (const SettingsEntry& entry : entries) {
        if (rows.size() == limit)
            break;
        if (std::optional<Row> row = rowOf(entry))
            rows.push_back(std::move(*row));
    }
    return rows.empty() && !entries.empty() ? std::nullopt : std::optional(std::move(rows));
}

std::string dropName(int item, int count) {
    if (count == 1 && item == REWARD_LIVES)
        return "Life";
    if (count == 1 && item == REWARD_COINS)
        return "Coin";
    return LCommon::getRewardItemName(item);
}

/// Nothing for a theme that we do not ship, or for coins below none.
std::optional<tagSalesRewardItem> saleOf(const SettingsEntry& entry) {
    const SaleTheme* theme = std::ranges::find(SALE_THEMES, entry.text("theme"), &SaleTheme::name);
    if (theme == std::end(SALE_THEMES) || !entry.isNoneNegative({"cnt_coins"}))
        return std::nullopt;

    const int character = entry.index("character");
    tagSalesRewardItem sale{.theme = theme->name,
                            .title = entry.text("title"),
                            .content = entry.text("content"),
                            .description = entry.text("description"),
                            .iapId = entry.text("iap_apple_id"),
                            .originalPrice = entry.text("original_price"),
                            .realPrice = entry.text("real_price"),
                            .cntCoins = entry.number("cnt_coins"),
                            .showMagicChest = entry.isOn("show_magicchest"),
                            .showDailySpin = entry.isOn("show_dailyspin"),
                            .showGameOpen = entry.isOn("show_gameopen"),
                            .showLevelWon = entry.index("show_levelwon"),
                            .enabled = 1,
                            .character = isCharacter(character) ? character : CHARA_KALI};
    for (int slot = 1; slot <= MAX_SALE_REWARDS; ++slot) {
        const int reward = entry.number("reward" + toString(slot));
        const int count = entry.number("cnt_reward" + toString(slot));
        if (reward == SERVER_NO_REWARD || count <= 0)
            continue;
        sale.rewards.emplace_back(reward, count);
        if (slot <= theme->lastShownReward)
            ++sale.rewardCount;
    }
    return sale;
}

/// Starts the offered sale when its turn has come, the player is far enough and its dialog can be shown; a
/// running one goes on. An offer that cannot be shown still takes its turn.
void rotateSale(LCommon& state, bool canShow) {
    if (!state.isSaleRunning)
        state.cntSessionWithSale = (state.cntSessionWithSale % SALE_SESSION_CYCLE + 1) % SALE_SESSION_CYCLE;
    if (!canShow || state.nMaxLevel < state.curSaleOffer.showLevelWon || state.cntSessionWithSale != 0) {
        endSale(state);
    } else if (!state.isSaleRunning) {
        state.isSaleRunning = true;
        state.secSaleActive = SEC_MAX_SALE_ACTIVE;
    }
}

} // namespace

bool AppShell::requireDocument(bool isAvailable) {
    if (!isAvailable)
        showMessage("Please keep your device online and restart game.");
    return isAvailable;
}

void AppShell::loadInitialSetting(const std::string& json, bool isAvailable) {
    if (!requireDocument(isAvailable))
        return;
    for (const SettingsEntry& entry : parseSettingsList(json))
        applySetting(entry);
    scheduleStart();
}

void AppShell::loadCharacterDetails(const std::string& json, bool isAvailable) {
    if (!requireDocument(isAvailable))
        return;
    // The reload below would take back everything done since the last save, so that is saved first, while the
    // rows still hold the values that the save keeps for them. Before the first load this saves nothing.
    gameState().saveState();
    std::vector<tagCharacterInfo>& characters = gameState().characters;
    const std::vector<SettingsEntry> entries = parseSettingsList(json);
    for (std::size_t row = 0; row < std::min(entries.size(), characters.size()); ++row) {
        const SettingsEntry& entry = entries[row];
        if (const int id = entry.index("character_id");
            isCharacter(id) &&
            entry.isNoneNegative({"extra_bubble", "drop_percent", "drop_reward_quantity", "mushroom_play"}))
            characters[row] = characterOf(entry, id);
    }
    // The new rows get their saved unlock levels and wins.
    gameState().loadState();
}

void AppShell::loadMagicChestDrop(const std::string& json, bool isAvailable) {
    if (!requireDocument(isAvailable))
        return;
    const auto dropOf = [](const SettingsEntry& entry) -> std::optional<tagChestDropItem> {
        const int item = rewardOrNone(entry.number("item_reward"));
        const int count = entry.number("quantity");
        const int weight = entry.scaled("probability", DROP_WEIGHT_SCALE);
        if (!entry.isNoneNegative({"quantity"}) || weight < 0)
            return std::nullopt;
        return tagChestDropItem{item, dropName(item, count), count, static_cast<float>(weight)};
    };
    if (auto drops = replacementRows(parseSettingsList(json), SIZE_MAX, dropOf))
        gameState().chestDropItems = std::move(*drops);
}

void AppShell::loadExtraBubbleReward(const std::string& json, bool isAvailable) {
    if (!requireDocument(isAvailable))
        return;
    const auto offerOf = [](const SettingsEntry& entry) -> std::optional<tagExtraBubblesInfo> {
        const tagExtraBubblesInfo offer{.reward1 = entry.number("reward1"),
                                        .cnt_reward1 = entry.number("cnt_reward1"),
                                        .reward2 = boostOrNone(entry.number("reward2")),
                                        .cnt_reward2 = entry.number("cnt_reward2"),
                                        .price = entry.number("price"),
                                        .probability = entry.scaled("probability", 1)};
        // An offer gives at least one shot to go on with.
        if (offer.cnt_reward1 <= 0 || !entry.isNoneNegative({"cnt_reward2", "price", "probability"}))
            return std::nullopt;
        return offer;
    };
    if (const auto offers = replacementRows(parseSettingsList(json), g_extra_bubbles_info.size(), offerOf)) {
        std::ranges::copy(*offers, g_extra_bubbles_info.begin());
        EXTRA_BUBBLES_OPTION_COUNT = static_cast<int>(offers->size());
    }
}

void AppShell::applyAllLevelInitInfo(const std::string& json, bool isAvailable) {
    if (!isAvailable)
        return;
    const auto levelOf = [](const SettingsEntry& entry) -> std::optional<tagLevelInitInfo> {
        if (!entry.isObject)
            return std::nullopt;
        return tagLevelInitInfo{entry.index("level_num"), entry.isOn("hard_level")};
    };
    if (auto infos = replacementRows(parseSettingsList(json), SIZE_MAX, levelOf))
        gameState().levelInitInfos = std::move(*infos);
}

void AppShell::applySales(const std::string& json, bool isAvailable) {
    LCommon& state = gameState();
    const auto document = isAvailable ? parseSettingsObject(json) : std::nullopt;
    const auto sale = document ? saleOf(*document) : std::nullopt;
    if (sale)
        state.curSaleOffer = *sale;
    else
        state.curSaleOffer.enabled = 0;
    if (document)
        rotateSale(state, sale.has_value());
    else
        endSale(state);
    // A purchase of this sale may have come before the sale did.
    deliverHeldPurchases();
}
