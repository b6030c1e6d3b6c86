/*
 * Combines actions into larger ones and wraps plain callbacks as actions that take no time. A step
 * returns nothing while the action goes on, and otherwise the time it did not need, which Sequence
 * and Repeat hand to what comes next. Thus, in a sequence of 0.1 s and 0.5 s, a frame of 0.25 s
 * ends the first step and gives 0.15 s to the second. Sequence, Spawn and Repeat keep their
 * progress in themselves, so one object must not run in two places at once.
 */
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> deed) : perform(std::move(deed)) {}

    void start(Node&) override {}
    std::optional<float> step(Run& run, float dt) override {
        perform(run.target);
        // Hands back the whole of `dt`, so the next step of a sequence starts in the same frame.
        return dt;
    }

private:
    std::function<void(Node&)> perform;
};

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionRef> actions) : steps(std::move(actions)) {}

    void start(Node& target) override { startStep(0, target); }

    std::optional<float> step(Run& run, float dt) override {
        while (current < steps.size()) {
            const std::optional<float> left = steps[current]->step(run, dt);
            // A callback may have stopped the run during this very step, so the check comes before
            // the next step is started.
            if (!left || run.stopped)
                return std::nullopt;
            dt = *left;
            startStep(current + 1, run.target);
        }
        return dt;
    }

private:
    void startStep(std::size_t index, Node& target) {
        // An index equal to the size marks the end. An empty sequence is there from the start and
        // returns all of `dt`.
        current = index;
        if (current < steps.size())
            steps[current]->start(target);
    }

    std::vector<ActionRef> steps;
    std::size_t current = 0;
};

class Spawn final : public Action {
public:
    explicit Spawn(std::vector<ActionRef> actions) : parts(std::move(actions)) {}

    void start(Node& target) override {
        // A copy, because step() strikes out finished parts while `parts` must stay whole for
        // another start.
        unfinished = parts;
        for (const ActionRef& part : parts)
            part->start(target);
    }

    std::optional<float> step(Run& run, float dt) override {
        // The part that ends last leaves the least time: leftovers of 0.3 and 0.1 give 0.1. Parts
        // that ended in earlier frames have no say.
        float least = dt;
        for (ActionRef& part : unfinished) {
            if (const std::optional<float> left = run.stopped ? std::nullopt : part->step(run, dt)) {
                least = std::min(least, *left);
                // Only marked here and erased after the loop, since erasing now would upset the
                // iteration.
                part = nullptr;
            }
        }
        std::erase_if(unfinished, [](const ActionRef& part) { return !part; });
        return unfinished.empty() ? std::optional(least) : std::nullopt;
    }

private:
    std::vector<ActionRef> parts;
    std::vector<ActionRef> unfinished;
};

class Repeat final : public Action {
public:
    /// Without `count`, for ever.
    Repeat(ActionRef action, std::optional<int> count) : body(std::move(action)), times(count) {}

    void start(Node& target) override {
        done = 0;
        body->start(target);
    }

    // Fits as many rounds into `dt` as it holds: a body of 0.1 s gets two full rounds and half a
    // third out of 0.25 s. A counted repeat of an instant action runs all its rounds in one step.
    // An endless one also pauses once its target has left the stage.
    std::optional<float> step(Run& run, float dt) override {
        while (!times || done < *times) {
            const std::optional<float> left = body->step(run, dt);
            if (!left || run.stopped)
                return std::nullopt;
            body->start(run.target);
            // An endless round that took no time would never let the frame end.
            if (!times && (*left >= dt || !run.target.isOnStage()))
                return std::nullopt;
            // Endless rounds are not counted, so `done` cannot overflow.
            done += times ? 1 : 0;
            dt = *left;
        }
        return dt;
    }

private:
    ActionRef body;
    std::optional<int> times;
    int done = 0;
};

} // namespace

ActionRef call(std::function<void()> callback) {
    return make<Instant>([function = std::move(callback)](Node&) { function(); });
}

ActionRef show() {
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

ActionRef hide() {
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

ActionRef removeSelf() {
    return make<Instant>(&Node::removeFromParent);
}

ActionRef sequence(std::vector<ActionRef> steps) {
    return make<Sequence>(std::move(steps));
}

ActionRef spawn(std::vector<ActionRef> parts) {
    return make<Spawn>(std::move(parts));
}

ActionRef repeat(ActionRef action, int times) {
    return make<Repeat>(std::move(action), times);
}

ActionRef forever(ActionRef action) {
    return make<Repeat>(std::move(action), std::nullopt);
}

} // namespace engine
