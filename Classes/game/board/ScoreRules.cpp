#include "game/board/ScoreRules.h"

#include <algorithm>
#include <cmath>

namespace {

struct ColorScore {
    float points;
    float bonus;
};

/// By colour.
constexpr std::array<ColorScore, 8> bubble_score_info = {
    {{0, 0}, {100, 0.05f}, {70, 0.06f}, {50, 0.07f}, {20, 0.10f}, {30, 0.09f}, {40, 0.08f}, {0, 0}}};

/// By group size, from MIN_GROUP on.
constexpr std::array STREAKS_PLUS = {1.0f, 1.25f, 1.5f, 2.0f, 2.2f, 2.4f, 2.6f, 3.0f, 3.2f,
                                     3.4f, 3.6f,  3.8f, 4.0f, 4.2f, 4.4f, 4.6f, 4.8f, 5.0f};
constexpr int STREAKS_PLUS_COUNT = STREAKS_PLUS.size();

/// By the number of misses before this one.
constexpr std::array STREAKS_MINUS = {0.2f, 0.4f, 0.8f, 1.6f, 3.0f, 5.0f};
constexpr int STREAKS_MINUS_COUNT = STREAKS_MINUS.size();

/// A star's score as a multiple of the board's bare points. The multiplier grows with every pop, so the
/// higher stars ask more of a larger board: measured scores grow with the root of its bubble count. Any win
/// earns the first star, and the third takes what the better half of the autoplayer's wins score.
struct StarRule {
    float base;
    float perRootOfCount;
};

constexpr std::array<StarRule, 3> STAR_RULES = {{{0.8f, 0}, {0, 0.55f}, {0, 0.9f}}};
constexpr int STAR_SCORE_STEP = 100;

} // namespace

float bubblePoints(BubbleColor color) {
    return bubble_score_info.at(toInt(color)).points;
}

float multiplierBonus(BubbleColor color) {
    return bubble_score_info.at(toInt(color)).bonus;
}

float calcStreaksPlusVal(int groupSize) {
    // Only a special shot or an obstacle pops fewer than a group, and that earns the top factor.
    if (groupSize < MIN_GROUP)
        return STREAKS_PLUS.back();
    return STREAKS_PLUS[std::min(groupSize - MIN_GROUP, STREAKS_PLUS_COUNT - 1)];
}

float multiplierAfterMiss(float multiplier, int missStreak) {
    const float penalty = STREAKS_MINUS[std::min(missStreak, STREAKS_MINUS_COUNT - 1)];
    return std::max(1.0f, multiplier - penalty);
}

StarScores starScoresFor(std::span<const Piece> pieces) {
    float points = 0;
    int bubbleCount = 0;
    for (const Piece& piece : pieces) {
        if (matchesByColor(piece.type)) {
            points += bubblePoints(piece.color);
            ++bubbleCount;
        }
    }

    const float rootOfCount = std::sqrt(static_cast<float>(bubbleCount));
    StarScores scores{};
    int previous = 0;
    for (std::size_t star = 0; star < scores.size(); ++star) {
        const float score = points * (STAR_RULES[star].base + STAR_RULES[star].perRootOfCount * rootOfCount);
        const int rounded = static_cast<int>(score / STAR_SCORE_STEP) * STAR_SCORE_STEP;
        scores[star] = std::max(rounded, previous + STAR_SCORE_STEP);
        previous = scores[star];
    }
    return scores;
}

int starsReached(const StarScores& scores, int points) {
    const auto isReached = [points](int threshold) { return points >= threshold; };
    return static_cast<int>(std::ranges::count_if(scores, isReached));
}
