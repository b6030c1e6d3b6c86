#pragma once

#include "screens/ScreenParts.h"
#include "state/Huts.h"

#include <span>
#include <vector>

class LCommon;

// What a hut's chest may hold, and what each content gives.

std::vector<MushroomAnimationInfo> contentsOfChest(const LCommon& state, int chestType);
int totalWeight(std::span<const MushroomAnimationInfo> contents);
/// The first row whose running weight reaches `roll`; null when there is none.
const MushroomAnimationInfo* contentAtRoll(std::span<const MushroomAnimationInfo> contents, int roll);
/// Draws one content of a chest by weight.
MushroomAnimationInfo getMushroomChestReward(const LCommon& state, int chestType);
/// Saving is the caller's.
void addMushroomReward(LCommon& state, const MushroomAnimationInfo& reward);
PrizeShown chestRewardShown(const MushroomAnimationInfo& reward);
