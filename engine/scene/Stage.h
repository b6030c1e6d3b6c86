#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The life of nodes on stage: it lets subtrees enter and leave, updates the nodes that have timers or
/// actions, and keeps removed nodes alive to the end of the frame. For the engine's own use.
class Stage {
public:
    static void enter(Node& root);
    /// Tells a subtree that the scene change which brought it is over.
    static void settle(Node& root);
    static void leave(Node& root);

    /// Includes a node in the updates, if it is on stage, until it has nothing left to do.
    static void wake(Node& node);
    static void update(float dt);

    static void keepForThisFrame(Ref<Node> node);
    static void endFrame();
};

} // namespace engine
