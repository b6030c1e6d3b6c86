/*
 * Builds the table of playable characters and answers from it who is still locked and who comes
 * next. Both answers compare a row's unlock level with nMaxLevel, so nothing about locks is stored
 * here.
 */
#include "state/LCommon.h"
#include "state/Names.h"

namespace {

/// What a character adds to the magic chest.
struct Drop {
    int percent;
    int quantity;
    MushroomChestRewardItem item;
};

// Spreads the drop over its three fields and takes the name from CHARA_NAME, so the id must be a
// valid index there.
tagCharacterInfo character(int id, int tier, int extraBubbles, Drop drop, int mushroomPlay,
                           BOOST_TYPE powerup, int unlockLevel, const char* unlockPrice) {
    return {id,           CHARA_NAME[id], tier, extraBubbles, drop.percent, drop.quantity, drop.item,
            mushroomPlay, powerup,        0,    unlockLevel,  unlockPrice};
}

} // namespace

void LCommon::initCharacters() {
    // isCharacterLocked() finds a row by its character number, so each row must stand at the
    // position its number gives. The unlock levels must also rise down the table, because
    // getNextUnlockCharacter() takes the first one above nMaxLevel. Kali's -1 leaves her open from
    // the start.
    characters = {
        character(CHARA_KALI, 0, 0, {20, 3, REWARD_COINS}, 6, BOOST_NONE, -1, "0.00"),
        character(CHARA_PINGU, 1, 1, {20, 1, REWARD_FIREBALL}, 4, BOOST_DIRECTOR, 20, "1.99"),
        character(CHARA_JACK, 1, 2, {20, 1, REWARD_RAINBOW}, 4, BOOST_RECALL, 40, "2.99"),
        character(CHARA_ROO, 1, 3, {25, 5, REWARD_COINS}, 4, BOOST_FORESIGHT, 60, "4.99"),
        character(CHARA_MOMO, 1, 4, {22, 1, REWARD_RENEW}, 4, BOOST_OVERLOAD, 80, "5.99"),
        character(CHARA_RYANCA, 2, 5, {20, 2, REWARD_RENEW}, 3, BOOST_RECALL, 110, "7.99"),
        character(CHARA_PEARL, 2, 6, {22, 1, REWARD_FIREBALL}, 3, BOOST_OVERLOAD, 140, "9.99"),
        character(CHARA_FLASH, 2, 7, {20, 2, REWARD_RAINBOW}, 3, BOOST_FORESIGHT, 170, "14.99"),
        character(CHARA_PIGGLES, 2, 8, {20, 5, REWARD_COINS}, 3, BOOST_SNIPER, 200, "19.99"),
        character(CHARA_SUGAR, 3, 8, {25, 5, REWARD_COINS}, 3, BOOST_FORESIGHT, 240, "24.99"),
        character(CHARA_PATRICK, 3, 8, {25, 5, REWARD_COINS}, 3, BOOST_SNIPER, 280, "29.99"),
        character(CHARA_CUPID, 3, 8, {25, 5, REWARD_COINS}, 3, BOOST_OVERLOAD, 330, "34.99"),
    };
}

bool LCommon::isCharacterLocked(int chara) const {
    // Reaching the unlock level is enough: at nMaxLevel 40 Jack is open, and Roo stays locked
    // until 60.
    return nMaxLevel < characters.at(chara).unlockLevel;
}

tagCharacterInfo LCommon::getNextUnlockCharacter() const {
    for (const tagCharacterInfo& candidate : characters) {
        if (candidate.unlockLevel > nMaxLevel)
            return candidate;
    }
    // From nMaxLevel 330 on no character is left to unlock. The id of -1 marks that, and callers
    // must test it before using it as an index.
    return {-1, "", -1, -1, -1, -1, REWARD_NONE, -1, -1, 0, -1, "0.00"};
}
