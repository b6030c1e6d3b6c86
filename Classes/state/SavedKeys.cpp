// Every key of the save file, with its type and the value that a new player starts with. Stored files and
// the cloud copy rely on the names and encodings.

#include "engine/core/Format.h"
#include "state/LCommon.h"
#include "state/Notifications.h"
#include "state/SaveArchive.h"
#include "state/TimeText.h"

#include <algorithm>

using namespace engine;

namespace {

/// Far more than any gate needs; it only keeps a damaged count from making loading endless.
constexpr int MAX_GATE_INVITATIONS = 100;

// Levels count from 0 and index per-level arrays, so the highest allowed is one less than the
// count. In a map of 30 levels, a stored 500 loads as 29.
void serialLevel(SaveArchive& archive, std::string_view key, int& level, int levelCount) {
    archive.ranged(key, level, 0, levelCount - 1);
}

void serialPlayer(SaveArchive& archive, LCommon& state) {
    archive.text("userId", state.userId);
    archive.text("udFileName", state.udFileName);
    archive.text("lastLoginDay", state.lastLoginDay);
    archive.text("myFBID", state.myFBID, "myfb");
    archive.number("nLastRatedVersion", state.nLastRatedVersion);
    archive.number("cntCharaLoginBonus", state.cntCharaLoginBonus);
    // This key does not match the field's name. Under a changed key the stored flag would no
    // longer be found and would load as false.
    archive.flag("newFeaturesForVersion2.7.1", state.isNewFeaturesShown);
    archive.flag("isFBRewarded", state.isFBRewarded);
    archive.flag("isNewDay", state.isNewDay);
    archive.flag("isTriggerDailyBonus", state.isTriggerDailyBonus);
    archive.flag("isRemoveAds", state.isRemoveAds);
    // This flag and the next three start as true, so a missing key must not switch them off; the
    // other flags here start as false.
    archive.flag("isTapToShoot", state.isTapToShoot, true);
    archive.flag("isSoundOn", state.isSoundOn, true);
    archive.flag("isNotification", state.isNotification, true);
    archive.flag("is3StarsPointHint", state.is3StarsPointHint, true);
    // Each row brings its own key, so keys must be unique across the list, or two notifications
    // would share one stored flag.
    for (tagLOCAL_NOTIFICATION& notification : scheduled_local_notification_list)
        archive.flag(notification.key, notification.enabled);
}

void serialTutorials(SaveArchive& archive, LCommon& state) {
    // The first seven flags are stored as numbers, and any number but 0 loads as true. Moving one
    // to flag() would make a stored 2 read as false and show that tutorial as not passed.
    archive.looseFlag("parseMainMenu", state.parseMainMenu);
    archive.looseFlag("tutorialSelChara", state.tutorialSelChara);
    archive.looseFlag("tutorialLevelSel1", state.tutorialLevelSel1);
    archive.looseFlag("tutorialLevelSel2", state.tutorialLevelSel2);
    archive.looseFlag("tutorialSelBoost", state.tutorialSelBoost);
    archive.looseFlag("tutorialSelBoost1", state.tutorialSelBoost1);
    archive.looseFlag("tutorialDailySpin", state.tutorialDailySpin);
    // From here on the tutorial steps are real flags, which load as true only from 1.
    archive.flag("tutorialJackpot", state.tutorialJackpot);
    archive.flag("isPassLoseLifeTuto", state.isPassLoseLifeTuto);
    archive.flag("isPassSpinTuto", state.isPassSpinTuto);
    archive.flag("tutoChestDrop", state.tutoChestDrop);
    archive.flag("tutoMushroomUnlocked", state.tutoMushroomUnlocked);
    archive.flag("tutoMushroom1", state.tutoMushroom1);
    archive.flag("tutoMushroom2", state.tutoMushroom2);
    archive.flag("tutoMushroom3", state.tutoMushroom3);
    archive.flag("tutoMushroom4", state.tutoMushroom4);
    archive.flag("tutoMushroom5", state.tutoMushroom5);
    archive.flag("tutoMushroom6", state.tutoMushroom6);
    archive.flag("tutoMushroom7", state.tutoMushroom7);
    archive.flag("tutoMushroom8", state.tutoMushroom8);
    archive.flag("tutoMushroom9", state.tutoMushroom9);
    archive.number("nBMTutoState", state.nBMTutoState);
}

void serialCurrencies(SaveArchive& archive, LCommon& state) {
    archive.number("MAX_LIVE", MAX_LIVE, INIT_LIVE);
    // A missing key already gives INIT_LIVE; this catches a stored maximum of 0 or less, with
    // which the player could hold no life at all.
    if (MAX_LIVE < 1)
        MAX_LIVE = INIT_LIVE;
    archive.number("MAX_TICKET", MAX_TICKET, INIT_TICKET_COUNT);
    // The starting amount applies only when the key is missing. A player who has used everything
    // up has a stored 0, and that loads as 0; a negative amount becomes 0.
    archive.balance("liveCount", state.liveCount, INIT_LIVE);
    archive.balance("magicCount", state.magicCount, INIT_COIN_COUNT);
    archive.balance("cntMushroomTicket", state.cntMushroomTicket, INIT_TICKET_COUNT);
    // A new player starts with one daily spin and two ticket spins. MAX_SPIN_COUNT limits both
    // when saving as well as when loading.
    archive.ranged("spinCount", state.spinCount, 0, MAX_SPIN_COUNT, 1);
    archive.ranged("ticketSpinCount", state.ticketSpinCount, 0, MAX_SPIN_COUNT, 2);
    archive.balance("goldenPassCount", state.goldenPassCount);
    archive.number("payoutCount", state.payoutCount);
    archive.number("additionalVipPoint", state.additionalVipPoint);
    archive.number("cntSessionWithSale", state.cntSessionWithSale);
    archive.number("lastPurchasedSale", state.lastPurchasedSale);
    // Ranks count from 0, so the last valid one is VIP_RANK_COUNT - 1; a higher stored rank loads
    // as that one.
    archive.ranged("vipLevel", state.vipLevel, 0, VIP_RANK_COUNT - 1);
    // The boost's number is part of each key. Renumbering the boosts would hand a player's stock,
    // total and unlock of one boost to another.
    for (int boost = 0; boost < BOOST_SLOT_COUNT; ++boost) {
        archive.balance(format("boostCount_%d", boost), state.boostCount[boost]);
        archive.number(format("total_powerup_count_%d", boost), state.total_powerup_count[boost]);
        archive.flag(format("boost_unlock_%d", boost), state.boost_unlock[boost]);
        archive.flag(format("received_free_powerup_%d", boost), state.received_free_powerup[boost]);
    }
}

// Only levels are stored here, not the worlds they lie in. Loading writes the level fields
// directly, without setCurLevel and its siblings, so the world fields stay as they were until one
// of those runs.
void serialProgress(SaveArchive& archive, LCommon& state) {
    // Each level is held within its own map's size, so the count passed must be that of the arrays
    // which the level indexes.
    serialLevel(archive, "nCurLevel", state.nCurLevel, REGULAR_LEVEL_COUNT);
    serialLevel(archive, "nMaxLevel", state.nMaxLevel, REGULAR_LEVEL_COUNT);
    serialLevel(archive, "nVipCurLevel", state.nVipCurLevel, VIP_WORLDS_LEVEL);
    serialLevel(archive, "nVipMaxLevel", state.nVipMaxLevel, VIP_WORLDS_LEVEL);
    serialLevel(archive, "nHalloweenCurLevel", state.nHalloweenCurLevel, HALLOWEEN_WORLDS_LEVEL);
    serialLevel(archive, "nHalloweenMaxLevel", state.nHalloweenMaxLevel, HALLOWEEN_WORLDS_LEVEL);
    serialLevel(archive, "nHalloweenValidMaxLevel", state.nHalloweenValidMaxLevel, HALLOWEEN_WORLDS_LEVEL);
    serialLevel(archive, "nXmasCurLevel", state.nXmasCurLevel, XMAS_WORLDS_LEVEL);
    serialLevel(archive, "nXmasMaxLevel", state.nXmasMaxLevel, XMAS_WORLDS_LEVEL);
    serialLevel(archive, "nXmasValidMaxLevel", state.nXmasValidMaxLevel, XMAS_WORLDS_LEVEL);
    serialLevel(archive, "nValentineCurLevel", state.nValentineCurLevel, VALENTINE_WORLDS_LEVEL);
    serialLevel(archive, "nValentineMaxLevel", state.nValentineMaxLevel, VALENTINE_WORLDS_LEVEL);
    // These arrays are stored whole, one byte for each entry, and loading fills them in place.
    archive.bytes("allLevelVipPoints", state.allLevelVipPoints);
    archive.bytes("earnedVipStars", state.earnedVipStars);
    archive.bytes("halloweenLevelStars", state.halloweenLevelStars);
    archive.bytes("hutLevelRewarded", state.hutLevelRewarded);
    // One text for all levels, in which the position is the level number.
    archive.numbers("highscores", state.highscores);
    archive.number("nFailedGameLifeTime", state.nFailedGameLifeTime);
    archive.number("nCharaSuccessLevel", state.nCharaSuccessLevel);
    archive.flag("bBattleModeActive", state.bBattleModeActive);
    archive.flag("bBattleModeUnlocked", state.bBattleModeUnlocked);
    // The only flag in this group that starts as true: without a stored value the first battle is
    // still to come.
    archive.flag("bBattleFirstPlay", state.bBattleFirstPlay, true);
    archive.number("nLastLevelBMCompleted", state.nLastLevelBMCompleted);
}

void serialCharacters(SaveArchive& archive, LCommon& state) {
    // setMaxLevel, stars and setStarCount use this as an index, so it is brought into range before
    // anything relies on it.
    archive.ranged("curChara", state.curChara, 0, CHARA_COUNT - 1);
    for (int chara = 0; chara < CHARA_COUNT; ++chara) {
        auto& stars = state.charaStars[chara];
        // The star key covers just the cells that belong to levels. The puzzle pieces share the
        // array but have a key of their own below.
        archive.bytes(format("stars_ch_%d", chara), std::span(stars).first(REGULAR_LEVEL_COUNT));
        // The type is spelled out because the cell is a byte while the bounds are ints, and the
        // compiler could not settle on one type by itself. The piece count is held to 127.
        archive.converted<std::uint8_t>(format("pieceCount_%d", chara), stars[PUZZLE_PIECE_CELL], 0,
                                        INT8_MAX);
        for (int index = 0; index < LOCAL_FRIEND_COUNT; ++index) {
            // The fallback is the friend's own number, so that the friends of a new player are
            // spread along the map: friend 0 starts at level 0, friend 3 at level 3, and so on for
            // each character.
            archive.ranged(format("localFriendMaxLevels_%d_%d", index, chara),
                           state.localFriendMaxLevels[index][chara], 0, LAST_REGULAR_LEVEL, index);
        }
    }
    for (tagCharacterInfo& character : state.characters) {
        // Falls back to the value already in the row, so the characters must be set up before
        // loading; a missing key then keeps the built-in unlock level. The keys contain the
        // character's name, and renaming a character would lose both of its stored values.
        archive.number(format("CharaInfo_%s_unlockLevel", character.name), character.unlockLevel,
                       character.unlockLevel);
        archive.number(format("CharaInfo_%s_wonLevel", character.name), character.levelsWon);
    }
}

void serialStatistics(SaveArchive& archive, LCommon& state) {
    // Each array becomes one text with a number for every level in order. Inserting a level in the
    // middle of a map would shift the counts of all later levels, so new levels belong at the end.
    archive.numbers("levelPlayedCount", state.levelPlayedCount);
    archive.numbers("levelWonCount", state.levelWonCount);
    archive.numbers("levelOpenSecurityMagicChest", state.levelOpenSecurityMagicChest);
    archive.numbers("levelMagicCountSpent", state.levelMagicCountSpent);
    archive.numbers("levelPaymentSpent", state.levelPaymentSpent);
    archive.numbers("vipLevelPlayedCount", state.vipLevelPlayedCount);
    archive.numbers("vipLevelWonCount", state.vipLevelWonCount);
    archive.numbers("halloweenLevelPlayedCount", state.halloweenLevelPlayedCount);
    // setHalloweenValidMaxLevel reads these wins to decide whether the player may move on when a
    // new level is offered, so they matter beyond statistics.
    archive.numbers("halloweenLevelWonCount", state.halloweenLevelWonCount);
    archive.numbers("xmasLevelPlayedCount", state.xmasLevelPlayedCount);
    archive.numbers("xmasLevelWonCount", state.xmasLevelWonCount);
    archive.numbers("valentineLevelPlayedCount", state.valentineLevelPlayedCount);
    archive.numbers("valentineLevelWonCount", state.valentineLevelWonCount);
    archive.real("totalTimeSpent", state.totalTimeSpent);
    archive.real("realMoney", state.realMoney);
    // These totals load exactly as stored, with no range applied, and start at 0.
    archive.number("numberOfPayments", state.numberOfPayments);
    archive.number("numberofSession", state.numberofSession);
    archive.number("totalPopped", state.totalPopped);
    archive.number("totalDropped", state.totalDropped);
    archive.number("totalSaved", state.totalSaved);
    archive.number("nGoalAchievemens", state.nGoalAchievemens);
    archive.number("totalSavedFriends", state.totalSavedFriends);
    archive.number("totalDefeatedMows", state.totalDefeatedMows);
    archive.number("totalSaveBees", state.totalSaveBees);
    archive.number("totalconvertIceBubbles", state.totalconvertIceBubbles);
    archive.number("spinHeartWinCount", state.spinHeartWinCount);
    archive.number("spinPuzzleWinCount", state.spinPuzzleWinCount);
    archive.number("spinMagicWinCount", state.spinMagicWinCount);
    archive.number("onlyUseBankShootCount", state.onlyUseBankShootCount);
}

// Everything here starts at 0 or false, and the numbers load as stored. Code that uses one of them
// as an index or a loop bound would have to bring it into range first.
void serialSocial(SaveArchive& archive, LCommon& state) {
    archive.number("requestlifeCount", state.requestlifeCount);
    archive.number("sendlifeCount", state.sendlifeCount);
    archive.number("receivelifeCount", state.receivelifeCount);
    archive.number("acceptedFriendCount", state.acceptedFriendCount);
    archive.number("sendFriendReqCount", state.sendFriendReqCount);
    archive.number("secDailyMessageAccepted", state.secDailyMessageAccepted);
    archive.number("cntDailyMessageAccepted", state.cntDailyMessageAccepted);
    archive.number("jackpotSec", state.jackpotSec);
    archive.number("scoreDailyJackpot", state.scoreDailyJackpot);
    archive.number("secJackpotRewarded", state.secJackpotRewarded);
    archive.flag("jackpotFirstRewarded", state.jackpotFirstRewarded);
}

void serialHuts(SaveArchive& archive, LCommon& state) {
    archive.number("cntMushroomPlay", state.cntMushroomPlay);

    // Only the first chest has keys. front() needs a list that is not empty, so the chests must be
    // created before saving or loading.
    tagMushroomChestInfo& chest = state.mushroomChests.front();
    const std::string chestKey = "MushroomChestInfo0";
    // Without a stored time the chest takes value2 of its own row, which must therefore be set
    // before loading.
    archive.number(chestKey + "_secRemainTime", chest.secRemainTime, chest.value2);
    archive.flag(chestKey + "_tutorChest", chest.tutorChest);
    archive.flag(chestKey + "_purchased", chest.purchased);
    // Relies on Empty being the lowest status and Ready the highest: a new status outside that
    // span would be changed to one of the two on its way to the store.
    archive.converted(chestKey + "_status", chest.status, ChestStatus::Empty, ChestStatus::Ready);
    // Bounded in the same way by the order of the hut numbers, and a missing key means that the
    // chest came from no hut.
    archive.ranged(chestKey + "_type", chest.type, HUT_NONE, HUT_GOLD, HUT_NONE);

    // The huts share one set of keys: the last hut's values are stored, and every hut loads them.
    const char* hutKey = "MushroomInfo";
    for (tagMushroomInfo& hut : state.mushroomInfos) {
        archive.number(format("%s_lastPlayedLevel", hutKey), hut.lastPlayedLevel);
        archive.number(format("%s_isCompleteLastLevel", hutKey), hut.isCompleteLastLevel);
        archive.number(format("%s_secLastReceivedLevel", hutKey), hut.secLastReceivedLevel);
    }
}

// A missing key loads as 0 here, with two exceptions: curAdCountForSpin starts at 5, and
// secSaleActive starts with its full time, SEC_MAX_SALE_ACTIVE.
void serialCountdowns(SaveArchive& archive, LCommon& state) {
    archive.number("specialBonusSec", state.specialBonusSec);
    archive.number("unlimitTicketSecCount", state.unlimitTicketSecCount);
    archive.number("spinBonusQueenKaliSec", state.spinBonusQueenKaliSec);
    archive.number("spinBonusKingJackSec", state.spinBonusKingJackSec);
    archive.number("secHigherDailySpin", state.secHigherDailySpin);
    archive.number("secHigherTicketSpin", state.secHigherTicketSpin);
    archive.number("secTier1Active", state.secTier1Active);
    archive.number("secTier2Active", state.secTier2Active);
    archive.number("secTier3Active", state.secTier3Active);
    archive.number("adSecCount", state.adSecCount);
    archive.number("numAdsInAnHour", state.numAdsInAnHour);
    archive.number("curAdCountForSpin", state.curAdCountForSpin, 5);
    archive.number("secSaleActive", state.secSaleActive, SEC_MAX_SALE_ACTIVE);
}

void serialTimerValues(SaveArchive& archive, LCommon& state) {
    // The clock is read once, so all stamps that a new player lacks get the same second.
    const int now = getTimeSec();
    // A missing stamp loads as the present, so that no time seems to have passed since. With 0
    // instead, the whole span of the clock would count as elapsed.
    archive.number("appInstalledTime", state.appInstalledTime, now);
    archive.number("gameLastActiveTime", state.gameLastActiveTime, now);
    archive.number("lastFreeSpinRewardSec", state.lastFreeSpinRewardSec, now);
    archive.number("lastFreeSpinSec", state.lastFreeSpinSec, now);
    archive.number("lastFreeTicketSpinSec", state.lastFreeTicketSpinSec, now);
    archive.number("lastFreeLiveSec", state.lastFreeLiveSec, now);
    archive.number("lastFreeTicketSec", state.lastFreeTicketSec, now);
    archive.number("lastQuestsDrawSec", state.lastQuestsDrawSec, now);
    archive.number("lastMagicChestSec", state.lastMagicChestSec, now);
    archive.number("lastBattleModeSec", state.lastBattleModeSec, now);
    archive.number("lastHalloweenLevelUnlockSec", state.lastHalloweenLevelUnlockSec, now);
    archive.number("lastXmasLevelUnlockSec", state.lastXmasLevelUnlockSec, now);
    // These three start at 0 rather than at the present, because a new player has no sale, bonus
    // or upgrade that began now.
    archive.number("specialSaleStartedSec", state.specialSaleStartedSec);
    archive.number("specialBonusStartedSec", state.specialBonusStartedSec);
    archive.number("vipSilverUpgradedTime", state.vipSilverUpgradedTime);
}

/// The `achieved` flags of a table's rows, as a text of "0" and "1".
template <typename Rows>
void serialGoalData(SaveArchive& archive, Rows& rows, std::string_view key) {
    // The text is built from the rows in both directions. Saving writes it out; loading replaces
    // it with the stored one, or with an empty text when the key is missing.
    std::string flags;
    for (const auto& row : rows)
        flags += row.achieved ? '1' : '0';
    archive.text(key, flags);
    // When saving, this puts the same flags back. When loading, rows beyond the end of a shorter
    // text become not achieved: with three rows, a stored "10" gives true, false, false. Flags
    // belong to positions, so new rows must be added at the end of a table.
    for (std::size_t index = 0; index < rows.size(); ++index)
        rows[index].achieved = index < flags.size() && flags[index] == '1';
}

void serialLevelGoalData(SaveArchive& archive) {
    serialGoalData(archive, g_GoalList, "levelgoal");
}

void serialAchievementData(SaveArchive& archive) {
    serialGoalData(archive, g_AchieveList, "achvdata");
}

void serialDailyChal(SaveArchive& archive, LCommon& state) {
    // The level is kept in a byte, so it is held to 0 to 255; the type is named because the bounds
    // are ints. A new player starts at FIRST_DAILY_CHALLENGE_LEVEL.
    archive.converted<std::uint8_t>("dch_lastlv", state.dch_lastlv, 0, UINT8_MAX,
                                    FIRST_DAILY_CHALLENGE_LEVEL);
    // A missing day loads as today, not as 0.
    archive.number("dch_compday", state.dch_compday, getToday());
    archive.bytes("dch_lastids", state.dch_lastids);
    serialGoalData(archive, g_DailyGoalList, "daily_chal");
}

/// A quest of an unknown type becomes an undrawn one, which the next redraw replaces.
tagQuest questInRange(tagQuest quest) {
    if (quest.type <= QUEST_UNDRAWN || quest.type > QUEST_TYPE_COUNT)
        return {};
    // The difficulty selects the row in infoOf and the character selects the name in
    // getQuestDescription, so both must be in range before either is called. A stored difficulty
    // of 7 becomes 3. The target, reward type and amount pass unchanged.
    quest.level = std::clamp(quest.level, 1, QUEST_LEVEL_COUNT);
    quest.param = std::clamp(quest.param, 0, BASIC_CHARA_COUNT - 1);
    quest.rewardItem = std::clamp<int>(quest.rewardItem, BOOST_NONE, LAST_NORMAL_BOOST);
    return quest;
}

void serialQuest(SaveArchive& archive, const std::string& key, tagQuest& quest) {
    // The order of these nine fields is the stored format and also the order of tagQuest's
    // members, on which the rebuilding below relies. A quest to pop 230 bubbles at difficulty 1
    // for coins begins with 9|1|230|0|1.
    std::array<int, 9> fields{quest.type,         quest.level,      quest.target,
                              quest.param,        quest.rewardType, quest.rewardItem,
                              quest.rewardAmount, quest.achieved,   quest.collected};
    archive.numbers(key, fields);
    // Only loading changes the quest. A missing key gives nine zeros, hence type 0, which
    // questInRange turns into an undrawn quest.
    if (archive.isLoading()) {
        const auto [type, level, target, param, reward, item, amount, achieved, collected] = fields;
        quest =
            questInRange({type, level, target, param, reward, item, amount, achieved != 0, collected != 0});
    }
}

void serialQuestsDraw(SaveArchive& archive) {
    for (int slot = 0; slot < QUEST_SLOT_COUNT; ++slot)
        serialQuest(archive, format("%s_%d", "quests_objective", slot), g_QuestsList[slot]);

    const char* base = "quests_cur_proc_state";
    // Runs over one pair more than there are types, because pair 0 holds the wins in the silver
    // and gold huts.
    for (std::size_t type = 0; type < g_QuestsProcState.size(); ++type) {
        // numbers() needs its ints side by side, so the pair goes through an array. Copying it
        // back matters when loading and changes nothing when saving.
        std::array pair{g_QuestsProcState[type].a, g_QuestsProcState[type].b};
        archive.numbers(format("%s_%d", base, type), pair);
        g_QuestsProcState[type] = {pair[0], pair[1]};
    }
    // A single count is passed as a span of one, so that it gets the closing bar of this format: 4
    // is stored as "4|".
    archive.terminatedNumbers(format("%s_mushroom_wins", base), {&g_QuestMushroomWins, 1});
    archive.terminatedNumbers(format("%s_boosts_used", base), g_QuestBoostsUsed);
    archive.number(format("%s_buy_lives", base), g_QuestBuyLives);
    archive.number(format("%s_raise_max_lives", base), g_QuestRaiseMaxLives);
    archive.number(format("%s_master_new_animals", base), g_QuestMasterNewAnimal);
    archive.number(format("%s_win_boss", base), g_QuestWinBoss);
    archive.number(format("%s_coins_spent", base), g_QuestCoinsSpent);
    archive.number(format("%s_coin_purchased_cnt", base), g_QuestCoinPurchasedCnt);
}

} // namespace

