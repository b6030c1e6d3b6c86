#include "app/AppShell.h"

#include "app/SettingsDocument.h"
#include "state/Countdowns.h"
#include "state/GameState.h"

#include <algorithm>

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

std::string dropName(int item, int count) {
    if (count == 1 && item == REWARD_LIVES)
        return "Life";
    if (count == 1 && item == REWARD_COINS)
        return "Coin";
    return LCommon::getRewardItemName(item);
}

/// Where one price of the server's coin set goes: into coin_table, and for most also into a current price.
struct PriceTarget {
    int id;
    int tableEntry;
    int* price = nullptr;
};

std::vector<PriceTarget> priceTargets() {
    gameState(); // Fills normal_powerup_info.
    return {
        {1, 11, &animal_powerup_info[4].coinPrice2},
        {2, 12, &animal_powerup_info[3].coinPrice2},
        {3, 10, &animal_powerup_info[5].coinPrice2},
        {4, 8, &animal_powerup_info[2].coinPrice2},
        {5, 2},
        {6, 16, &BUY_SPIN_COST[3]},
        {7, 9, &animal_powerup_info[6].coinPrice2},
        {8, 15, &BUY_SPIN_COST[2]},
        {9, 20, &normal_powerup_info[3].price},
        {10, 14, &BUY_SPIN_COST[1]},
        {11, COIN_INFINITE_LIVES, &INFINITE_LIVE_COST},
        {12, 3, &animal_powerup_info[2].coinPrice1},
        {13, 6, &animal_powerup_info[4].coinPrice1},
        {14, 7, &animal_powerup_info[3].coinPrice1},
        {15, COIN_INCREASE_MAX_TICKETS, &INCREASE_MAX_TICKET_COST},
        {16, COIN_GOLD_HUT, &MUSHROOM_GOLD_OPEN_COST},
        {17, 5, &animal_powerup_info[5].coinPrice1},
        {18, 13, &BUY_SPIN_COST[0]},
        {19, 17, &normal_powerup_info[0].price},
        {20, 18, &normal_powerup_info[1].price},
        {21, 28},
        {22, COIN_GOLDEN_PASS, &GOLDEN_PASS_COST},
        {23, COIN_SILVER_HUT, &MUSHROOM_SILVER_OPEN_COST},
        {24, 24},
        {25, 19, &normal_powerup_info[2].price},
        {26, 4, &animal_powerup_info[6].coinPrice1},
        {27, COIN_BRONZE_HUT, &MUSHROOM_BRONZE_OPEN_COST},
        {28, 26},
        {29, 27},
        {30, COIN_REFILL_LIVES, &REFILL_LIVE_COST},
        {31, 22},
        {32, 23},
        {33, 25},
        {34, 21},
        {35, COIN_REFILL_TICKETS, &REFILL_TICKET_COST},
        {36, COIN_QUEST_REFRESH, &QUEST_REFRESH_COST},
        {37, COIN_MAGIC_CHEST, &MAGIC_CHEST_OPEN_COST},
    };
}

/// Nothing for a theme that we do not ship.
std::optional<tagSalesRewardItem> saleOf(const SettingsEntry& entry) {
    const SaleTheme* theme = std::ranges::find(SALE_THEMES, entry.text("theme"), &SaleTheme::name);
    if (theme == std::end(SALE_THEMES))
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
        const int reward = rewardOrNone(entry.number("reward" + toString(slot)));
        const int count = entry.number("cnt_reward" + toString(slot));
        if (reward == REWARD_NONE || count <= 0)
            continue;
        sale.rewards.emplace_back(reward, count);
        if (slot <= theme->lastShownReward)
            ++sale.rewardCount;
    }
    return sale;
}

/// Starts the offered sale when its turn has come and the player is far enough; a running one goes on.
void rotateSale(LCommon& state) {
    if (!state.isSaleRunning)
        state.cntSessionWithSale = (state.cntSessionWithSale % SALE_SESSION_CYCLE + 1) % SALE_SESSION_CYCLE;
    if (state.nMaxLevel < state.curSaleOffer.showLevelWon || state.cntSessionWithSale != 0) {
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
    std::vector<tagCharacterInfo>& characters = gameState().characters;
    const std::vector<SettingsEntry> entries = parseSettingsList(json);
    for (std::size_t row = 0; row < std::min(entries.size(), characters.size()); ++row) {
        if (const int id = entries[row].index("character_id"); isCharacter(id))
            characters[row] = characterOf(entries[row], id);
    }
    // The new rows get their saved unlock levels and wins.
    gameState().loadState();
}

void AppShell::loadMagicChestDrop(const std::string& json, bool isAvailable) {
    if (!requireDocument(isAvailable))
        return;
    std::vector<tagChestDropItem>& drops = gameState().chestDropItems;
    drops.clear();
    for (const SettingsEntry& entry : parseSettingsList(json)) {
        const int item = rewardOrNone(entry.number("item_reward"));
        const int count = entry.number("quantity");
        const int weight = entry.scaled("probability", DROP_WEIGHT_SCALE);
        drops.push_back({item, dropName(item, count), count, static_cast<float>(weight)});
    }
}

void AppShell::loadExtraBubbleReward(const std::string& json, bool isAvailable) {
    if (!requireDocument(isAvailable))
        return;
    const std::vector<SettingsEntry> entries = parseSettingsList(json);
    EXTRA_BUBBLES_OPTION_COUNT = static_cast<int>(std::min(entries.size(), g_extra_bubbles_info.size()));
    for (int row = 0; row < EXTRA_BUBBLES_OPTION_COUNT; ++row) {
        const SettingsEntry& entry = entries[row];
        g_extra_bubbles_info[row] = {.reward1 = entry.number("reward1"),
                                     .cnt_reward1 = entry.number("cnt_reward1"),
                                     .reward2 = boostOrNone(entry.number("reward2")),
                                     .cnt_reward2 = entry.number("cnt_reward2"),
                                     .price = entry.number("price"),
                                     .probability = entry.scaled("probability", 1)};
    }
}

void AppShell::applyCoinset(const std::string& json, bool isAvailable) {
    if (!isAvailable)
        return;
    const std::vector<PriceTarget> targets = priceTargets();
    for (const SettingsEntry& entry : parseSettingsList(json)) {
        const auto target = std::ranges::find(targets, entry.number("id"), &PriceTarget::id);
        if (target == targets.end())
            continue;
        const int amount = entry.number("coin_amount");
        coin_table[target->tableEntry] = amount;
        if (target->price)
            *target->price = amount;
    }
}

void AppShell::applyAllLevelInitInfo(const std::string& json, bool isAvailable) {
    if (!isAvailable)
        return;
    std::vector<tagLevelInitInfo>& infos = gameState().levelInitInfos;
    infos.clear();
    for (const SettingsEntry& entry : parseSettingsList(json)) {
        if (entry.isObject)
            infos.push_back({entry.index("level_num"), entry.isOn("hard_level")});
    }
}

void AppShell::applySales(const std::string& json, bool isAvailable) {
    LCommon& state = gameState();
    const auto document = isAvailable ? parseSettingsObject(json) : std::nullopt;
    if (const auto sale = document ? saleOf(*document) : std::nullopt) {
        state.curSaleOffer = *sale;
        rotateSale(state);
    } else {
        state.curSaleOffer.enabled = 0;
        endSale(state);
    }
}
