#pragma once

#include "state/Huts.h"

#include <vector>

/// The mushroom huts, their chest and their ticket wheel.
struct HutFields {
    int cntMushroomPlay = 0; ///< Plays earned.
    int curMushroomHut = HUT_BRONZE;
    int curMushroomLevel = 0; ///< A level id.
    int newChestSlot = -1;    ///< Where the chest just won went; -1 for none.
    bool isMushroomLevelWon = false;
    bool hutGameEnded = false;
    bool isHutTutoPending = false;
    bool mushroomTutorialLevelFlag = false;

    std::vector<tagMushroomInfo> mushroomInfos; ///< By HutTier.
    std::vector<tagMushroomChestInfo> mushroomChests;
    std::vector<MushroomAnimationInfo> mushroomChestItems;
    std::vector<tagMushroomSpinItemInfo> ticketSpinItems;
    std::vector<tagMushroomSpinItemInfo> higherTicketSpinItems;
};
