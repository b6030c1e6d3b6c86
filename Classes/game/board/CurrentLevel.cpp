/*
 * Answers questions about the level being played by reading the shared game state; it changes
 * nothing there. The map mode selects both a level table and the way its index is worked out, and
 * the loaded check and the level bytes go through that one lookup. The play record instead follows
 * the mode its caller passes in. Indices outside a table or a list yield null, empty or zero
 * results.
 */
#include "game/board/CurrentLevel.h"

#include "state/GameState.h"

namespace {

constexpr int MIN_SHOTS = 4;
/// Given instead of fewer than MIN_SHOTS, which means that the server named no count.
constexpr int DEFAULT_SHOTS = 25;

int currentLevelIndex(const LCommon& state) {
    if (state.mapMode == MapMode::BossBattle)
        return BOSS_LEVEL_SLOT;
    // Not the hut's lastPlayedLevel: a return to the foreground gives every hut the last one's.
    if (state.mapMode == MapMode::MushroomHut)
        return state.curMushroomLevel - MUSHROOM_LEVEL_ID_BASE;
    return state.getCurLevel();
}

/// Null for a level outside its map's table.
const tagLevelData* currentLevelSlot() {
    const LevelTable table = levelTableOf(gameState().mapMode);
    const int index = currentLevelIndex(gameState());
    return table.hasIndex(index) ? &table.slots[index] : nullptr;
}

// Only the length of `played` is checked, so `won` must be at least as long. A level outside the
// list counts as never played.
PlayRecord recordAt(std::span<const int> played, std::span<const int> won, int level) {
    if (level < 0 || level >= std::ssize(played))
        return {};
    return {played[level], won[level]};
}

} // namespace

bool isCurrentLevelLoaded() {
    const tagLevelData* slot = currentLevelSlot();
    return slot && slot->isLoaded();
}

std::span<const std::uint8_t> currentLevelBytes() {
    const tagLevelData* slot = currentLevelSlot();
    return slot ? slot->data : std::span<const std::uint8_t>();
}

int currentLevelShots() {
    const LCommon& state = gameState();
    // With no valid character chosen, the level's own count stands alone.
    const bool hasCharacter = state.curChara >= 0 && state.curChara < std::ssize(state.characters);
    const int shots = state.levelAI + (hasCharacter ? state.characters[state.curChara].extraBubbles : 0);
    // The limit applies to the sum: 0 from the level and 3 from the character make 3, which gives
    // 25, whereas 0 and 5 make 5, which stays.
    return shots < MIN_SHOTS ? DEFAULT_SHOTS : shots;
}

PlayRecord currentPlayRecord(MapMode mode) {
    const LCommon& state = gameState();
    switch (mode) {
    case MapMode::Vip:
        return recordAt(state.vipLevelPlayedCount, state.vipLevelWonCount, state.nVipCurLevel);
    case MapMode::Halloween:
        return recordAt(state.halloweenLevelPlayedCount, state.halloweenLevelWonCount,
                        state.nHalloweenCurLevel);
    case MapMode::Xmas:
        return recordAt(state.xmasLevelPlayedCount, state.xmasLevelWonCount, state.nXmasCurLevel);
    case MapMode::Valentine:
        return recordAt(state.valentineLevelPlayedCount, state.valentineLevelWonCount,
                        state.nValentineCurLevel);
    default:
        return recordAt(state.levelPlayedCount, state.levelWonCount, state.nCurLevel);
    }
}
