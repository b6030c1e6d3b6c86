#pragma once

#include "state/CSaveUtil.h"
#include "state/GameState.h"
#include "state/Notifications.h"

#include <tuple>

/// Leaves the game state, the save store and every global table as a new process finds them. The files of
/// the writable folder stay, so this also stands for quitting and starting again. The first call records
/// the built-in values, so make it before changing any.
inline void forgetGameState() {
    static auto globals = std::tie(
        INIT_LIVE, INIT_COIN_COUNT, CNT_COIN_BEAT_LEVEL, MUSHROOM_UNLOCK_LEVEL, BOSSMODE_FIRST_UNLOCK_LEVEL,
        BOSSMODE_UNLOCK_LEVELS_INTERVAL, UNLOCK_GATE_ENABLE, UNLOCK_GATE_LV_COUNT, MAX_LIVE, MAX_TICKET,
        coin_table, COIN_UP_LEVELS_COUNT, CLG_INDEX, REFILL_LIVE_COST, INFINITE_LIVE_COST, REFILL_TICKET_COST,
        INFINITE_TICKET_COST, INCREASE_MAX_TICKET_COST, GOLDEN_PASS_COST, QUEST_REFRESH_COST,
        MAGIC_CHEST_OPEN_COST, BUY_SPIN_COST, RAISE_MAX_LIVE_COST_1, RAISE_MAX_LIVE_COST_2,
        UNLOCK_GATE_COIN_AMOUNT, MUSHROOM_BRONZE_OPEN_COST, MUSHROOM_SILVER_OPEN_COST,
        MUSHROOM_GOLD_OPEN_COST, g_extra_bubbles_info, EXTRA_BUBBLES_OPTION_COUNT, animal_powerup_info,
        scheduled_local_notification_list, g_bubble_spawn_info, spawn_alg_difficulty, g_receivedLevelData,
        g_LevelData, g_VipLevelData, g_MushroomLevelData, g_HalloweenLevelData, g_XmasLevelData,
        g_ValentineLevelData, LEVELS_NAME, VIP_LEVELS_NAME, MUSHROOM_LEVELS_NAME, HALLOWEEN_LEVELS_NAME,
        XMAS_LEVELS_NAME, VALENTINE_LEVELS_NAME, g_QuestsList, g_QuestsProcState, g_QuestMushroomWins,
        g_QuestBuyLives, g_QuestRaiseMaxLives, g_QuestMasterNewAnimal, g_QuestBoostsUsed, g_QuestWinBoss,
        g_QuestCoinsSpent, g_QuestCoinPurchasedCnt, g_GoalList, g_DailyGoalList, g_AchieveList);
    static const auto builtIn =
        std::apply([](const auto&... value) { return std::tuple(value...); }, globals);

    globals = builtIn;
    LCommon::destroyInstance();
    CSaveUtil::destroyInstance();
}

/// Starts as a new process would, and loads the save: a new player's state unless the test has saved.
inline LCommon& freshGameState() {
    forgetGameState();
    gameState().loadState();
    return gameState();
}
