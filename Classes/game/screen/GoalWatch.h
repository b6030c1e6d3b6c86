#pragma once

#include "game/board/BubbleKinds.h"
#include "state/LevelGoals.h"

#include <optional>
#include <set>

class CBubbleLayer;

/// Gathers, shot by shot, what the goals of a level are judged on at its end.
class GoalWatch {
public:
    void shotLaunched(const CBubbleLayer& board, float score);
    /// Counts towards the shot in flight, if there is one, whatever popped the bubble.
    void bubblePopped(const Piece& bubble);
    /// Its own pops are done, its drops are not.
    void shotLanded(const CBubbleLayer& board, float score, bool bounced);
    void shotResolved(const CBubbleLayer& board, float score);
    void multiplierChanged(float value);
    void beeTurned(bool clockwise);
    void powerupUsed() { play.usedPowerup = true; }
    /// Takes back the last shot, though not the power-up that did so.
    void undo();

    const GoalPlay& getPlay() const { return play; }

private:
    GoalPlay play;
    GoalPlay atLaunch;
    /// Its pops so far, while a shot is on its way to being resolved.
    std::optional<GoalShot> shot;
    std::set<int> rowsAtLaunch;
    std::set<int> rowsAtLanding;
    int mowsDefeatedAtLaunch = 0;
    float scoreAtLaunch = 0;
    float scoreAtLanding = 0;
};
