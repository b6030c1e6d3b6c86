#pragma once

#include "engine/scene/Node.h"

#include <utility>

/// A reward that waits for an animation. It is paid exactly once: when its time is up, or sooner if the
/// node leaves the stage because its dialog closes or the screen is left.
class PendingPayment : public engine::Node {
public:
    PendingPayment(float seconds, std::function<void()> payment) : pay(std::move(payment)) {
        scheduleOnce(&PendingPayment::removeFromParent, seconds);
    }

    void onExit() override {
        if (const auto due = std::exchange(pay, nullptr))
            due();
    }

private:
    std::function<void()> pay;
};
