#pragma once

#include "state/Achievements.h"
#include "state/Quests.h"
#include "state/fields/EconomyFields.h"
#include "state/fields/HutFields.h"
#include "state/fields/PlayerFields.h"
#include "state/fields/ProgressFields.h"
#include "state/fields/SocialFields.h"
#include "state/fields/StatisticsFields.h"
#include "state/fields/TimerFields.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

class CSaveUtil;
class StateListener;

/// The whole game state. Its fields, grouped by subject in state/fields/, are read and changed directly;
/// the operations here are those that carry a rule. A change lasts only once saveState() has been called.
/// Each group of operations names the file that implements it.
class LCommon : public ProgressFields,
                public EconomyFields,
                public HutFields,
                public TimerFields,
                public PlayerFields,
                public SocialFields,
                public LifetimeStatistics,
                public SessionStatistics,
                public HutStatistics,
                public LastEventValues {
public:
    static LCommon* sharedInstance();
    /// Drops the state, so that the next use creates it anew, as a new process would. For tests.
    static void destroyInstance();
    /// The listener is not owned; null for none.
    static void setListener(StateListener* listener);

    LCommon(const LCommon&) = delete;
    LCommon& operator=(const LCommon&) = delete;

    /// Derives SC_BUBBLES_DIST from the screen metrics.
    void initConstValues();

    // Progress.cpp. What names no map means the one of mapMode.
    int getCurLevel() const;
    /// The level in play as the server counts it. For a boss and a hut that is one less than its number.
    std::int64_t currentLevelId() const;
    int getCurWorld() const;
    void setCurLevel(int level);
    void setVipCurLevel(int level);
    void setHalloweenCurLevel(int level);
    void setXmasCurLevel(int level);
    void setValentineCurLevel(int level);
    void setCurMushroomLevel(int levelId) { curMushroomLevel = levelId; }
    /// Like its twins below, it only ever raises, and tells whether it did. It also raises the prices and
    /// lets the built-in friends move on.
    bool setMaxLevel(int level);
    bool setVipMaxLevel(int level);
    bool setHalloweenMaxLevel(int level);
    bool setHalloweenValidMaxLevel(int level);
    bool setXmasMaxLevel(int level);
    bool setXmasValidMaxLevel(int level);
    bool setValentineMaxLevel(int level);
    LEVEL_TYPE getCurLevelType() const { return curLevelType; }
    void setCurLevelType(LEVEL_TYPE type) { curLevelType = type; }
    void setLevelAI(int shots) { levelAI = shots; }
    std::string getCurLevelTypeAsString() const;
    std::string getCurLevelPlayResultAsString() const;
    /// True when the current character has bettered its stars. The VIP and Halloween maps keep the latest.
    bool setStarCount(int level, int starCount);
    /// The current character's stars, or with `best` the most that any basic character has.
    int stars(int level, bool best = false) const;
    int getStarsForWorld(int chara, int world) const;
    /// How often each level was played, and won. The hut and the boss battle give the regular map's.
    std::span<int> playedCounts();
    std::span<int> wonCounts();
    int getTotalPlayedLevelsCount();
    int getTotalWonLevelsCount();
    /// Gives the current regular level other colours for the next attempt.
    void randomizeColor();

    // Currencies.cpp
    void addMagicCount(int coins, bool isPurchase = false);
    /// The caller has checked the balance.
    void spendMagicCount(int coins);
    void decreaseGoldenPassCount(int passes);
    /// Adds lives, or takes them unless they are unlimited. Falling below the cap starts the refill.
    void addLiveCount(int lives);
    /// Takes lives as `addLiveCount` does, and says how many it took.
    int takeLives(int lives);
    void addTicketCount(int tickets);
    void decreateSpinCount();
    void decreateTicketSpinCount();
    void countBoostsUsed(int boostType);
    /// The reward for rating this version of the game was taken.
    bool isGotFreeMagic() const;

    // Saving.cpp, with the keys in SavedKeys.cpp and the time away in CatchUp.cpp
    /// Writes the save file and has it uploaded. It does nothing until the state has been loaded once.
    void saveState();
    /// Replaces every saved field with what the save holds, then catches up the time since that save.
    void loadState();
    /// Replaces the save with a restored one and loads it. False, with nothing changed, when it is refused.
    bool loadFromString(const std::string& text);
    std::string getSavedData() const;
    /// True once in the life of an installation.
    bool checkFirstRun();
    static void saveIntArray(std::span<const int> values, const std::string& key, CSaveUtil& store);
    static void loadIntArray(std::span<int> values, const std::string& key, int fill, const CSaveUtil& store);

    // Countdowns.cpp
    /// Moves every countdown on by one second. True when the screen has something new to show; the state
    /// has then been saved.
    bool checkFreeTimer();

    // LevelContent.cpp
    /// Caches the level that is in the slot of `id`.
    void saveLevelData(int id, const std::string& fileName);
    /// Fills the slot of `id` from the cache, if that holds this very file.
    bool loadLevelData(int id, const std::string& fileName);
    /// Empties the slot of `id` and forgets its cached copy, so that it is downloaded anew.
    void dropLevelData(int id);
    /// Takes the host's "file|name" ("file|name|number" for a boss) and gets the level from cache or host.
    void receivedLevelInfo(const std::string& text, int id);
    /// Takes the host's "file|name|level|hut" and asks for the level.
    void receivedMushroomLevelInfo(const std::string& text, int id);
    LEVEL_TYPE getLevelType(int index) const;
    tagLevelInitInfo getLevelInitInfo(int id) const;
    /// Reads the metadata file of the assets.
    bool loadGameDataViaNet();
    void loadFromMetaData(const std::string& text);

    // SpawnTable.cpp
    void loadBubbleSpawnAlgParamsFromString(const std::string& text);
    void loadBubbleSpawnAlgParams();

    // Gates.cpp
    /// Builds the gates anew and restores their saved state.
    void initUnlockLevelInfo();
    bool checkLevelUnlocked(int index) const;
    /// The gate at a level, to change it; null when there is none.
    tagLevelUnlockInfo* findGate(int index);
    /// A copy of the gate at a level, or an empty record.
    tagLevelUnlockInfo getUnlockInfo(int index);

    // Vip.cpp
    static tagVipDetailsInfo getVipDetails(int level);
    const tagVipDetailsInfo& myVipDetails() const { return vipDetails.at(vipLevel); }
    int getMyVipPoint() const;
    /// How far the player is towards the next VIP level; -1 at the highest.
    int getVipUpgradePercent() const;
    int getVipUpgradePoint() const;
    /// Grants the VIP points of levels that have stars but no points yet.
    void migrateVipPointsFromLevels();

    // Characters.cpp
    bool isCharacterLocked(int chara) const;
    /// Its id is -1 when every character is unlocked.
    tagCharacterInfo getNextUnlockCharacter() const;
    bool isTier1Locked() const { return false; }

    // Huts.cpp
    bool isNewMushroomLevelAvailable(int hut) const;

    // Rewards.cpp and Products.cpp
    static std::string getRewardItemName(int item);
    static std::string getRewardItemImagePath(int item);
    /// `category` is a RewardSource; `item` a BOOST_TYPE or a WonItem.
    void addItemsWonToHistory(int category, int item, int count);
    int getItemWon(int category, int item) const;
    int getAnimalPowerupsWon(int category) const;
    int getNormalPowerupsWon(int category) const;
    int getAllCategoryItemWon(int item) const;
    void addSalePurchaseCount(const std::string& productId, int count);

    // Social.cpp. A picture is kept by its id, as bytes and in the texture cache; a tiny one is ignored.
    void addFriendPicture(const std::string& id, const std::uint8_t* bytes, std::size_t length);
    void addFBFriendPhoto(const std::string& id, const std::uint8_t* bytes, std::size_t length);
    void addFBServerUserPhoto(const std::string& id, const std::uint8_t* bytes, std::size_t length);
    void clearFriendList() { friendMap.clear(); }
    TReqInfo popLiveReqAtIndex(int index);
    TReqInfo popCollectAtIndex(int index);
    /// A life changes hands only once the host confirms the request that the player's tap sent; the screen
    /// that is up then may be any. This remembers a request that went out.
    void awaitGift(GiftWay way, const std::string& requestText);
    /// Settles the request that a confirmation carries the text of, or the oldest when it carries none: moves
    /// the life, counts it and saves. False, and nothing changes, when no such request awaits.
    bool settleGift(GiftWay way, const std::string& answerText);
    int numberOfAcceptableMessages() const;
    void acceptMessages(int count);

    // Quests.cpp
    /// Replaces one of g_QuestsList with a quest of a type that none of them has.
    void drawNewQuest(tagQuest& quest);
    /// Replaces every quest but those whose reward waits to be collected.
    void refreshQuests();
    void checkQuestsAchieved();
    int collectableQuests() const;
    static std::string getQuestDescription(const tagQuest& quest);

    // Goals.cpp
    static int getOrgTreasureCount() { return LEVEL_GOAL_COUNT; }
    /// A row of g_GoalList; null outside it.
    static tagGoalInfo* getOrgTreasure(int index);
    /// Draws today's challenge, or repeats the draw already made today.
    void createDailyChallengeList();

    // Achievements.cpp. The checks of a family report what they find to the listener.
    /// Marks the achievements of a type that `value` newly reaches, and appends them to `reached`.
    void checkAchievedList(AchievementType type, int value, std::vector<TAchievementItem>& reached);
    void checkUnlockCharaAchieved(int chara);
    void checkHeartsAchievement();
    void checkMagicsAchievement();
    void checkDailySpinAchievement();
    void resetAchievement();

private:
    LCommon();
    static StateListener& listener();

    void initPowerups();
    void initMushroomSpinningItems();
    void initMushroomChest();
    void initCoinPacks();
    void initChestPrizes();
    void initSales();
    void initCharacters();
    void initIncentInvite();

    struct LevelCounts {
        std::span<int> played;
        std::span<int> won;
    };
    LevelCounts levelCounts();
    /// How many levels the current map keeps stars for.
    int starLevelCount() const;
    int bestRegularStars(int level) const;

    void checkAchievements(AchievementType type, int value);

    bool isLoaded = false;
};

/// Short for `*LCommon::sharedInstance()`.
inline LCommon& gameState() {
    return *LCommon::sharedInstance();
}
