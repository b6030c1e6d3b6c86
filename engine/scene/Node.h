#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"

#include <string>
#include <string_view>

namespace engine {

class Renderer;
class Widget;
struct Paint;

struct Touch {
    /// Where the finger is, in the space of the node that is told.
    Vec2 location;
    /// Where it is, and where it came down, in design points of the screen.
    Vec2 world;
    Vec2 worldStart;
};

/// Every front taker is asked before any back one, whatever their order on screen.
enum class TouchPriority { Front, Back };

/// An element of the scene tree, which owns its children.
///
/// A position counts from the parent's bottom-left corner, y up, and places the node's anchor; rotations
/// are degrees clockwise. Children with z below 0 are drawn first, then the node, then the rest, equal z in
/// order of adding. Opacity multiplies down the tree; colour does not. Actions and timers wait until the
/// node is on stage and end when it leaves.
class Node : public RefCounted {
public:
    static constexpr int NO_TAG = -1;

    Node();
    ~Node() override;

    // Place and looks

    Vec2 getPosition() const { return position; }
    void setPosition(Vec2 point) { position = point; }
    void setPositionX(float x) { position.x = x; }
    void setPositionY(float y) { position.y = y; }
    Vec2 getAnchorPoint() const { return anchor; }
    void setAnchorPoint(Vec2 fraction) { anchor = fraction; }
    Size getContentSize() const { return contentSize; }
    virtual void setContentSize(Size size) { contentSize = size; }
    float getScale() const { return scale.x; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }
    void setScale(float both) { scale = {both, both}; }
    void setScale(float x, float y) { scale = {x, y}; }
    void setScaleX(float x) { scale.x = x; }
    void setScaleY(float y) { scale.y = y; }
    float getRotation() const { return rotation; }
    void setRotation(float degrees) { rotation = degrees; }
    bool isVisible() const { return visible; }
    void setVisible(bool shown) { visible = shown; }
    int getOpacity() const { return opacity; }
    void setOpacity(int value);
    Color getColor() const { return color; }
    void setColor(Color tint) { color = tint; }
    /// Adds the node's light to what lies below, for glows and sparks.
    void setAdditive(bool adds) { additive = adds; }

    Transform toParent() const;
    Transform toWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return toWorld().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return toWorld().inverse().apply(world); }
    /// In the parent's space.
    Rect getBoundingBox() const { return toParent().bounds({{}, contentSize}); }

    // The tree

    const std::string& getName() const { return name; }
    void setName(std::string_view text) { name = text; }
    int getTag() const { return tag; }
    void setTag(int number) { tag = number; }
    int getZOrder() const { return zOrder; }
    void setZOrder(int z);

    Node* getParent() const { return parent; }
    /// In drawing order. Copy it before adding or removing children in a loop.
    const std::vector<Ref<Node>>& getChildren() const { return children; }

    /// Adds a child, taking it from its old parent if it has one, and returns it. Without `z` it keeps its
    /// own.
    template <class T>
    T* addChild(T* child) {
        return adopt(child), child;
    }
    template <class T>
    T* addChild(T* child, int z) {
        return adoptAt(child, z), child;
    }
    template <class T>
    T* addChild(const Ref<T>& child) {
        return addChild(child.get());
    }
    template <class T>
    T* addChild(const Ref<T>& child, int z) {
        return addChild(child.get(), z);
    }
    /// A removed node lives to the end of the frame at least.
    void removeFromParent();
    virtual void removeAllChildren();

    /// Among the direct children; null when there is none of that type.
    template <class T = Node>
    T* getChildByTag(int wanted) const {
        return dynamic_cast<T*>(childTagged(wanted));
    }
    /// The first node of that name in the subtree, this one included; null when there is none of that type.
    template <class T = Widget>
    T* find(std::string_view wanted) {
        return dynamic_cast<T*>(findNamed(wanted));
    }
    /// `find` for a widget that has to be there. One that is not is reported as missing, and the caller gets
    /// a detached one in order to carry on.
    template <class T = Widget>
    T* seek(std::string_view wanted) {
        T* found = find<T>(wanted);
        return found ? found : static_cast<T*>(standInFor(wanted, make<T>()));
    }

    /// Lets children of equal z be drawn in any order, which saves draw calls where they hardly overlap.
    void setChildrenUnordered(bool anyOrder) { childrenUnordered = anyOrder; }

    // Time

