/*
 * Holds the fixed table of bosses, each with five possible rewards. The small builders fill in a
 * reward's kind, item and name, so that a row states little more than amounts and weights.
 */
#include "state/Bosses.h"

namespace {

tagBMRewradInfo coins(int amount, int weight) {
    return {BossRewardKind::Coins, BOOST_NONE, "Coins", amount, weight};
}

tagBMRewradInfo lives(int amount, int weight) {
    return {BossRewardKind::Lives, BOOST_NONE, "Lives", amount, weight};
}

tagBMRewradInfo spins(int amount, int weight) {
    return {BossRewardKind::DailySpins, BOOST_NONE, "Daily Spin", amount, weight};
}

tagBMRewradInfo boost(BOOST_TYPE type, const char* name, int amount, int weight) {
    // The kind follows from the order of BOOST_TYPE: values up to and including LAST_ANIMAL_BOOST
    // are animal powerups, later ones are boosts. Reordering that enum would change the kinds
    // here.
    const auto kind = type <= LAST_ANIMAL_BOOST ? BossRewardKind::AnimalPowerup : BossRewardKind::Boost;
    return {kind, type, name, amount, weight};
}

} // namespace

// Each id equals the row's position. The bosses' weights add up to 100 and the reward weights of
// each boss to 10000, so 6445 is a share of 64.45 percent; a changed weight needs another one
// adjusted to keep the sum. Rewards may repeat: Jack's four single spins together weigh 9980.
const std::array<tagBMBossInfo, 7> g_BMBossList{{
    {0, "Mow", 5, {coins(5, 6445), coins(10, 3225), coins(15, 300), coins(20, 20), coins(30, 10)}},
    {1, "Jack", 5, {spins(1, 9770), spins(1, 100), spins(1, 70), spins(1, 40), spins(2, 20)}},
    {2,
     "Momo",
     10,
     {boost(BOOST_SNIPER, "Sniper", 2, 300), boost(BOOST_FORESIGHT, "Foresight", 2, 7475),
      boost(BOOST_RECALL, "Recall", 2, 200), boost(BOOST_DIRECTOR, "Director", 2, 2000),
      boost(BOOST_OVERLOAD, "Overload", 2, 25)}},
    {3,
     "Pingu",
     10,
     {boost(BOOST_RAINBOW, "Rainbow", 2, 1275), boost(BOOST_FIREBALL, "Fireball", 2, 500),
      boost(BOOST_DIFFUSION, "Diffusion", 2, 225), boost(BOOST_RENEW, "Renew", 2, 500), lives(5, 7500)}},
    {4,
     "Kali",
     20,
     {boost(BOOST_SNIPER, "Sniper", 1, 500), boost(BOOST_FORESIGHT, "Foresight", 1, 6525),
      boost(BOOST_RECALL, "Recall", 1, 200), boost(BOOST_DIRECTOR, "Director", 1, 2750),
      boost(BOOST_OVERLOAD, "Overload", 1, 25)}},
    {5,
     "Roo",
     20,
     {boost(BOOST_RAINBOW, "Rainbow", 1, 275), boost(BOOST_FIREBALL, "Fireball", 1, 200),
      boost(BOOST_DIFFUSION, "Diffusion", 1, 75), boost(BOOST_RENEW, "Renew", 1, 300), lives(2, 9150)}},
    {6, "Piggles", 30, {coins(3, 8745), coins(5, 1025), coins(7, 200), coins(10, 20), coins(15, 10)}},
}};
