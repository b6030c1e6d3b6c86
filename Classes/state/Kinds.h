#pragma once

/// Which map the player is on. It chooses the current level, stars, statistics and level table that an
/// operation means.
enum class MapMode { Regular, BossBattle, Vip, MushroomHut, Halloween, Xmas, Valentine };

/// The goal of a level.
enum class LEVEL_TYPE { FreeAnimals, ClearBoard, DefeatMows, SaveBee, BeeAndAnimals, MowsAndBee };

enum class LEVEL_PLAY_RESULT { None, Won, Lost, Exit };

// The enums below index tables and travel as numbers, so they convert to int.

enum BOOST_TYPE : int {
    BOOST_NONE,
    BOOST_SNIPER,
    BOOST_OVERLOAD,
    BOOST_DIRECTOR,
    BOOST_RECALL,
    BOOST_FORESIGHT,
    BOOST_RAINBOW,
    BOOST_FIREBALL,
    BOOST_RENEW,
    BOOST_DIFFUSION,

    FIRST_ANIMAL_BOOST = BOOST_SNIPER,
    LAST_ANIMAL_BOOST = BOOST_FORESIGHT,
    FIRST_NORMAL_BOOST = BOOST_RAINBOW,
    LAST_NORMAL_BOOST = BOOST_DIFFUSION,
};

/// What a chest, a sale or a character gives. Values 1 to 9 are the BOOST_TYPEs.
enum MushroomChestRewardItem : int {
    REWARD_NONE,
    REWARD_SNIPER,
    REWARD_OVERLOAD,
    REWARD_DIRECTOR,
    REWARD_RECALL,
    REWARD_FORESIGHT,
    REWARD_RAINBOW,
    REWARD_FIREBALL,
    REWARD_RENEW,
    REWARD_DIFFUSION,
    REWARD_COINS,
    REWARD_LIVES,
    REWARD_UNLIMITED_LIVES,
    REWARD_DAILY_SPIN,
    REWARD_GOLD_PASS,
    REWARD_EXTRA_RENT,
};

/// Where an item was won: the category of the items-won history.
enum RewardSource : int {
    SOURCE_DAILY_SPIN,
    SOURCE_TICKET_SPIN,
    SOURCE_MAGIC_CHEST,
    SOURCE_SECRET_MAGIC_CHEST,
    SOURCE_BOSS_BATTLE,
    SOURCE_GOOD_EFFORT_CHEST,
    SOURCE_JACKPOT,
    SOURCE_QUEST,
    SOURCE_MUSHROOM_HUT,
    SOURCE_GAME_PLAY,
    SOURCE_SOCIAL_LOGIN,
    SOURCE_GIFT,
};

/// The items of the items-won history. Values 1 to 9 are the BOOST_TYPEs.
enum WonItem : int {
    WON_COINS = 10,
    WON_LIVES = 11,
    WON_TICKETS = 12,
    WON_DAILY_SPINS = 13,
    WON_QUEEN_KALI = 15,
    WON_KING_JACK = 16,
    WON_GOLDEN_PASS = 17,
    WON_UNLIMITED_LIVES = 18,
    WON_BRONZE_CHEST = 19,
    WON_SILVER_CHEST = 20,
    WON_GOLD_CHEST = 21,
};

enum CharacterId : int {
    CHARA_KALI,
    CHARA_PINGU,
    CHARA_JACK,
    CHARA_ROO,
    CHARA_MOMO,
    CHARA_RYANCA,
    CHARA_PEARL,
    CHARA_FLASH,
    CHARA_PIGGLES,
    CHARA_SUGAR,
    CHARA_PATRICK,
    CHARA_CUPID,
};

/// A mushroom hut, and the type of the chest it gives.
enum HutTier : int { HUT_NONE = -1, HUT_BRONZE, HUT_SILVER, HUT_GOLD };

/// The values of nBMTutoState.
enum BossTutorialState : int { BOSS_TUTORIAL_NOT_YET, BOSS_TUTORIAL_DUE, BOSS_TUTORIAL_DONE };

/// The index of `value` in a table that has one row per value of its enum.
template <typename Enum>
constexpr int toIndex(Enum value) {
    return static_cast<int>(value);
}
