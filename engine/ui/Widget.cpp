#include "engine/ui/Widget.h"

namespace engine {

Widget::Widget() {
    setAnchorPoint(ANCHOR_CENTER);
}

void Widget::onClick(std::function<void()> callback) {
    setTouchEnabled(true);
    setTouchListener([clicked = std::move(callback)](Widget&, TouchEvent event) {
        if (event == TouchEvent::Ended)
            clicked();
    });
}

bool Widget::containsTouch(Vec2 local) const {
    return Rect({}, getContentSize()).contains(local);
}

bool Widget::onTouchBegan(const Touch&) {
    pressed = true;
    notify(TouchEvent::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    pressed = containsTouch(touch.location);
    notify(TouchEvent::Moved);
}

// A finger that has not moved taps even a button that has bounced away from under it.
void Widget::onTouchEnded(const Touch& touch) {
    if (!pressed || (touch.world != touch.worldStart && !containsTouch(touch.location))) {
        Widget::onTouchCancelled(touch);
        return;
    }
    pressed = false;
    onTapped();
    notify(TouchEvent::Ended);
}

void Widget::onTouchCancelled(const Touch&) {
    pressed = false;
    notify(TouchEvent::Cancelled);
}

void Widget::notify(TouchEvent event) {
    // A copy, since the listener may replace itself.
    if (const TouchListener callback = listener)
        callback(*this, event);
}

} // namespace engine
