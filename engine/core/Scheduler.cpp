/*
 * Runs callbacks after a delay or at intervals, driven by one frame counter that all schedulers
 * share. Adding stamps a timer with the current frame, and update passes over it until beginFrame
 * has moved the counter on. Cancelling only marks a timer as ended; it is freed when update or
 * dropEnded sweeps the list.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

/// Thirty steps of 1/30 s must count as a full second, whichever way the floats round.
constexpr float TOLERANCE = 1e-4f;

std::uint64_t currentFrame = 0;

} // namespace

void Scheduler::every(TimerKey key, float interval, Callback callback) {
    add(key, interval, true, std::move(callback));
}

void Scheduler::once(TimerKey key, float delay, Callback callback) {
    add(key, delay, false, std::move(callback));
}

void Scheduler::after(float delay, std::function<void()> callback) {
    add({}, delay, false, [call = std::move(callback)](float) { call(); });
}

void Scheduler::add(TimerKey key, float interval, bool repeats, Callback callback) {
    // Timers with the default key skip this check, so any number of them can wait side by side.
    if (key != TimerKey{} && isPending(key))
        return;
    // Each timer has its own allocation, so the one being advanced stays put when its callback
    // makes the list grow.
    timers.push_back(
        std::make_unique<Timer>(Timer{key, std::move(callback), interval, repeats, currentFrame}));
}

void Scheduler::cancel(TimerKey key) {
    // Nothing is erased here, since a callback may cancel while update is walking the list.
    for (const auto& timer : timers)
        timer->ended |= timer->key == key;
}

void Scheduler::cancelAll() {
    for (const auto& timer : timers)
        timer->ended = true;
}

bool Scheduler::isPending(TimerKey key) const {
    return std::ranges::any_of(timers, [&](const auto& timer) { return !timer->ended && timer->key == key; });
}

void Scheduler::beginFrame() {
    ++currentFrame;
}

std::uint64_t Scheduler::frameNumber() {
    return currentFrame;
}

void Scheduler::update(float dt) {
    // By index, since a callback may add timers.
    for (std::size_t i = 0; i < timers.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (timers[i]->addedInFrame != currentFrame)
            advance(*timers[i], dt);
    }
    dropEnded();
}

void Scheduler::dropEnded() {
    std::erase_if(timers, [](const auto& timer) { return timer->ended; });
}

void Scheduler::advance(Timer& timer, float dt) {
    timer.elapsed += dt;
    // With an interval of 0.5, a step of 1.2 fires twice and leaves 0.2 for later. A callback that
    // cancels its own timer stops the loop.
    while (!timer.ended && timer.elapsed + TOLERANCE >= timer.interval) {
        // Set before the call, so that the callback of a one-shot timer can add the same key
        // again.
        timer.ended = !timer.repeats;
        // Subtracting an interval of 0 would never end the loop.
        if (timer.interval <= 0) {
            timer.callback(dt);
            return;
        }
        timer.elapsed -= timer.interval;
        timer.callback(timer.interval);
    }
}

} // namespace engine
