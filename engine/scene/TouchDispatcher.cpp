/*
 * Routes one finger's touch through the node tree. A new touch is offered to the nodes under it
 * until one accepts, and that owner then hears of the moves and the end, unless an ancestor takes
 * over the drag. The owner is held weakly and must still be on stage to be told anything.
 */
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

/// Collects in the reverse of drawing order.
void collectTakers(Node& node, Vec2 inParent, std::vector<Ref<Node>>& takers) {
    if (!node.isVisible() || (!node.isTouchEnabled() && node.getChildren().empty()))
        return;
    const Vec2 local = node.toParent().inverse().apply(inParent);
    const auto& children = node.getChildren();
    // Starting at the end skips both loops below, so no child is collected where children are not
    // shown.
    auto child = node.showsChildrenAt(local) ? children.rbegin() : children.rend();
    // Children of z order 0 or more come before the node and negative ones after it: orders -1, 0,
    // 2 give 2, 0, the node, -1.
    for (; child != children.rend() && (*child)->getZOrder() >= 0; ++child)
        collectTakers(**child, local, takers);
    if (node.isTouchEnabled() && node.containsTouch(local))
        takers.emplace_back(&node);
    for (; child != children.rend(); ++child)
        collectTakers(**child, local, takers);
}

} // namespace

std::vector<Ref<Node>> TouchDispatcher::takersAt(const std::vector<Node*>& roots, Vec2 point) {
    std::vector<Ref<Node>> takers;
    for (Node* root : roots)
        collectTakers(*root, point, takers);
    // Lower values come first, and a stable sort keeps the topmost first among equals.
    std::ranges::stable_sort(takers, {}, [](const Ref<Node>& node) { return node->getTouchPriority(); });
    return takers;
}

void TouchDispatcher::begin(const std::vector<Node*>& roots, Vec2 point) {
    cancel();
    start = current = point;
    for (const Ref<Node>& taker : takersAt(roots, point)) {
        // The handler of an earlier taker may have removed this one from the stage.
        if (taker->isOnStage() && taker->onTouchBegan(touchFor(*taker))) {
            owner = taker;
            return;
        }
    }
}

void TouchDispatcher::move(Vec2 point) {
    current = point;
    const Ref<Node> holder = activeOwner();
    if (!holder)
        return;
    for (Ref<Node> above = holder->getParent(); above; above = above->getParent()) {
        if (above->takesOverDrag(touchFor(*above))) {
            // This clears the owner, so it has to come before the new one is set.
            cancel();
            owner = above;
            above->onTouchBegan(touchFor(*above));
            return;
        }
    }
    holder->onTouchMoved(touchFor(*holder));
}

void TouchDispatcher::end(Vec2 point) {
    current = point;
    const Ref<Node> holder = activeOwner();
    // Cleared before the callbacks, so a handler that starts a new touch does not have its owner
    // wiped afterwards.
    owner = nullptr;
    if (!holder)
        return;
    // A node that stopped taking touches midway gets a cancel in place of an end.
    if (holder->isTouchEnabled())
        holder->onTouchEnded(touchFor(*holder));
    else
        holder->onTouchCancelled(touchFor(*holder));
}

void TouchDispatcher::cancel() {
    const Ref<Node> holder = activeOwner();
    owner = nullptr;
    if (holder)
        holder->onTouchCancelled(touchFor(*holder));
}

Touch TouchDispatcher::touchFor(const Node& node) const {
    return {node.convertToNodeSpace(current), current, start};
}

Ref<Node> TouchDispatcher::activeOwner() const {
    return owner && owner->isOnStage() ? owner.get() : nullptr;
}

} // namespace engine
