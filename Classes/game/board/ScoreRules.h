#pragma once

#include "game/board/BubbleKinds.h"

#include <span>

/// The fewest bubbles of one colour that pop.
constexpr int MIN_GROUP = 3;
/// The shots that a popped zombie costs.
constexpr int ZOMBIE_PENALTY = 3;

/// The points of a bubble, before the multiplier and the group's factor.
float bubblePoints(BubbleColor color);

/// How much the multiplier grows when a bubble pops.
float multiplierBonus(BubbleColor color);

/// The factor for popping that many bubbles with one shot.
float calcStreaksPlusVal(int groupSize);

/// The multiplier after a shot that popped nothing. Each miss in a row costs more.
float multiplierAfterMiss(float multiplier, int missStreak);

/// The scores that earn one, two and three stars.
using StarScores = std::array<int, 3>;

constexpr StarScores HUT_STAR_SCORES = {5000, 10000, 15000};

/// Star scores that suit a board, so that any level may be served without a table of them.
StarScores starScoresFor(std::span<const Piece> pieces);

/// The stars that a score has earned: each star's score counts as reached.
int starsReached(const StarScores& scores, int points);
