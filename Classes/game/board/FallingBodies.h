#pragma once

#include "game/board/CBubble.h"

#include <memory>

class b2Body;
class b2World;

/// The physics of the bubbles that tumble down at the end of a level, in a box without a floor. Positions
/// are the board's.
class FallingBodies {
public:
    explicit FallingBodies(engine::Rect box);
    ~FallingBodies();

    /// Makes a bubble a body where it is, with a push in the world's units.
    void add(CBubble& bubble, engine::Vec2 impulse);

    /// Moves the bubbles on. Those that have fallen below `floor` are returned, and are bodies no more.
    std::vector<CBubble*> step(float dt, float floor);

private:
    struct Faller {
        b2Body* body;
        CBubble::Link bubble;
    };

    std::unique_ptr<b2World> world;
    std::vector<Faller> fallers;
};
