#pragma once

#include "engine/ui/Layout.h"

namespace engine {

enum class Direction { Vertical, Horizontal };

/// A window onto a larger container, which is dragged along one axis and glides on when let go. Children
/// are added to the container. A touch on one of them becomes the view's once it is a drag.
class ScrollView : public Layout {
public:
    explicit ScrollView(Size size = {}, Direction axis = Direction::Vertical);

    Direction getDirection() const { return direction; }
    void setDirection(Direction axis) { direction = axis; }
    Node& container() const { return *inner; }
    /// The container is never smaller than the view. The view keeps its distance from the top left.
    void setInnerSize(Size size);

    /// The container's position: zero shows its bottom left, and scrolling up or right makes it negative.
    Vec2 getOffset() const { return inner->getPosition(); }
    /// Jumps there, as far as the container reaches.
    void setOffset(Vec2 offset);
    void scrollTo(Vec2 offset, float seconds);
    /// The part of the container that is in view.
    Rect visibleArea() const { return {-getOffset(), getContentSize()}; }
    /// Called whenever the offset has changed.
    void setScrollListener(std::function<void()> callback) { scrollListener = std::move(callback); }

    void setContentSize(Size size) override;
    void removeAllChildren() override { inner->removeAllChildren(); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool takesOverDrag(const Touch& touch) const override;
    bool onWheel(float notches) override;

protected:
    Node& childHolder() override { return *inner; }
    virtual void onScrolled() {}
    /// The finger was lifted while the container moved at `speed` points a second along the axis.
    virtual void onReleased(float speed);
    float along(Vec2 vector) const { return direction == Direction::Vertical ? vector.y : vector.x; }
    Vec2 onAxis(float amount) const {
        return direction == Direction::Vertical ? Vec2{0, amount} : Vec2{amount, 0};
    }

private:
    void moveContainer(Vec2 offset);
    void stopMoving();
    void measureDrag(float dt);
    void glide(float dt);

    Ref<Node> inner;
    Direction direction;
    std::function<void()> scrollListener;
    Vec2 lastTouch;
    float draggedThisFrame = 0;
    float velocity = 0;
};

/// A scroll view that lines its items up from the top or the left, each centred across the axis.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    void setSpacing(float points) { spacing = points; }
    void addItem(const Ref<Widget>& item);
    int itemCount() const { return static_cast<int>(container().getChildren().size()); }
    /// Null when there is no such item.
    Widget* getItem(int index) const;

private:
    void arrangeItems();

    float spacing = 0;
};

/// A horizontal list of pages the size of the view, which comes to rest on a whole page.
class PageView : public ListView {
public:
    explicit PageView(Size size = {}) : ListView(size, Direction::Horizontal) {}

    int currentPage() const;
    void scrollToPage(int page);
    bool onWheel(float notches) override;

protected:
    void onReleased(float speed) override;
};

} // namespace engine