void serialGates(SaveArchive& archive, std::span<tagLevelUnlockInfo> gates) {
    for (std::size_t index = 0; index < gates.size(); ++index) {
        tagLevelUnlockInfo& gate = gates[index];
        // The key holds the gate's position, so the order of the gates must not change between one
        // save and the next load.
        const std::string key = format("UnlockLevel_%d", index);
        archive.flag(key + "_unlocked", gate.unlocked);
        archive.flag(key + "_triggered", gate.triggered);
        // The count has to come before the ids, since it decides how many of them are read.
        archive.ranged(key + "_numInvitedFriend", gate.invitedCount, 0, MAX_GATE_INVITATIONS);
        // A gate without a stored time starts with its full waiting period, so the period must be
        // set before loading.
        archive.number(key + "_secRemain", gate.secRemain, gate.period);
        // Loading makes room for as many ids as were counted, while saving writes the ids that are
        // in the list. Both must agree in size, or ids past the count are stored but not read
        // back. With a count of 2, gate 3 reads UnlockLevel_3_invited_0 and
        // UnlockLevel_3_invited_1.
        if (archive.isLoading())
            gate.invitedIds.resize(gate.invitedCount);
        for (std::size_t invited = 0; invited < gate.invitedIds.size(); ++invited)
            archive.text(format("%s_invited_%d", key, invited), gate.invitedIds[invited]);
    }
}

// Loading fills rows that exist and adds none, so the characters, huts, chests and gates must be
// set up first. Goals, quests and achievements live in globals, which is why their parts take no
// state. A new value needs its key in one of these parts, and it is then both saved and loaded.
void serialState(SaveArchive& archive, LCommon& state) {
    serialPlayer(archive, state);
    serialTutorials(archive, state);
    serialCurrencies(archive, state);
    serialProgress(archive, state);
    serialCharacters(archive, state);
    serialStatistics(archive, state);
    serialSocial(archive, state);
    serialHuts(archive, state);
    serialCountdowns(archive, state);
    serialTimerValues(archive, state);
    serialDailyChal(archive, state);
    serialGates(archive, state.unlockLevelInfos);
    serialLevelGoalData(archive);
    serialQuestsDraw(archive);
    serialAchievementData(archive);
}
