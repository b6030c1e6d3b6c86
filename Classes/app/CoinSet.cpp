#include "app/AppShell.h"

#include "app/SettingsDocument.h"
#include "state/GameState.h"

#include <algorithm>

namespace {

/// Where one price of the server's coin set goes: into an entry of coin_table, and for most also into the
/// price that the entry sets.
struct PriceTarget {
    int id;
    int tableEntry;
    int* price = nullptr;
};

/// The animals' pack prices are not listed: they follow their entry as the rescaling does (animalPackPrice),
/// so a server price stays on one row across loads.
std::vector<PriceTarget> priceTargets() {
    gameState(); // Fills normal_powerup_info.
    return {
        {1, 11},
        {2, 12},
        {3, 10},
        {4, 8},
        {5, 2},
        {6, 16, &BUY_SPIN_COST[3]},
        {7, 9},
        {8, 15, &BUY_SPIN_COST[2]},
        {9, 20, &normal_powerup_info[3].price},
        {10, 14, &BUY_SPIN_COST[1]},
        {11, COIN_INFINITE_LIVES, &INFINITE_LIVE_COST},
        {12, 3},
        {13, 6},
        {14, 7},
        {15, COIN_INCREASE_MAX_TICKETS, &INCREASE_MAX_TICKET_COST},
        {16, COIN_GOLD_HUT, &MUSHROOM_GOLD_OPEN_COST},
        {17, 5},
        {18, 13, &BUY_SPIN_COST[0]},
        {19, 17, &normal_powerup_info[0].price},
        {20, 18, &normal_powerup_info[1].price},
        {21, 28},
        {22, COIN_GOLDEN_PASS, &GOLDEN_PASS_COST},
        {23, COIN_SILVER_HUT, &MUSHROOM_SILVER_OPEN_COST},
        {24, 24},
        {25, 19, &normal_powerup_info[2].price},
        {26, 4},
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

int* priceOf(const PriceTarget& target) {
    return target.price ? target.price : animalPackPrice(target.tableEntry);
}

} // namespace

void AppShell::applyCoinset(const std::string& json, bool isAvailable) {
    if (!isAvailable)
        return;
    const std::vector<PriceTarget> targets = priceTargets();
    for (const SettingsEntry& entry : parseSettingsList(json)) {
        const auto target = std::ranges::find(targets, entry.number("id"), &PriceTarget::id);
        if (target == targets.end() || !entry.isNoneNegative({"coin_amount"}))
            continue;
        const int amount = entry.number("coin_amount");
        coin_table[target->tableEntry] = amount;
        if (int* price = priceOf(*target))
            *price = amount;
    }
}
