#include "engine/action/Action.h"

#include <algorithm>

namespace engine {

void IntervalAction::start(Node& target) {
    elapsed = 0;
    onStart(target);
}

std::optional<float> IntervalAction::step(Run& run, float dt) {
    // Thirty steps of 1/30 s must count as a full second, whichever way the floats round.
    constexpr float TOLERANCE = 1e-4f;
    elapsed += dt;
    if (elapsed + TOLERANCE < duration) {
        const float progress = elapsed / duration;
        update(run.target, easing ? easing(progress) : progress);
        return std::nullopt;
    }
    update(run.target, 1);
    onFinish(run.target);
    return std::max(0.0f, elapsed - std::max(0.0f, duration));
}

} // namespace engine
