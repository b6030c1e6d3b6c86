#pragma once

#include "state/Rewards.h"

#include <string>

// How the strip and the tier dialog word and picture a character.

/// A frame of the character sheets.
std::string portraitOf(const tagCharacterInfo& chara, bool isLocked);
std::string powerupPictureOf(const tagCharacterInfo& chara);
std::string tierTextOf(const tagCharacterInfo& chara);
/// How far the player has come towards unlocking it, from 0 to 100.
float unlockPercentOf(const tagCharacterInfo& chara);
/// The whole percent: "37%".
std::string percentText(float percent);
