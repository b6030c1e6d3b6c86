#pragma once

#include <cstdint>
#include <span>

class LCommon;
struct tagLevelUnlockInfo;
struct tagMushroomChestInfo;

// The steps that the one-second tick shares with the catch-up on loading.

/// Unlimited lives and tickets, and the bonuses of the wheels.
void advanceBonuses(LCommon& state, std::int64_t elapsed);
void advanceChest(tagMushroomChestInfo& chest, std::int64_t elapsed);
/// Only the time of a triggered gate runs. A gate with none left is unlocked.
void advanceGates(std::span<tagLevelUnlockInfo> gates, std::int64_t elapsed);
/// True when the boss battle's time has just run out.
bool endBossBattleIfDue(LCommon& state);
void updateJackpotDay(LCommon& state);

/// Characters of tiers 1 to this can be rented.
constexpr int RENTAL_TIER_COUNT = 3;
/// The seconds left of a tier's rental.
int& rentalOfTier(LCommon& state, int tier);
/// Goes back to the first character if the current one is of that tier and was only rented: not reached,
/// bought or pieced together.
void takeBackTier(LCommon& state, int tier);

/// Stops the sale and drops its time, from which loading would start it again.
void endSale(LCommon& state);
