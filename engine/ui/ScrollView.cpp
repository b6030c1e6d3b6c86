/*
 * Scrolls by moving one inner node behind a clipped view. Its own moves all go through
 * moveContainer, which clamps the offset and tells onScrolled and the listener. A touch drags the
 * container while measureDrag tracks the speed, and onReleased then glides on or, in a PageView,
 * settles on a page. Jumps, touches and scrollTo call stopMoving first, since a running glide or
 * scroll action would otherwise keep moving the container. ListView also sizes the container to
 * fit its items.
 */
#include "engine/ui/ScrollView.h"

#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A touch that has moved this many points along the axis is a drag.
constexpr float DRAG_DISTANCE = 14;
/// How much of the newest frame goes into the measured speed of a drag.
constexpr float SPEED_SMOOTHING = 0.6f;
/// A glide slows by the factor e in this many seconds, and ends below this speed.
constexpr float GLIDE_TIME = 0.4f;
constexpr float RESTING_SPEED = 15;
constexpr float POINTS_PER_WHEEL_NOTCH = 170;
constexpr float PAGE_TURN_SECONDS = 0.25f;
constexpr float PAGE_FLICK_SPEED = 400;
constexpr int SCROLL_ACTION_TAG = 0x5c011;

} // namespace

ScrollView::ScrollView(Size size, Direction axis) : Layout(size), inner(make<Node>()), direction(axis) {
    setTouchEnabled(true);
    setClipping(true);
    inner->setContentSize(size);
    attach(inner);
}

void ScrollView::setContentSize(Size size) {
    Layout::setContentSize(size);
    // Passing the old size again enlarges the container if the view has outgrown it, and brings
    // the offset back into range.
    setInnerSize(inner->getContentSize());
}

void ScrollView::setInnerSize(Size size) {
    const Size view = getContentSize();
    const Size old = inner->getContentSize();
    inner->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    // Offsets count from the bottom, so growth is subtracted to hold the top still: in a view 100
    // high, the top of a container of 300 is at offset -200; when it grows to 500 this becomes
    // -400, still the top.
    moveContainer(getOffset() + Vec2{0, old.height - inner->getContentSize().height});
}

void ScrollView::setOffset(Vec2 offset) {
    stopMoving();
    moveContainer(offset);
}

void ScrollView::scrollTo(Vec2 offset, float seconds) {
    stopMoving();
    const auto move = [this, from = getOffset(), offset](float t) { moveContainer(mix(from, offset, t)); };
    runAction(eased(ease::sineOut, tween(seconds, move)), SCROLL_ACTION_TAG);
}

void ScrollView::moveContainer(Vec2 offset) {
    const Size view = getContentSize();
    const Size all = inner->getContentSize();
    // With a view of 100 and a container of 300 the range is -200 to 0. std::clamp needs a lower
    // bound no higher than the upper, which is why setInnerSize keeps the container at least as
    // large as the view.
    const Vec2 reachable{std::clamp(offset.x, view.width - all.width, 0.0f),
                         std::clamp(offset.y, view.height - all.height, 0.0f)};
    if (reachable == getOffset())
        return;
    inner->setPosition(reachable);
    onScrolled();
    if (scrollListener)
        scrollListener();
}

void ScrollView::stopMoving() {
    velocity = 0;
    unschedule(&ScrollView::glide);
    stopActionByTag(SCROLL_ACTION_TAG);
}

bool ScrollView::takesOverDrag(const Touch& touch) const {
    const Size view = getContentSize();
    const Size all = inner->getContentSize();
    const bool canScroll = along({all.width - view.width, all.height - view.height}) > 0;
    // Only movement along the axis counts, so a sideways drag in a vertical view is not taken
    // over.
    return isTouchEnabled() && canScroll && std::abs(along(touch.world - touch.worldStart)) > DRAG_DISTANCE;
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    stopMoving();
    lastTouch = touch.location;
    draggedThisFrame = 0;
    schedule(&ScrollView::measureDrag);
    return Layout::onTouchBegan(touch);
}

