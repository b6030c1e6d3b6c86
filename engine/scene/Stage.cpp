#include "engine/scene/Stage.h"

namespace engine {
namespace {

// Never destroyed, like the director: nodes must not die after the statics they use.
std::vector<Ref<Node>>& awakeNodes = *new std::vector<Ref<Node>>;
std::vector<Ref<Node>>& removedNodes = *new std::vector<Ref<Node>>;

/// Visits the children that a node has now, passing over those that the visits remove.
template <class Visit>
void forEachChild(Node& node, Visit visit) {
    const std::vector<Ref<Node>> children = node.getChildren();
    for (const Ref<Node>& child : children) {
        if (child->getParent() == &node)
            visit(*child);
    }
}

} // namespace

void Stage::enter(Node& root) {
    if (root.onStage)
        return;
    root.onStage = true;
    if (root.hasActions() || !root.scheduler.isEmpty())
        wake(root);
    forEachChild(root, enter);
    root.onEnter();
}

void Stage::settle(Node& root) {
    if (!root.onStage || root.settled)
        return;
    root.settled = true;
    forEachChild(root, settle);
    root.onEnterTransitionDidFinish();
}

void Stage::leave(Node& root) {
    if (!root.onStage)
        return;
    root.onStage = false;
    root.settled = false;
    root.onExit();
    forEachChild(root, leave);
    root.unscheduleAll();
    root.endActions();
}

void Stage::wake(Node& node) {
    if (node.onStage && !std::exchange(node.awake, true))
        awakeNodes.emplace_back(&node);
}

void Stage::update(float dt) {
    // By index, since an update may wake more nodes.
    for (std::size_t i = 0; i < awakeNodes.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (Node& node = *awakeNodes[i]; node.onStage)
            node.updateTimersAndActions(dt);
    }
    std::erase_if(awakeNodes, [](const Ref<Node>& node) {
        node->awake = node->onStage && (!node->actions.empty() || !node->scheduler.isEmpty());
        if (!node->awake) {
            node->dropEnded();
            keepForThisFrame(node);
        }
        return !node->awake;
    });
}

void Stage::keepForThisFrame(Ref<Node> node) {
    removedNodes.push_back(std::move(node));
}

void Stage::endFrame() {
    // A destructor may remove more nodes.
    while (!removedNodes.empty())
        std::exchange(removedNodes, {}).clear();
}

} // namespace engine
