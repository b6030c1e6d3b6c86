/*
 * Keeps the player's place on each map: the level being played, the highest one reached, the
 * world, and the stars, plays and wins. mapMode is the shared switch: the getters, star methods
 * and count methods read it to pick a mode's fields, so it must be set before they are called.
 * Modes without fields of their own fall back to the regular ones. The setters named after a mode
 * write that mode's fields whatever mapMode says. Highest levels go through raiseTo, so replaying
 * an early level does not lower them.
 */
#include "state/LCommon.h"
#include "state/Prices.h"
#include "state/RandomDraw.h"
#include "state/Worlds.h"

#include <algorithm>
#include <numeric>

namespace {

// An equal candidate counts as no change, so a caller acts on true just once for each new record.
bool raiseTo(int& value, int candidate) {
    if (candidate <= value)
        return false;
    value = candidate;
    return true;
}

/// How many levels a built-in friend moves on when the player has drawn level with it.
int drawFriendStep() {
    // Both ends are included, which makes 101 rolls: 91 to 100 give two levels, 76 to 90 give one,
    // and the other 76 give none.
    const int roll = getRandRange(0, 100);
    if (roll > 90)
        return 2;
    return roll > 75 ? 1 : 0;
}

int sumOf(std::span<const int> counts) {
    return static_cast<int>(std::accumulate(counts.begin(), counts.end(), std::int64_t{0}));
}

} // namespace

int LCommon::getCurLevel() const {
    switch (mapMode) {
    case MapMode::Vip:
        return nVipCurLevel;
    case MapMode::MushroomHut:
        return curMushroomLevel;
    case MapMode::Halloween:
        return nHalloweenCurLevel;
    case MapMode::Xmas:
        return nXmasCurLevel;
    case MapMode::Valentine:
        return nValentineCurLevel;
    default:
        return nCurLevel;
    }
}

std::int64_t LCommon::currentLevelId() const {
    switch (mapMode) {
    case MapMode::BossBattle:
        // Boss and hut numbers start at 1 while ids start at 0, so boss 1 has id 0. Widening comes
        // before the subtraction, which then cannot overflow.
        return std::int64_t{extraLevelNumber} - 1;
    case MapMode::MushroomHut:
        return std::int64_t{curMushroomLevel} - 1;
    default:
        return levelTableOf(mapMode).baseId + getCurLevel();
    }
}

int LCommon::getCurWorld() const {
    switch (mapMode) {
    case MapMode::Vip:
        return vipWorld;
    case MapMode::Halloween:
        return halloweenWorld;
    case MapMode::Xmas:
        return xmasWorld;
    case MapMode::Valentine:
        return valentineWorld;
    default:
        return curWorld;
    }
}

void LCommon::setCurLevel(int level) {
    nCurLevel = level;
    curWorld = getWorldByLevel(level);
}

void LCommon::setVipCurLevel(int level) {
    nVipCurLevel = level;
    // Besides the mode's own world, curWorld changes too, so it follows whichever level setter ran
    // last. getCurWorld reads it for modes without a world field.
    curWorld = vipWorld = getWorldByLevel(level);
}

void LCommon::setHalloweenCurLevel(int level) {
    nHalloweenCurLevel = level;
    curWorld = halloweenWorld = getWorldByLevel(level);
}

void LCommon::setXmasCurLevel(int level) {
    nXmasCurLevel = level;
    curWorld = xmasWorld = getWorldByLevel(level);
}

void LCommon::setValentineCurLevel(int level) {
    nValentineCurLevel = level;
    curWorld = valentineWorld = getWorldByLevel(level);
}

bool LCommon::setMaxLevel(int level) {
    // Everything below runs only for a new record; winning an old level again neither updates
    // prices nor moves the friends.
    if (!raiseTo(nMaxLevel, level))
        return false;
    updatePricesForLevel(level);
    for (auto& levelsOfFriend : localFriendMaxLevels) {
        // Friends have one level per character, and only the current character's entry moves. With
        // a new maximum of 40, a friend at 40 who draws a step of 2 goes to 42, while one at 41
        // stays ahead and does not draw.
        int& friendLevel = levelsOfFriend.at(curChara);
        if (friendLevel <= level)
            friendLevel = std::min(friendLevel + drawFriendStep(), LAST_REGULAR_LEVEL);
    }
    return true;
}

bool LCommon::setVipMaxLevel(int level) {
    return raiseTo(nVipMaxLevel, level);
}

bool LCommon::setHalloweenMaxLevel(int level) {
    // The range test must come first: it stops raiseTo from writing a level that is not on offer
    // yet.
    return level <= nHalloweenValidMaxLevel && raiseTo(nHalloweenMaxLevel, level);
}

bool LCommon::setHalloweenValidMaxLevel(int level) {
    // The limit has to rise before the maximum, because setHalloweenMaxLevel refuses anything
    // above it. The maximum moves one level at most: won at 9, with the limit raised to 12, it
    // becomes 10.
    if (!raiseTo(nHalloweenValidMaxLevel, level))
        return false;
    // A player who has won the last level on offer was waiting for this one, and need not win that again.
    if (halloweenLevelWonCount[nHalloweenMaxLevel] > 0)
        setHalloweenMaxLevel(nHalloweenMaxLevel + 1);
    return true;
}

