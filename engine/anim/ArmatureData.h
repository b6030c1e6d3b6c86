#pragma once

#include "engine/action/Action.h"
#include "engine/render/SpriteFrame.h"

#include <algorithm>
#include <memory>

namespace engine {

/// The keys of one property of one part, in order of time.
template <class Value>
struct Channel {
    struct Key {
        float time;
        Value value;
        Easing easing;
    };

    /// The first key that lies after `time`.
    auto keyAfter(float time) const { return std::ranges::upper_bound(keys, time, {}, &Key::time); }

    /// The value of the last key that has been reached.
    const Value& heldAt(float time) const {
        const auto next = keyAfter(time);
        return (next == keys.begin() ? next : next - 1)->value;
    }

    Value blendedAt(float time) const {
        const auto next = keyAfter(time);
        if (next == keys.begin() || next == keys.end())
            return heldAt(time);
        const Key& last = *(next - 1);
        return mix(last.value, next->value, last.easing((time - last.time) / (next->time - last.time)));
    }

    /// Never empty: a property that does not move has its rest value as its one key.
    std::vector<Key> keys;
};

/// What an armature file holds; see Armature.h for the format.
struct ArmatureData {
    struct Part {
        int parent = -1;
        Vec2 anchor;
        bool additive = false;
    };
    struct Track {
        Channel<Vec2> position;
        Channel<Vec2> scale;
        Channel<float> rotation;
        Channel<float> opacity;
        Channel<Color> color;
        Channel<Ref<SpriteFrame>> image;
    };
    struct Movement {
        std::string name;
        float duration = 0;
        bool loops = false;
        /// One for each part.
        std::vector<Track> tracks;
    };

    /// The armature that an added file gives that name; null when there is none.
    static std::shared_ptr<const ArmatureData> named(std::string_view name);

    std::string name;
    std::vector<Part> parts;
    Movement rest;
    std::vector<Movement> movements;
};

} // namespace engine
