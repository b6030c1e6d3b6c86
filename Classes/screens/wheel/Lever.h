#pragma once

#include "engine/ui/ImageView.h"

#include <functional>

/// The wheel's ball, which is pulled down its slot and springs back when it is let go.
class Lever : public engine::ImageView {
public:
    explicit Lever(std::string_view picture);

    /// Asked when a touch begins; a refused touch does nothing.
    std::function<bool()> canGrab;
    /// Called for every move that leaves the ball far enough down to start a spin.
    std::function<void()> onPulled;
    std::function<void()> onReleased;

    bool respondsToTap() const override { return true; }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch&) override { letGo(); }
    void onTouchCancelled(const engine::Touch&) override { letGo(); }

private:
    void letGo();

    bool isHeld = false;
    engine::Vec2 home;
};