void ScrollView::onTouchMoved(const Touch& touch) {
    const float moved = along(touch.location - std::exchange(lastTouch, touch.location));
    // Several moves can arrive within one frame, so they add up until measureDrag takes the sum.
    draggedThisFrame += moved;
    moveContainer(getOffset() + onAxis(moved));
    Layout::onTouchMoved(touch);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    unschedule(&ScrollView::measureDrag);
    onReleased(velocity);
    Layout::onTouchEnded(touch);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    unschedule(&ScrollView::measureDrag);
    // Speed 0 ends the glide at its first step, while a PageView still settles on the nearest
    // page.
    onReleased(0);
    Layout::onTouchCancelled(touch);
}

bool ScrollView::onWheel(float notches) {
    // Turning the wheel away shows what lies above, or to the left.
    const float distance =
        notches * POINTS_PER_WHEEL_NOTCH * (direction == Direction::Vertical ? -1.0f : 1.0f);
    // A glide covers about its speed times GLIDE_TIME, so one notch adds 170 / 0.4 = 425 points a
    // second. Quick notches build up, as the present velocity is included.
    onReleased(velocity + distance / GLIDE_TIME);
    return true;
}

void ScrollView::measureDrag(float dt) {
    // From rest, 10 points in 1/60 s is 600 a second and gives 360. While the finger is held still
    // the speed falls with each frame, so an old swipe does not start a glide.
    if (dt > 0)
        velocity = mix(velocity, std::exchange(draggedThisFrame, 0.0f) / dt, SPEED_SMOOTHING);
}

void ScrollView::onReleased(float speed) {
    velocity = speed;
    schedule(&ScrollView::glide);
}

void ScrollView::glide(float dt) {
    const Vec2 before = getOffset();
    moveContainer(before + onAxis(velocity * dt));
    velocity *= std::exp(-dt / GLIDE_TIME);
    // An unchanged offset means that the container has reached its edge. A frame with a dt of 0
    // moves nothing either, so it must not count as that.
    if (std::abs(velocity) < RESTING_SPEED || (dt > 0 && getOffset() == before))
        stopMoving();
}

void ListView::addItem(const Ref<Widget>& item) {
    addChild(item, 0);
    arrangeItems();
}

Widget* ListView::getItem(int index) const {
    return index >= 0 && index < itemCount() ? dynamic_cast<Widget*>(container().getChildren()[index].get())
                                             : nullptr;
}

void ListView::arrangeItems() {
    const auto lengthOf = [this](const Node& item) {
        return along({item.getBoundingBox().width, item.getBoundingBox().height});
    };
    // Starts at minus one gap, as n items have n - 1 gaps: three of 100 with spacing 10 make 320.
    float length = -spacing;
    for (const Ref<Node>& item : container().getChildren())
        length += lengthOf(*item) + spacing;
    setInnerSize({onAxis(length).x, onAxis(length).y});

    const Size all = container().getContentSize();
    float used = 0;
    for (const Ref<Node>& item : container().getChildren()) {
        const float middle = used + lengthOf(*item) / 2;
        const Vec2 center = getDirection() == Direction::Vertical ? Vec2{all.width / 2, all.height - middle}
                                                                  : Vec2{middle, all.height / 2};
        // Shifting by the centre of the bounding box places an item correctly whatever its anchor
        // or scale.
        item->setPosition(item->getPosition() + center - item->getBoundingBox().center());
        used += lengthOf(*item) + spacing;
    }
}

int PageView::currentPage() const {
    const float width = getContentSize().width;
    return width > 0 ? static_cast<int>(std::lround(-getOffset().x / width)) : 0;
}

void PageView::scrollToPage(int page) {
    const int reachable = std::clamp(page, 0, std::max(0, itemCount() - 1));
    scrollTo({-static_cast<float>(reachable) * getContentSize().width, 0}, PAGE_TURN_SECONDS);
}

bool PageView::onWheel(float notches) {
    scrollToPage(currentPage() + (notches < 0 ? 1 : -1));
    return true;
}

void PageView::onReleased(float speed) {
    const float width = getContentSize().width;
    if (std::abs(speed) < PAGE_FLICK_SPEED || width <= 0) {
        scrollToPage(currentPage());
        return;
    }
    // Moving left is a negative speed. Released at 1.1 pages, a speed of -500 goes on to page 2
    // and one of 500 back to page 1.
    const float pagesPassed = -getOffset().x / width;
    scrollToPage(static_cast<int>(speed < 0 ? std::ceil(pagesPassed) : std::floor(pagesPassed)));
}

} // namespace engine
