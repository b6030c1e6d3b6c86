#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Names a timer by the member function it calls. The default key names none.
struct TimerKey {
    TimerKey() = default;
    template <class Class, class Signature>
    TimerKey(Signature Class::*method) {
        static_assert(sizeof(method) == sizeof(words));
        std::memcpy(words.data(), &method, sizeof(method));
    }

    bool operator==(const TimerKey&) const = default;

    std::array<std::uintptr_t, 2> words{};
};

/// A set of timers. Every node has one, which runs while the node is on stage, and the director has one
/// for work that belongs to no node.
///
/// A timer starts counting with the next update, so a delay of 0 is the next frame. Adding a timer whose
/// key is pending neither doubles it nor restarts it. A repeating timer fires once for every interval that
/// has passed, several times in one update if need be; with an interval of 0, once an update.
class Scheduler {
public:
    /// Receives the seconds that this call stands for: the interval, or the frame's step if that is 0.
    using Callback = std::function<void(float)>;

    void every(TimerKey key, float interval, Callback callback);
    void once(TimerKey key, float delay, Callback callback);
    /// A one-shot timer without a key.
    void after(float delay, std::function<void()> callback);

    void cancel(TimerKey key);
    void cancelAll();
    bool isPending(TimerKey key) const;
    bool isEmpty() const { return timers.empty(); }

    /// Marks the start of a frame: timers added from now on sit it out, whichever scheduler holds them.
    static void beginFrame();
    static std::uint64_t frameNumber();
    void update(float dt);
    /// Frees the timers that are over, and what their callbacks hold. Not for use by a callback.
    void dropEnded();

private:
    struct Timer {
        TimerKey key;
        Callback callback;
        float interval = 0;
        bool repeats = false;
        std::uint64_t addedInFrame = 0;
        float elapsed = 0;
        bool ended = false;
    };

    void add(TimerKey key, float interval, bool repeats, Callback callback);
    static void advance(Timer& timer, float dt);

    std::vector<std::unique_ptr<Timer>> timers;
};

} // namespace engine
