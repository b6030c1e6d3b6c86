#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "game/board/BubbleKinds.h"

class CBubble;
namespace engine {
class Node;
}

enum class GameEvent {
    LookDirection = 0, ///< The value runs from 0, far left, to 6, far right.
    FireRequest = 1,
    QueueAdvanced = 2, ///< Raised by the game screen itself.
    ShotResolved = 3,  ///< The next bubble may come.
    ShotsChanged = 4,  ///< The value is the count to show.
    RecallCountdownChanged = 5,
    Score = 6, ///< The amount is the points gained.
    MultiplierChanged = 7,
    Won = 8, ///< The value is the length of the show of unused shots, in tenths of a second.
    Lost = 9,
    ZombiesCured = 10,
    NukeExploded = 11,
    ColorBombExploded = 12,
    MowFlewAway = 13,
};

/// All that the board needs of the screen around it. Positions are in the screen's coordinates, whatever
/// the board's scroll. What only decorates does nothing by default.
class BoardListener {
public:
    virtual ~BoardListener() = default;

    /// The level is loaded: time to fill the shooter queue.
    virtual void initGame() = 0;
    virtual void procGameEvent(GameEvent event, int value = 0, float amount = 0) = 0;

    // The shooter queue

    /// The bubble in the launcher; null while there is none.
    virtual CBubble* getCurrentBubble() const = 0;
    /// Empties the launcher's slot. The board takes the bubble from its parent itself.
    virtual engine::Ref<CBubble> takeCurrentBubble() = 0;
    /// Likewise for the first there is of the next, the spare and the two foresight bubbles.
    virtual engine::Ref<CBubble> takeWaitingBubble() = 0;
    /// The launcher's bubble becomes this one, and its colour moves down the queue.
    virtual void rollbackCurBubble(BubbleType type, BubbleColor color) = 0;
    /// Shows or hides the queue's bubbles and the foresight frames.
    virtual void setQueueVisible(bool) {}
    virtual bool isSniperActive() const { return false; }

    // Shots

    /// A shot has left: the count of shots fired goes up and the recall countdown down. The board raises
    /// RecallCountdownChanged afterwards.
    virtual void onShotLaunched() {}
    /// A shot has landed, after a bounce or a magnet's turn, or else straight. Its own pops are done.
    virtual void onShotLanded(bool /*bounced*/) {}
    /// A bubble has popped, whatever popped it: a group, a candy, a blast, a rainbow, a burn or a beam. A
    /// sleeping animal that only counts down has popped too.
    virtual void onBubblePopped(const Piece& /*bubble*/) {}
    /// A shot has set a bee's group turning.
    virtual void onBeeTurned(bool /*clockwise*/) {}
    /// The turn has ended, and the level has been decided on what it did, if it could be.
    virtual void onBeeTurnEnded() {}
    /// The level's goal is reached and what is left rains down, for points that are no shot's own.
    virtual void onRainBegins() {}
    virtual void setRemainBubbles(int /*count*/) {}
    /// Zombies take shots: the shots label turns red and shakes for that long.
    virtual void beginZombiePenalty(float /*shakeSeconds*/) {}
    /// The shots label turns white again.
    virtual void endZombiePenalty() {}

    // The multiplier, which is never below 1

    virtual float getMultiplier() const = 0;
    virtual void setMultiplier(float value) = 0;
    virtual void animateMultiplier() {}

    // The count of signs that the player may shoot, which times the tutorials

    virtual void noticeCanShoot() {}
    virtual void withdrawCanShootNotice() {}
    virtual void resetCanShootNotices() {}
    virtual void afterCameraScreen() {}

    // What leaves the board for the screen

    /// Returns the node that shows the saved friend, which an undo removes again.
    virtual engine::Node* animSaveFriend(engine::Vec2, int /*index*/, float /*delay*/) { return nullptr; }
    /// The bee has no parent any more, and its position is the screen's. An undo removes it again.
    virtual void animSaveBee(CBubble* /*bee*/, int /*index*/, float /*delay*/) {}
    virtual void animSaveBonusItem(Bonus, engine::Vec2, float /*delay*/) {}
    virtual void animateZombieDecreaseNumAnim(engine::Vec2) {}
};
