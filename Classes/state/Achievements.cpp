/*
 * Compares a counter's new value with the targets of the achievements of one type, flags those
 * newly reached and reports them to the listener. The flag keeps an achievement from being
 * reported again until resetAchievement() clears it. The checks themselves do not save; only the
 * reset does.
 */
#include "state/LCommon.h"
#include "state/SafeMath.h"
#include "state/StateListener.h"
#include "state/Worlds.h"

namespace {

bool isReached(const TAchievementItem& achievement, int value) {
    switch (achievement.type) {
    case AchievementType::CharacterUnlocked:
        // The value is a character's number, not a count, so a higher number must not satisfy a
        // lower target.
        return value == achievement.target;
    case AchievementType::SocialLogin:
    case AchievementType::GameRated:
        return value != 0;
    case AchievementType::SpinHeartWins:
        return false;
    case AchievementType::WorldCompleted:
        // The target is a world while the value is a level, so the world is first turned into its
        // last level.
        return value >= getEndLevelOfWorld(achievement.target);
    default:
        return value >= achievement.target;
    }
}

} // namespace

void LCommon::checkAchievedList(AchievementType type, int value, std::vector<TAchievementItem>& reached) {
    for (TAchievementItem& achievement : g_AchieveList) {
        if (achievement.type == type && !achievement.achieved && isReached(achievement, value)) {
            achievement.achieved = true;
            // The copy is taken after the flag is set, so the caller gets it as achieved.
            reached.push_back(achievement);
        }
    }
}

void LCommon::checkAchievements(AchievementType type, int value) {
    // Every flag is set before the first report, and the listener is handed copies, so the reports
    // do not depend on the list while it is being walked.
    std::vector<TAchievementItem> reached;
    checkAchievedList(type, value, reached);
    for (const TAchievementItem& achievement : reached) {
        listener().submitAchievement(achievement.id, achievement.title);
        listener().sendFuseEventPerLevel("Unlocked achievements");
    }
}

void LCommon::checkUnlockCharaAchieved(int chara) {
    checkAchievements(AchievementType::CharacterUnlocked, chara);
    checkAchievements(AchievementType::CharactersUnlocked, 0);
}

void LCommon::checkHeartsAchievement() {
    checkAchievements(AchievementType::LivesHeld, liveCount);
}

void LCommon::checkMagicsAchievement() {
    checkAchievements(AchievementType::CoinsHeld, magicCount);
}

void LCommon::checkDailySpinAchievement() {
    // The sum is taken in 64 bits because three large counts could overflow an int; saturated()
    // then brings it back into range.
    const int wins = saturated(std::int64_t{spinHeartWinCount} + spinPuzzleWinCount + spinMagicWinCount);
    checkAchievements(AchievementType::SpinWins, wins);
    checkAchievements(AchievementType::SpinHeartWins, spinHeartWinCount);
    checkAchievements(AchievementType::SpinPuzzleWins, spinPuzzleWinCount);
    checkAchievements(AchievementType::SpinCoinWins, spinMagicWinCount);
}

void LCommon::resetAchievement() {
    for (TAchievementItem& achievement : g_AchieveList)
        achievement.achieved = false;
    saveState();
}
