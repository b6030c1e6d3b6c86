#pragma once

// Moving on from a level, on whichever map is the current one. Levels are indexes on that map.

int highestLevelOfMap();
bool isLastLevelOfMap(int level);
/// Raises the map's highest level to the one after `level`, if there is one.
void openLevelAfter(int level);
/// `openLevelAfter` would open a level that was not open: `level` is the highest, there is one after it, and
/// the Halloween map, which opens one more a day, has opened that one.
bool wouldOpenLevelAfter(int level);
/// Makes `level` the map's current one.
void selectLevel(int level);

enum class LossOffer { ExtraShots, GoldenPass, GoodEffortChest, None };

/// What a player who has just run out of shots is offered.
LossOffer offerAfterLoss(int level, bool wasChestShown);
