#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Follows one finger: finds the node that claims it and tells that node the rest. Roots are given topmost
/// first.
class TouchDispatcher {
public:
    /// The nodes that a touch at `point` is offered to, in that order.
    static std::vector<Ref<Node>> takersAt(const std::vector<Node*>& roots, Vec2 point);

    void begin(const std::vector<Node*>& roots, Vec2 point);
    void move(Vec2 point);
    void end(Vec2 point);
    void cancel();

private:
    Touch touchFor(const Node& node) const;
    /// The node that holds the touch, if it is still on stage.
    Ref<Node> activeOwner() const;

    Weak<Node> owner;
    Vec2 start;
    Vec2 current;
};

} // namespace engine
