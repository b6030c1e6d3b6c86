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
    /// Counts towards the shot under way, if there is one, whatever popped the bubble.
    void bubblePopped(const Piece& bubble);
    /// Its own pops are done, its drops are not.
    void shotLanded(bool bounced);
    /// A shot that set a bee's wheel turning lasts until the turn has ended.
    void shotResolved(const CBubbleLayer& board, float score);
    void beeTurnEnded(const CBubbleLayer& board, float score);
    /// What rains down from here on is no shot's own.
    void rainBegins(const CBubbleLayer& board, float score);
    /// The goals are judged now: a shot still waiting on its wheel's turn counts as it stands.
    void levelDecided(const CBubbleLayer& board, float score);
    void multiplierChanged(float value);
    void beeTurned(bool clockwise);
    void powerupUsed() { play.usedPowerup = true; }
    /// Takes back the last shot, though not the power-up that did so.
    void undo();

    const GoalPlay& getPlay() const { return play; }

private:
    void closeShot(const CBubbleLayer& board, float score);

    GoalPlay play;
    GoalPlay atLaunch;
    /// Its pops so far, while a shot is on its way to being resolved.
    std::optional<GoalShot> shot;
    bool isAwaitingTurn = false;
    std::set<int> rowsAtLaunch;
    int mowsDefeatedAtLaunch = 0;
    float scoreAtLaunch = 0;
    /// The score and the rows holding bubbles as the rain began, if it began during the shot.
    std::optional<float> scoreBeforeRain;
    std::set<int> rowsBeforeRain;
};
