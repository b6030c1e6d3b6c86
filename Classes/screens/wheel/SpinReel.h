#pragma once

#include <vector>

/// The motion of the strip of prizes that runs leftwards behind the wheel's pointer. It runs at full speed
/// while the lever is held, then slows to a creep and stops with its target exactly on the pointer.
class SpinReel {
public:
    enum class State { Idle, Running, SlowingDown };

    static constexpr float TICK_SECONDS = 0.01f;
    static constexpr float POINTER_X = 291;
    /// With this target the reel stops on the first prize that it creeps up to.
    static constexpr int NO_TARGET = 0;

    /// A prize on the strip.
    struct Cell {
        int prize;
        float x;
    };

    explicit SpinReel(const std::vector<int>& prizes);

    State getState() const { return state; }
    const std::vector<Cell>& getCells() const { return cells; }
    /// The prize on the pointer once the reel has stopped.
    int getPrize() const { return stoppedPrize; }

    /// `targetPrize` is one of the reel's prizes, or NO_TARGET.
    void start(int targetPrize);
    /// Lets a running reel slow down.
    void release();
    /// Moves on by TICK_SECONDS. True for the tick in which the reel stops.
    bool tick();

private:
    const Cell& nextAtPointer() const;
    void moveLeft(float distance);

    std::vector<Cell> cells;
    State state = State::Idle;
    float speed = 0;
    int target = NO_TARGET;
    int stoppedPrize = 0;
};
