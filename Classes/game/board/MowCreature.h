#pragma once

#include "engine/anim/Armature.h"

/// The creature that hops from mow to mow and wakes each in turn. It only acts; the board decides.
class MowCreature : public engine::Armature {
public:
    MowCreature();

    void morNormal() { play("Normal"); }
    void morHappy() { play("Happy"); }
    void morLaugh() { play("Laugh"); }

    /// Each of these three ends whichever of them is under way, whose `then` is never called.
    void morPrejump(std::function<void()> then);
    void morJump(engine::Vec2 mowTargetPos, std::function<void()> then);
    void flyAway(engine::Vec2 exit, std::function<void()> then);

    /// It rests on its mow.
    bool isSeated() const { return seated; }
    /// It is on its way to a mow, or out: what it wakes there may still change the board.
    bool isTravelling() const { return travelling; }

    bool mowKeepsLaughing = false;

private:
    void morAnimationComplete(const std::string& finished);
    void takeOff();
    float mowFlightTime(engine::Vec2 mowTargetPos, float speedDivisor) const;

    float mowCreatureScale;
    bool seated = false;
    bool travelling = false;
};
