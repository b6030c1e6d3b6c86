/*
 * Turns the progress of an interval action into the index of a frame and shows that frame on the
 * target. A target that is not a Sprite, or an animation without frames, leaves the action running
 * without effect.
 */
#include "engine/anim/Animation.h"

#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

class Animate final : public IntervalAction {
public:
    explicit Animate(Ref<Animation> played)
        : IntervalAction(played ? played->duration() : 0), animation(std::move(played)) {}

private:
    void onStart(Node& target) override { sprite = dynamic_cast<Sprite*>(&target); }

    void update(Node&, float progress) override {
        if (!sprite || !animation || animation->frames.empty())
            return;
        const auto count = static_cast<int>(animation->frames.size());
        const auto index = static_cast<int>(progress * static_cast<float>(count));
        // With 4 frames, progress 0.5 gives index 2, while progress 1 gives 4 and is held at 3.
        // The clamp also catches easings that leave the range from 0 to 1.
        const Ref<SpriteFrame>& frame = animation->frames[std::clamp(index, 0, count - 1)];
        if (sprite->getFrame() != frame)
            sprite->setFrame(frame);
    }

    Ref<Animation> animation;
    Sprite* sprite = nullptr;
};

} // namespace

Tween animate(Ref<Animation> animation) {
    return make<Animate>(std::move(animation));
}

} // namespace engine
