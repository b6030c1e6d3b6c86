/*
 * Collects values from the game state into lists of named texts, one list per kind of event. A
 * property's constructor picks the format from the value's type, so amounts that need another
 * format are turned into text beforehand. The level and purchase lists describe whatever the state
 * last recorded, so they must be built after a result is stored and before the next one replaces
 * it.
 */
#include "app/AnalyticsProperties.h"

#include "state/GameState.h"
#include "state/SpawnTable.h"

namespace analytics {

namespace {

/// The row of a table, or an empty one for an index outside it.
template <class Table>
typename Table::value_type rowOrEmpty(const Table& table, int index) {
    // The signed size lets a negative index fail the test properly; outside the table the row is
    // value-initialized, which is 0 for a table of numbers.
    return index >= 0 && index < std::ssize(table) ? table[index] : typename Table::value_type{};
}

// Given straight to a property, 1.5 would be written as 1.500000; as text it stays 1.50.
std::string twoDecimals(float number) {
    return engine::format("%.2f", number);
}

std::string hadPowerup(const LCommon& state, CharacterId owner, BOOST_TYPE boost) {
    // The shift binds tighter than the &, so this tests bit number boost: for boost 3 the mask is
    // 8.
    const bool isChosen = (state.selectedBoosts & 1 << boost) != 0;
    return state.curChara == owner || animal_powerup_info[owner].owned || isChosen ? "Yes" : "No";
}

} // namespace

Properties common(LCommon& state) {
    return {
        {"Balance hard currency", state.magicCount},
        {"Balance number of spins", state.spinCount},
        {"Balance of hearts", state.liveCount},
        {"Last unlocked level", state.nMaxLevel + 1},
        {"Number of payments", state.numberOfPayments},
        {"Total amount paid", twoDecimals(state.realMoney)},
        {"Payer status", state.numberOfPayments != 0},
        {"Levels played", state.getTotalPlayedLevelsCount()},
        {"Levels won", state.getTotalWonLevelsCount()},
        {"Total time spent in game", state.totalTimeSpent},
        {"Total number of sessions", state.numberofSession},
        {"Platform", "Android"},
        {"AB_Variant", rowOrEmpty(spawn_alg_desc, spawn_alg_difficulty)},
        {"User_ID", state.userId},
    };
}

Properties levelEnd(const LCommon& state) {
    // A level outside the tables counts as 0 attempts, and the win rate below is then 0 instead of
    // a division by zero. With 3 wins in 4 attempts it is 0.75; the casts keep the division from
    // being done in whole numbers.
    const int attempts = rowOrEmpty(state.levelPlayedCount, state.nCurLevel);
    const int wins = rowOrEmpty(state.levelWonCount, state.nCurLevel);
    Properties properties{
        {"Level Number", state.nCurLevel + 1},
        {"Level Type", state.getCurLevelTypeAsString()},
        {"Result", state.getCurLevelPlayResultAsString()},
        {"Total level attempts", attempts},
        {"Level win rate", attempts == 0 ? 0.0f : static_cast<float>(wins) / static_cast<float>(attempts)},
        {"Stars won", state.lastStarsWon},
        {"Points won", state.lastPointsWon},
        {"Multiplier", twoDecimals(state.lastMultiplier)},
        {"Remaining bubble shots", state.lastRemainingShots},
        {"Level bubbles remaining", state.lastBubblesRemaining},
        {"Avatar used", CHARA_NAME[state.curChara]},
        {"Sniper aim", hadPowerup(state, CHARA_PIGGLES, BOOST_SNIPER)},
        {"Foresight", hadPowerup(state, CHARA_ROO, BOOST_FORESIGHT)},
        {"Undo move", hadPowerup(state, CHARA_JACK, BOOST_RECALL)},
        {"Camera screen", hadPowerup(state, CHARA_PINGU, BOOST_DIRECTOR)},
        {"Extra bubble swap", hadPowerup(state, CHARA_MOMO, BOOST_OVERLOAD)},
        {"Boss_played", bossPlayed(state)},
    };
    // The keys are made from BOOST_NAME, so renaming a boost there also renames its two
    // properties.
    for (int boost = FIRST_ANIMAL_BOOST; boost <= LAST_NORMAL_BOOST; ++boost)
        properties.emplace_back(BOOST_NAME[boost] + "_saved", state.boostCount[boost]);
    for (int boost = FIRST_ANIMAL_BOOST; boost <= LAST_NORMAL_BOOST; ++boost)
        properties.emplace_back(BOOST_NAME[boost] + "_spent", state.boostsUsedInGame[boost]);
    return properties;
}

Properties purchase(const LCommon& state) {
    Properties properties{
        {"Amount paid", engine::format("$%f", state.lastPurchaseAmount)},
        {"Amount of magic received", state.lastPurchaseCoins},
        {"Item name", state.lastPurchaseItemName},
    };
    return properties += starterPacks(state);
}

Properties churn(std::int64_t secondsAway) {
    // This event has always counted an hour as a "day", and its history is only comparable that way.
    const std::int64_t days = secondsAway / ONEHOUR;
    // The flags are cumulative: with days at 8, the 3 and 7 flags are 1 while the 14 and 30 flags
    // are 0.
    return {
        {"Days since last login", days}, {"3 days missing", days >= 3},   {"7 days missing", days >= 7},
        {"14 days missing", days >= 14}, {"30 days missing", days >= 30},
    };
}

Properties starterPacks(const LCommon& state) {
    Properties properties;
    for (const tagSalePurchaseInfo& pack : state.salePurchaseInfos)
        properties.emplace_back(pack.saveKey, pack.purchaseCount);
    return properties;
}

std::string bossPlayed(const LCommon& state) {
    // No boss is reported as a single space. An id outside the list takes the empty row, so the
    // list is not read past its end.
    return state.curBossId == NO_BOSS
               ? " "
               : engine::format("Evil %s", rowOrEmpty(g_BMBossList, state.curBossId).name);
}

} // namespace analytics
