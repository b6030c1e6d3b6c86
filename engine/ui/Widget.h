#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class TouchEvent { Began, Moved, Ended, Cancelled };

/// A node with a rectangle that can take touches, anchored at its centre unless a subclass says otherwise.
/// With touch enabled it swallows every touch that begins inside it. One that is lifted outside is
/// cancelled, not ended.
class Widget : public Node {
public:
    using TouchListener = std::function<void(Widget& sender, TouchEvent event)>;

    Widget();

    /// Replaces the listener, and leaves the touch switch as it is.
    void setTouchListener(TouchListener callback) { listener = std::move(callback); }
    /// Enables touch and replaces the listener by one that calls back when a touch ends.
    void onClick(std::function<void()> callback);
    /// Whether a tap does anything, as opposed to being only swallowed.
    virtual bool respondsToTap() const { return listener != nullptr; }

    /// A second number beside the tag, such as a row.
    int getActionTag() const { return actionTag; }
    void setActionTag(int number) { actionTag = number; }
    /// A widget that is not bright looks disabled. It has no bearing on touches.
    bool isBright() const { return bright; }
    void setBright(bool lit) { bright = lit; }
    bool isPressed() const { return pressed; }

    bool containsTouch(Vec2 local) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override { pressed = false; }

protected:
    /// Runs before the listener hears that a touch has ended.
    virtual void onTapped() {}
    void notify(TouchEvent event);

private:
    TouchListener listener;
    int actionTag = 0;
    bool bright = true;
    bool pressed = false;
};

} // namespace engine