    bool isOnStage() const { return onStage; }
    virtual void onEnter() {}
    /// After the scene change that brought the node is over, or at once when there is none.
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit() {}

    /// The action starts with the next frame. An action serves one node.
    void runAction(ActionRef action, int actionTag = NO_TAG);
    void stopActionByTag(int actionTag);
    void stopAllActions();
    bool hasActions() const;

    /// Calls a member function of this node, `void()` or `void(float dt)`, every `interval` seconds.
    template <class Class, class Signature>
    void schedule(Signature Class::*method, float interval = 0) {
        timers().every(method, interval, bind(method));
    }
    /// Calls it once. If the call is pending already, that one stands.
    template <class Class, class Signature>
    void scheduleOnce(Signature Class::*method, float delay = 0) {
        timers().once(method, delay, bind(method));
    }
    /// Calls a function once, provided the node is still on stage.
    void after(float delay, std::function<void()> callback) { timers().after(delay, std::move(callback)); }
    void unschedule(TimerKey method) { scheduler.cancel(method); }
    void unscheduleAll() { scheduler.cancelAll(); }
    bool isScheduled(TimerKey method) const { return scheduler.isPending(method); }

    // Touch

    bool isTouchEnabled() const { return touchEnabled; }
    void setTouchEnabled(bool enabled) { touchEnabled = enabled; }
    TouchPriority getTouchPriority() const { return touchPriority; }
    void setTouchPriority(TouchPriority priority) { touchPriority = priority; }

    /// Whether a touch at that point of the node's space is offered to it; a plain node is offered all.
    virtual bool containsTouch(Vec2) const { return true; }
    /// Whether a touch at that point of the node's space can reach its children.
    virtual bool showsChildrenAt(Vec2) const { return true; }
    /// True claims the touch: no other node sees it, and this one hears the rest of it.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    /// True takes a moving touch away from the descendant that claimed it.
    virtual bool takesOverDrag(const Touch&) const { return false; }
    /// The mouse wheel turned over this node or a descendant, positive away from the player; true if used.
    virtual bool onWheel(float) { return false; }

    /// Draws the subtree.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld, float parentAlpha);

    /// How many nodes exist.
    static int liveCount();

protected:
    /// Draws the node itself.
    virtual void draw(Renderer&, const Transform&, const Paint&) {}
    /// Draws the children below, the node, and the children above; clipping nodes wrap it.
    virtual void drawSubtree(Renderer& renderer, const Transform& transform, float alpha);
    /// The node that `addChild` really adds to.
    virtual Node& childHolder() { return *this; }
    /// Adds a part of the node itself, whatever `childHolder` says.
    void attach(Node* child);

private:
    friend class Stage;

    struct RunningAction {
        ActionRef action;
        Action::Run run;
        int tag = NO_TAG;
        std::uint64_t addedInFrame = 0;
        bool started = false;
        bool ended = false;
    };

    template <class Class>
    Scheduler::Callback bind(void (Class::*method)()) {
        return [self = static_cast<Class*>(this), method](float) { (self->*method)(); };
    }
    template <class Class>
    Scheduler::Callback bind(void (Class::*method)(float)) {
        return [self = static_cast<Class*>(this), method](float dt) { (self->*method)(dt); };
    }

    void adopt(Node* child) { childHolder().attach(child); }
    void adoptAt(Node* child, int z);
    void insertInOrder(Ref<Node> child);
    Node* childTagged(int wanted) const;
    Node* findNamed(std::string_view wanted);
    Node* standInFor(std::string_view wanted, const Ref<Node>& standIn) const;
    void drawChildren(Renderer& renderer, const Transform& transform, float alpha, std::size_t first,
                      std::size_t last);
    Scheduler& timers();
    void updateTimersAndActions(float dt);
    void endActions();
    void dropEnded();

    Vec2 position;
    Vec2 anchor;
    Vec2 scale{1, 1};
    Size contentSize;
    float rotation = 0;
    int opacity = OPAQUE;
    Color color = WHITE;
    bool visible = true;
    bool additive = false;

    std::string name;
    int tag = NO_TAG;
    int zOrder = 0;
    Node* parent = nullptr;
    std::vector<Ref<Node>> children;
    bool childrenUnordered = false;

    bool onStage = false;
    bool settled = false;
    bool awake = false;
    Scheduler scheduler;
    std::vector<std::unique_ptr<RunningAction>> actions;

    bool touchEnabled = false;
    TouchPriority touchPriority = TouchPriority::Front;
};

} // namespace engine
