/*
 * Derives the texts, picture names and unlock progress of a character from its record and the
 * highest level reached.
 */
#include "screens/pregame/Characters.h"

#include "engine/core/Format.h"
#include "state/LCommon.h"

std::string portraitOf(const tagCharacterInfo& chara, bool isLocked) {
    return chara.name + (isLocked ? "_locked.png" : "_unlocked.png");
}

std::string powerupPictureOf(const tagCharacterInfo& chara) {
    return "Image/boosts/" + chara.name + "_Boost.png";
}

std::string tierTextOf(const tagCharacterInfo& chara) {
    return engine::format("Tier %d", chara.tier);
}

float unlockPercentOf(const tagCharacterInfo& chara) {
    const int reached = gameState().nMaxLevel;
    if (reached >= chara.unlockLevel)
        return 100;
    // Reaching 7 of 20 gives 35.
    return 100.0f * static_cast<float>(reached) / static_cast<float>(chara.unlockLevel);
}

std::string percentText(float percent) {
    // Cuts the fraction off, so 99.9 still reads "99%" and 100% appears only once the level is
    // reached.
    return engine::format("%d%%", static_cast<int>(percent));
}
