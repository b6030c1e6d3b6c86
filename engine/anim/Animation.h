#pragma once

#include "engine/action/Actions.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// A run of frames shown at an even pace. Any number of sprites may play one.
class Animation : public RefCounted {
public:
    Animation(std::vector<Ref<SpriteFrame>> pictures, float secondsPerFrame)
        : frames(std::move(pictures)), frameDelay(secondsPerFrame) {}

    float duration() const { return static_cast<float>(frames.size()) * frameDelay; }

    const std::vector<Ref<SpriteFrame>> frames;
    const float frameDelay;
};

/// Plays an animation once on a `Sprite`, and leaves the last frame standing.
Tween animate(Ref<Animation> animation);

} // namespace engine