bool LCommon::setXmasMaxLevel(int level) {
    return raiseTo(nXmasMaxLevel, level);
}

bool LCommon::setXmasValidMaxLevel(int level) {
    if (level <= nXmasValidMaxLevel)
        return false;
    nXmasValidMaxLevel = std::min(level, nXmasMaxLevel);
    return true;
}

bool LCommon::setValentineMaxLevel(int level) {
    return raiseTo(nValentineMaxLevel, level);
}

std::string LCommon::getCurLevelTypeAsString() const {
    switch (curLevelType) {
    case LEVEL_TYPE::FreeAnimals:
        return "Free The Animals";
    case LEVEL_TYPE::ClearBoard:
        return "Clear The Board";
    case LEVEL_TYPE::DefeatMows:
        return "Defeat The Mows";
    case LEVEL_TYPE::SaveBee:
        return "Save The Bee";
    case LEVEL_TYPE::BeeAndAnimals:
        return "Free The Bee And Animals";
    default:
        return "";
    }
}

std::string LCommon::getCurLevelPlayResultAsString() const {
    switch (playResult) {
    case LEVEL_PLAY_RESULT::Won:
        return "Won";
    case LEVEL_PLAY_RESULT::Lost:
        return "Lost";
    case LEVEL_PLAY_RESULT::Exit:
        return "Exit";
    default:
        return "";
    }
}

bool LCommon::setStarCount(int level, int starCount) {
    const auto count = static_cast<std::uint8_t>(starCount);
    // The bound belongs to the array that the mode selects, so it must be tested before any
    // indexing below.
    if (level < 0 || level >= starLevelCount())
        return false;
    if (mapMode == MapMode::Vip) {
        earnedVipStars[level] = count;
    } else if (mapMode == MapMode::Halloween) {
        halloweenLevelStars[level] = count;
    } else if (count > stars(level)) {
        // Regular stars are kept per character and only improve. True is returned for such an
        // improvement alone, not for a VIP or Halloween write.
        charaStars.at(curChara)[level] = count;
        return true;
    }
    return false;
}

int LCommon::stars(int level, bool best) const {
    if (level < 0 || level >= starLevelCount())
        return 0;
    if (mapMode == MapMode::Vip)
        return earnedVipStars[level];
    if (mapMode == MapMode::Halloween)
        return halloweenLevelStars[level];
    // `best` matters only here; the VIP and Halloween records are not split by character.
    return best ? bestRegularStars(level) : charaStars.at(curChara)[level];
}

int LCommon::starLevelCount() const {
    if (mapMode == MapMode::Vip)
        return VIP_WORLDS_LEVEL;
    return mapMode == MapMode::Halloween ? HALLOWEEN_WORLDS_LEVEL : REGULAR_LEVEL_COUNT;
}

int LCommon::bestRegularStars(int level) const {
    int best = 0;
    // Only the basic characters are compared. The level is not checked here, since stars() has
    // already done so.
    for (int chara = 0; chara < BASIC_CHARA_COUNT; ++chara)
        best = std::max<int>(best, charaStars[chara][level]);
    return best;
}

int LCommon::getStarsForWorld(int chara, int world) const {
    // Reads regular stars whatever the mode is, and sums the run of levels that starts at the
    // world's first one.
    const auto first = charaStars.at(chara).begin() + getStartLevelOfWorld(world);
    return std::accumulate(first, first + getLevelsPerWorld(world), 0);
}

std::span<int> LCommon::playedCounts() {
    return levelCounts().played;
}

std::span<int> LCommon::wonCounts() {
    return levelCounts().won;
}

// Chooses the pair of arrays behind playedCounts, wonCounts and both totals, so plays and wins
// come from the same mode.
LCommon::LevelCounts LCommon::levelCounts() {
    switch (mapMode) {
    case MapMode::Vip:
        return {vipLevelPlayedCount, vipLevelWonCount};
    case MapMode::Halloween:
        return {halloweenLevelPlayedCount, halloweenLevelWonCount};
    case MapMode::Xmas:
        return {xmasLevelPlayedCount, xmasLevelWonCount};
    case MapMode::Valentine:
        return {valentineLevelPlayedCount, valentineLevelWonCount};
    default:
        return {levelPlayedCount, levelWonCount};
    }
}

int LCommon::getTotalPlayedLevelsCount() {
    return sumOf(playedCounts());
}

int LCommon::getTotalWonLevelsCount() {
    return sumOf(wonCounts());
}

void LCommon::randomizeColor() {
    std::uint8_t& shift = levelColorShift.at(nCurLevel);
    // Yields 1 to BUBBLE_COLOR_COUNT and never the old shift, as the step is less than a full
    // round. With 6 colors, shift 5 and draw 3 give (5 + 3 - 1) % 6 + 1 = 2; a shift of 0 becomes
    // the draw itself.
    shift = (shift + getRandRange(1, BUBBLE_COLOR_COUNT - 1) - 1) % BUBBLE_COLOR_COUNT + 1;
}
