/*
 * Keeps the scene tree in order, runs each node's actions and timers, and draws the subtree.
 * Children stay sorted by z, which adding, changing z and drawing all rely on. A parent owns its
 * children, while the pointer back is plain and has to be cleared when they part. Ended actions
 * are only marked at first and are erased after the frame's steps, so callbacks may stop or add
 * actions freely.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

#include <algorithm>

namespace engine {
namespace {

int nodeCount = 0;

} // namespace

Node::Node() {
    ++nodeCount;
}

Node::~Node() {
    --nodeCount;
    // A child may outlive its parent if someone else holds it, and must not point to freed memory.
    for (const Ref<Node>& child : children)
        child->parent = nullptr;
}

int Node::liveCount() {
    return nodeCount;
}

void Node::setOpacity(int value) {
    opacity = std::clamp(value, 0, OPAQUE);
}

Transform Node::toParent() const {
    Transform transform = Transform::of(position, scale, rotation);
    // Finds where the bottom-left corner lands once the anchor sits on the position. A 100x40 node
    // with anchor (0.5, 0.5) at (200, 100), unscaled and unrotated, gets its origin at (150, 80).
    const Vec2 origin = transform.apply({-anchor.x * contentSize.width, -anchor.y * contentSize.height});
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toWorld() const {
    return parent ? parent->toWorld() * toParent() : toParent();
}

void Node::setZOrder(int z) {
    if (std::exchange(zOrder, z) == z || !parent)
        return;
    // The list may hold the last reference, so this one keeps the node alive between erasing and
    // inserting. It ends up after its siblings of equal z.
    Ref<Node> self = this;
    std::erase(parent->children, self);
    parent->insertInOrder(std::move(self));
}

void Node::insertInOrder(Ref<Node> child) {
    // The first place after all equal z: a new 0 among -1, 0, 0, 2 goes in at index 3.
    const auto place = std::ranges::upper_bound(children, child->zOrder, {},
                                                [](const Ref<Node>& node) { return node->zOrder; });
    children.insert(place, std::move(child));
}

void Node::attach(Node* child) {
    if (!child)
        return;
    child->removeFromParent();
    child->parent = this;
    // The child is linked both ways before it enters, so code run on entering finds it in the
    // tree.
    insertInOrder(child);
    if (onStage)
        Stage::enter(*child);
    if (settled)
        Stage::settle(*child);
}

void Node::adoptAt(Node* child, int z) {
    // Set before adopting, so that the child is inserted at its final place.
    if (child)
        child->setZOrder(z);
    adopt(child);
}

void Node::removeFromParent() {
    if (!parent)
        return;
    const Ref<Node> self = this;
    Stage::keepForThisFrame(self);
    Stage::leave(*this);
    // Leaving the stage can run code that has already detached the node, so the parent is tested
    // again.
    if (parent)
        std::erase(std::exchange(parent, nullptr)->children, self);
}

void Node::removeAllChildren() {
    while (!children.empty())
        children.back()->removeFromParent();
}

Node* Node::childTagged(int wanted) const {
    const auto found = std::ranges::find(children, wanted, [](const Ref<Node>& node) { return node->tag; });
    return found == children.end() ? nullptr : found->get();
}

// Looks depth first in drawing order, so among equal names the earliest one wins.
Node* Node::findNamed(std::string_view wanted) {
    if (name == wanted)
        return this;
    for (const Ref<Node>& child : children) {
        if (Node* found = child->findNamed(wanted))
            return found;
    }
    return nullptr;
}

Node* Node::standInFor(std::string_view wanted, const Ref<Node>& standIn) const {
    std::string path(wanted);
    // Builds the path from the inside out, skipping unnamed nodes: "ok" sought in "panel" under
    // "menu" is reported as "menu > panel > ok".
    for (const Node* node = this; node; node = node->parent) {
        if (!node->name.empty())
            path.insert(0, node->name + " > ");
    }
    reportMissing(path, "no widget of that name and type");
    // For good, since the caller may keep the pointer.
    static auto& standIns = *new std::vector<Ref<Node>>;
    return standIns.emplace_back(standIn);
}

// Whatever adds a timer comes through here, so that the node is woken to run it.
Scheduler& Node::timers() {
    Stage::wake(*this);
    return scheduler;
}

void Node::runAction(ActionRef action, int actionTag) {
    actions.push_back(std::make_unique<RunningAction>(
        RunningAction{std::move(action), {*this}, actionTag, Scheduler::frameNumber()}));
    Stage::wake(*this);
}

void Node::stopActionByTag(int actionTag) {
    for (const auto& running : actions) {
        // Only marked, since the action may be stopping itself from within its own step.
        if (running->tag == actionTag)
            running->ended = running->run.stopped = true;
    }
}

void Node::stopAllActions() {
    for (const auto& running : actions)
        running->ended = running->run.stopped = true;
}

// Unlike a stop, this lets a sequence that removed its own node finish the instant steps that follow.
void Node::endActions() {
    for (const auto& running : actions)
        running->ended = true;
}

bool Node::hasActions() const {
    return std::ranges::any_of(actions, [](const auto& running) { return !running->ended; });
}

void Node::updateTimersAndActions(float dt) {
    // By index, since a callback may add actions.
    for (std::size_t i = 0; i < actions.size(); ++i) { // NOLINT(modernize-loop-convert)
        // The reference stays good when the list grows, because the list holds pointers and
        // nothing is erased until `dropEnded`.
        RunningAction& running = *actions[i];
        if (running.ended || running.addedInFrame == Scheduler::frameNumber())
            continue;
        if (!std::exchange(running.started, true))
            running.action->start(*this);
        if (running.action->step(running.run, dt))
            running.ended = true;
    }
    scheduler.update(dt);
    dropEnded();
}

void Node::dropEnded() {
    std::erase_if(actions, [](const auto& running) { return running->ended; });
    scheduler.dropEnded();
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld, float parentAlpha) {
    // An opacity of 0 skips the children too. Half opacity inside half opacity draws at a quarter.
    if (visible && opacity > 0)
        drawSubtree(renderer, parentToWorld * toParent(), parentAlpha * static_cast<float>(opacity) / OPAQUE);
}

void Node::drawSubtree(Renderer& renderer, const Transform& transform, float alpha) {
    // With z of -2, -1, 0 and 3, `below` becomes 2: two children are drawn before the node and two
    // after.
    std::size_t below = 0;
    while (below < children.size() && children[below]->zOrder < 0)
        ++below;
    drawChildren(renderer, transform, alpha, 0, below);
    draw(renderer, transform, {color, alpha, additive});
    drawChildren(renderer, transform, alpha, below, children.size());
}

void Node::drawChildren(Renderer& renderer, const Transform& transform, float alpha, std::size_t first,
                        std::size_t last) {
    while (first < last) {
        // Each run of equal z forms its own group, so free order never mixes different z. If the
        // renderer declines to group, the children are simply drawn in order.
        const int z = children[first]->zOrder;
        const bool grouped = childrenUnordered && renderer.beginUnordered();
        for (; first < last && children[first]->zOrder == z; ++first) {
            if (grouped)
                renderer.nextSibling();
            children[first]->visit(renderer, transform, alpha);
        }
        if (grouped)
            renderer.endUnordered();
    }
}

} // namespace engine
