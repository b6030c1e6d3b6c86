/*
 * Builds the list of properties that describes a session at its end, all of it read from the game
 * state. Each helper returns the properties of one theme, and `sessionEnd` appends them in a fixed
 * order. The helpers take the state as const except `takeJackpotRank`, which clears the rank it
 * reports, so building the list changes the state and a second list may lack the rank. The keys
 * are the names the values are sent under, so respelling one makes it a different property.
 */
#include "app/AnalyticsProperties.h"

#include "state/GameState.h"

#include <algorithm>
#include <numeric>

namespace analytics {

namespace {

using BoostCounts = std::array<int, BOOST_SLOT_COUNT>;

// Both ends count, hence the + 1 on the end iterator: from 2 to 5 it adds slots 2, 3, 4 and 5.
// `first` must not lie after `last`, and `last` must be a valid slot.
int sumOf(const BoostCounts& counts, BOOST_TYPE first, BOOST_TYPE last) {
    return std::accumulate(counts.begin() + first, counts.begin() + last + 1, 0);
}

// Relies on the animal boosts having consecutive numbers, so a boost placed inside that range is
// counted without a change here.
int animalSum(const BoostCounts& counts) {
    return sumOf(counts, FIRST_ANIMAL_BOOST, LAST_ANIMAL_BOOST);
}

// `AppShell::updateTimeSpent` adds to `runTimeSpent` every few seconds, so the length leaves out
// the time since its last call.
Properties overview(const LCommon& state) {
    return {
        {"Session length", state.runTimeSpent},     {"Facebook", state.isFBLoggedIn},
        {"Coins from spins", state.coinsFromSpins}, {"Coins from quests", state.coinsFromQuests},
        {"Coins from IAPs", state.coinsFromIAPs},
    };
}

// Purchases are held in two pairs of arrays: the plain ones for those made before a level and the
// ones ending in 2 for those made during play. Which of them a row reads decides what it means, so
// check this before adding a row.
Properties powerupsBought(const LCommon& state) {
    const BoostCounts& boughtInPlay = state.boostsPurchased2;
    const BoostCounts& spentInPlay = state.boostCoinsSpent2;
    // Adds the purchases from before and during play: two snipers bought before a level and one in
    // it are reported as 3.
    const auto bought = [&](BOOST_TYPE boost) { return state.boostsPurchased[boost] + boughtInPlay[boost]; };
    const auto spent = [&](BOOST_TYPE boost) { return state.boostCoinsSpent[boost] + spentInPlay[boost]; };
    // Sniper, director, foresight, recall and overload are reported over both arrays. Rainbow,
    // fireball, renew and diffusion, and the sum over the normal boosts, count purchases in play
    // alone. The first two rows keep the animal boosts' two sums apart.
    return {
        {"Total_pre_game_character_powerups", animalSum(state.boostsPurchased)},
        {"Total_in_game_character_powerups", animalSum(boughtInPlay)},
        {"Total_purchase_sniper_aim", bought(BOOST_SNIPER)},
        {"Total_purchase_director", bought(BOOST_DIRECTOR)},
        {"Total_purchase_foresight", bought(BOOST_FORESIGHT)},
        {"Total_purchase_recall", bought(BOOST_RECALL)},
        {"Total_purchase_overload", bought(BOOST_OVERLOAD)},
        {"Total_power_ups_purchased", sumOf(boughtInPlay, FIRST_NORMAL_BOOST, LAST_NORMAL_BOOST)},
        {"Total_rainbow_power_ups_purchased", boughtInPlay[BOOST_RAINBOW]},
        {"Total_fireball_power_ups_purchased", boughtInPlay[BOOST_FIREBALL]},
        {"Total_renew_power_ups_purchased", boughtInPlay[BOOST_RENEW]},
        {"Total_diffusion_power_ups_purchased", boughtInPlay[BOOST_DIFFUSION]},
        {"Total_coins_rainbow", spentInPlay[BOOST_RAINBOW]},
        {"Total_coins_fireball", spentInPlay[BOOST_FIREBALL]},
        {"Total_coins_renew", spentInPlay[BOOST_RENEW]},
        {"Total_coins_diffusion", spentInPlay[BOOST_DIFFUSION]},
        {"Total_coins_foresight", spent(BOOST_FORESIGHT)},
        {"Total_coins_sniper", spent(BOOST_SNIPER)},
        {"Total_coins_recall", spent(BOOST_RECALL)},
        {"Total_coins_overload", spent(BOOST_OVERLOAD)},
        {"Total_coins_director", spent(BOOST_DIRECTOR)},
        {"Total_level_failed_powerups", state.totalLevelFailedPowerups},
        {"Total_coins_level_failed_powerups", state.totalCoinsLevelFailedPowerups},
    };
}

// The coins for character powerups add the sums from before and during play, so they cover the
// same purchases as the first two counts in `powerupsBought` together. Total_time sends the same
// `runTimeSpent` as the session length in `overview`, so a change to how that is counted moves
// both.
Properties livesAndLevels(const LCommon& state) {
    return {
        {"Total_lives_purchased", state.totalLivesPurchased},
        {"Total_lives_spent", state.totalLivesSpent},
        {"Total_lives_coins_spent_shop", state.totalLivesCoinsSpentShop},
        {"Total_lives_refilled", state.totalLivesRefilled},
        {"Total_2_hour_unlimited_purchased", state.total2HourUnlimitedPurchased},
        {"Total_plus_2_lives_purchased", state.totalPlus2LivesPurchased},
        {"Total_gifting_lives", state.totalGiftingLives},
        {"Total_power_ups_quest", state.totalPowerupsQuest},
        {"Total_coins_won_levels", state.totalCoinsWonLevels},
        {"Total_coins_spent_character_powerups",
         animalSum(state.boostCoinsSpent) + animalSum(state.boostCoinsSpent2)},
        {"Exited_level", state.exitedLevelCount},
        {"Restarted_Level", state.restartedLevelCount},
        {"Total_time", state.runTimeSpent},
        {"Total_level_wins", state.totalLevelWins},
        {"Total_level_fails", state.totalLevelFails},
        {"Last_level_won", state.lastLevelWon},
        {"Last_level_failed", state.lastLevelFailed},
        {"Last_level_tried", state.lastLevelTried},
    };
}

// Winnings are looked up by source and item. For the magic chest and the boss battles, normal and
// animal powerups are asked for separately, so neither row alone gives all the powerups won there.
Properties spinsChestsAndBosses(const LCommon& state) {
    return {
        {"Total_times_watch_tv_ads", state.totalWatchTvAds},
        {"Total_power_ups_daily_spin", state.totalPowerupsDailySpin},
        {"Days_collect_daily_spin", state.daysCollectDailySpin},
        {"Total_coins_buy_new_spins", state.totalCoinsBuyNewSpins},
        {"Total Daily spin lives", state.getItemWon(SOURCE_DAILY_SPIN, WON_LIVES)},
        {"Total Daily spin golden pass", state.getItemWon(SOURCE_DAILY_SPIN, WON_GOLDEN_PASS)},
        {"Total Daily spin Queen Kali", state.getItemWon(SOURCE_DAILY_SPIN, WON_QUEEN_KALI)},
        {"Total Daily spin King Jack", state.getItemWon(SOURCE_DAILY_SPIN, WON_KING_JACK)},
        {"Total Credits Spent", state.totalCreditsSpent},
        {"Golden_pass_purchased", state.goldenPassPurchased},
        {"Golden_pass_used", state.goldenPassUsed},
        {"Golden_pass_level_num_used", state.goldenPassLevelNumUsed},
        {"Magic_chest_powerups_won", state.getNormalPowerupsWon(SOURCE_MAGIC_CHEST)},
        {"Magic_chest_lives_won", state.getItemWon(SOURCE_MAGIC_CHEST, WON_LIVES)},
        {"Magic_chest_chara_powerups_won", state.getAnimalPowerupsWon(SOURCE_MAGIC_CHEST)},
        {"Boss_last_played", bossPlayed(state)},
        {"Boss_wins", state.bossWins},
        {"Boss_losses", state.bossLosses},
        {"Boss_powerups_won", state.getNormalPowerupsWon(SOURCE_BOSS_BATTLE)},
        {"Boss_chara_powerups_won", state.getAnimalPowerupsWon(SOURCE_BOSS_BATTLE)},
    };
}

// Reports a jackpot rank once. A rank of 3 is sent with its prize on the first call and cleared;
// the next call returns an empty list unless a new rank has been set.
Properties takeJackpotRank(LCommon& state) {
    // Copied by value, because the state's rank is overwritten before the list below is built from
    // it.
    const int rank = state.jackpotRank();
    // With a rank of 0 or less both keys are left out, rather than sent with a zero.
    if (rank <= 0)
        return {};
    // `jackpotRank` returns a reference, so this writes to the state. The value -1 fails the test
    // above, which keeps the same prize from being reported again.
    state.jackpotRank() = -1;
    return {{"Jackpot rank", rank},
            {"Jackpot coins won", jackpotPrizeByRank(state.jackpotMyInfo.prize, rank)}};
}

// Splits coins and tickets by where they were won. Coins from the huts have no row here;
// `totalWinnings` sends them.
Properties winningsBySource(const LCommon& state) {
    // Each lambda fixes the item, so the rows below differ only in their source and a row for
    // another source needs just its key and constant.
    const auto coins = [&](RewardSource source) { return state.getItemWon(source, WON_COINS); };
    const auto tickets = [&](RewardSource source) { return state.getItemWon(source, WON_TICKETS); };
    return {
        {"VIP points", state.getMyVipPoint()},
        {"Coins_won_quest", coins(SOURCE_QUEST)},
        {"Coins_won_secret_magic_chest", coins(SOURCE_SECRET_MAGIC_CHEST)},
        {"Coins_won_magic_chest", coins(SOURCE_MAGIC_CHEST)},
        {"Coins_won_jackpot", coins(SOURCE_JACKPOT)},
        {"Coins_won_good_effort_chest", coins(SOURCE_GOOD_EFFORT_CHEST)},
        {"Coins_won_game_play", coins(SOURCE_GAME_PLAY)},
        {"Coins_won_boss_mode", coins(SOURCE_BOSS_BATTLE)},
        {"Coins_won_daily_spin", coins(SOURCE_DAILY_SPIN)},
        {"Coins_won_facebook_login", coins(SOURCE_SOCIAL_LOGIN)},
        {"Tickets won magic chest", tickets(SOURCE_MAGIC_CHEST)},
        {"Tickets won daily spin", tickets(SOURCE_DAILY_SPIN)},
        {"Tickets won ticket spin", tickets(SOURCE_TICKET_SPIN)},
        {"Tickets won boss levels", tickets(SOURCE_BOSS_BATTLE)},
        {"Tickets won good effort chest", tickets(SOURCE_GOOD_EFFORT_CHEST)},
        {"Tickets won secret magic chest", tickets(SOURCE_SECRET_MAGIC_CHEST)},
    };
}

// Mixes what was spent on chests and spins with what the huts gave. Opened chests are read as
// items won with the hut as their source, while levels played and won come from arrays indexed by
// hut.
Properties huts(const LCommon& state) {
    // Adds up all huts: 2 gold, 0 silver and 5 bronze levels make 7, and the last row then sends
    // 6.
    const int played = std::accumulate(state.hutLevelsPlayed.begin(), state.hutLevelsPlayed.end(), 0);
    // The last row leaves one level out of the sum as the tutorial's. Before any hut level is
    // played that would give -1, which `max` raises to 0.
    return {
        {"Coins spent gold chest", state.coinsSpentGoldChest},
        {"Coins spent silver chest", state.coinsSpentSilverChest},
        {"Coins spent bronze chest", state.coinsSpentBronzeChest},
        {"Additional spins purchased ticket spin", state.additionalSpinsPurchasedTicketSpin},
        {"Bronze chests opened", state.getItemWon(SOURCE_MUSHROOM_HUT, WON_BRONZE_CHEST)},
        {"Silver chests opened", state.getItemWon(SOURCE_MUSHROOM_HUT, WON_SILVER_CHEST)},
        {"Gold chests opened", state.getItemWon(SOURCE_MUSHROOM_HUT, WON_GOLD_CHEST)},
        {"Total_gold_chest_2_hour_unlimited_lives_won", state.totalGoldChest2HourUnlimitedLivesWon},
        {"Total_gold_chest_6_hour_unlimited_lives_won", state.totalGoldChest6HourUnlimitedLivesWon},
        {"Total_gold_chest_12_hour_unlimited_lives_won", state.totalGoldChest12HourUnlimitedLivesWon},
        {"Total_gold_chest_24_hour_unlimited_lives_won", state.totalGoldChest24HourUnlimitedLivesWon},
        {"Total_tickets_spent", state.totalTicketsSpent},
        {"Total_spins_ticket_spin", state.totalSpinsTicketSpin},
        {"Bronze_chest_won_after_tutorial", state.bronzeChestWonAfterTutorial},
        {"Bronze_chest_opened_after_tutorial", state.bronzeChestOpenedAfterTutorial},
        {"Gold levels played", state.hutLevelsPlayed[HUT_GOLD]},
        {"Gold levels won", state.hutLevelsWon[HUT_GOLD]},
        {"Silver levels played", state.hutLevelsPlayed[HUT_SILVER]},
        {"Silver levels won", state.hutLevelsWon[HUT_SILVER]},
        {"Bronze levels played", state.hutLevelsPlayed[HUT_BRONZE]},
        {"Bronze levels won", state.hutLevelsWon[HUT_BRONZE]},
        {"Total_hut_levels_played_after_tutorial", std::max(played - 1, 0)},
    };
}

// Reports each item's winnings through `getAllCategoryItemWon`, with a few rows narrowed to a
// single source.
Properties totalWinnings(const LCommon& state) {
    // Takes an int because both the `WON_` items and the `BOOST_` types are passed through it.
    // They are looked up by number in the same way, so the two sets must not overlap.
    const auto won = [&](int item) { return state.getAllCategoryItemWon(item); };
    int powerups = 0;
    // Runs in one pass from the first animal boost to the last normal one, both included. It needs
    // the animal boosts to come before the normal ones, and anything numbered between them is
    // counted too.
    for (int boost = FIRST_ANIMAL_BOOST; boost <= LAST_NORMAL_BOOST; ++boost)
        powerups += won(boost);
    // Hut coins, level lives and good effort lives each come from one source, so they detail the
    // totals beside them and are not to be added on top.
    return {
        {"Total_coins_won", won(WON_COINS)},
        {"Total_coins_won_hut", state.getItemWon(SOURCE_MUSHROOM_HUT, WON_COINS)},
        {"Total_lives_won", won(WON_LIVES)},
        {"Total_lives_won_levels", state.getItemWon(SOURCE_GAME_PLAY, WON_LIVES)},
        {"Total_lives_won_good_effort_chest", state.getItemWon(SOURCE_GOOD_EFFORT_CHEST, WON_LIVES)},
        {"Total_tickets_won", won(WON_TICKETS)},
        {"Total_daily_spins_won", won(WON_DAILY_SPINS)},
        {"Total_queen_kali_won", won(WON_QUEEN_KALI)},
        {"Total_king_jack_won", won(WON_KING_JACK)},
        {"Total_gold_pass_won", won(WON_GOLDEN_PASS)},
        {"Total_sniper_powerups_won", won(BOOST_SNIPER)},
        {"Total_overload_powerups_won", won(BOOST_OVERLOAD)},
        {"Total_camera_powerups_won", won(BOOST_DIRECTOR)},
        {"Total_recall_powerups_won", won(BOOST_RECALL)},
        {"Total_foresight_powerups_won", won(BOOST_FORESIGHT)},
        {"Total_rainbow_powerups_won", won(BOOST_RAINBOW)},
        {"Total_fireball_powerups_won", won(BOOST_FIREBALL)},
        {"Total_renew_powerups_won", won(BOOST_RENEW)},
        {"Total_diffusion_powerups_won", won(BOOST_DIFFUSION)},
        {"Total_Powerups_Won", powerups},
    };
}

// The last row is a flag, not a count: a `freeChestSelectCount` of 3 goes as true, the same as 1.
// The number of magic chests opened is taken from `freeChestCount`.
Properties otherSpending(const LCommon& state) {
    return {
        {"Total_Coins_Refill_Tickets", state.totalCoinsRefillTickets},
        {"Total_Coins_Plus2_Tickets", state.totalCoinsPlus2Tickets},
        {"Total_Magic_Chests_Opened", state.freeChestCount},
        {"Total_Daily_Spins_Used", state.totalDailySpinsUsed},
        {"Pay_50_coins_levels", state.isPaid50CoinsLevels},
        {"Pay_100_coins_all_levels", state.isPaid100CoinsAllLevels},
        {"Powerups_won_good_effort", state.freeChestSelectCount != 0},
    };
}

// At most one of the two is true. With no character rented both are false, whatever
// `isRentWithIAP` holds; with one rented, that flag picks the row.
Properties rentals(const LCommon& state) {
    return {
        {"Rent Character With In-App-Purchase", state.isRentChara && state.isRentWithIAP},
        {"Rent Character Without In-App-Purchase", state.isRentChara && !state.isRentWithIAP},
    };
}

} // namespace

// Takes the state without const only for the sake of `takeJackpotRank`. Call it once for each
// event to be sent, since a list that is built and thrown away loses the rank.
Properties sessionEnd(LCommon& state) {
    Properties properties = overview(state);
    properties += powerupsBought(state);
    properties += livesAndLevels(state);
    properties += spinsChestsAndBosses(state);
    properties += takeJackpotRank(state);
    properties += winningsBySource(state);
    properties += huts(state);
    properties += totalWinnings(state);
    properties += otherSpending(state);
    properties += starterPacks(state);
    properties += rentals(state);
    return properties;
}

} // namespace analytics
