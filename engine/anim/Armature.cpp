/*
 * Plays keyframed movements on a tree of parts. The play methods choose a movement and schedule
 * `advance`, which moves the clock on and reports the end; `draw` reads the clock and works out
 * the pose from the shared, constant data. Before the first movement the rest pose is drawn.
 * Without data, playing and drawing do nothing, and `advance` is never scheduled, which is why it
 * can use `data` unchecked.
 */
#include "engine/anim/Armature.h"

#include "engine/anim/ArmatureData.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace engine {

Armature::Armature(std::string_view armatureName) : data(ArmatureData::named(armatureName)) {
    setAnchorPoint(ANCHOR_CENTER);
    if (!data)
        reportMissing(armatureName, "no armature of that name was added");
}

Armature::~Armature() = default;

void Armature::play(std::string_view movementName, std::optional<bool> loop) {
    if (!data)
        return;
    const auto found = std::ranges::find(data->movements, movementName, &ArmatureData::Movement::name);
    if (found == data->movements.end())
        reportMissing(format("%s > %s", data->name, movementName), "no such movement");
    else
        playWithIndex(static_cast<int>(found - data->movements.begin()), loop);
}

void Armature::playWithIndex(int index, std::optional<bool> loop) {
    if (!data)
        return;
    if (index < 0 || index >= std::ssize(data->movements)) {
        // A bad index changes nothing: a movement already under way plays on.
        reportMissing(format("%s > %d", data->name, index), "no such movement");
        return;
    }
    movement = index;
    // Also starts the movement over if it is the one already playing.
    time = 0;
    looping = loop.value_or(data->movements[index].loops);
    playing = true;
    schedule(&Armature::advance);
}

void Armature::setMovementCallback(std::function<void(const std::string&)> callback) {
    onComplete = std::move(callback);
}

void Armature::onEnter() {
    if (playing)
        schedule(&Armature::advance);
}

void Armature::advance(float dt) {
    const ArmatureData::Movement& current = data->movements[movement];
    time += dt;
    if (time < current.duration)
        return;
    // A movement of no length ends at once even if it should loop, since fmod by 0 gives no
    // number.
    playing = looping && current.duration > 0;
    // Looping keeps the surplus, so the pace stays even: with a duration of 1.2, time 1.25 becomes
    // 0.05. Otherwise the clock stays at the end and the last pose stands.
    time = playing ? std::fmod(time, current.duration) : current.duration;
    // Comes before the callback, so that a movement started from there keeps its schedule.
    if (!playing)
        unschedule(&Armature::advance);
    // A copy, since the callback may replace itself.
    if (const auto callback = onComplete)
        callback(current.name);
}

// The pose is worked out only here, so an armature that nobody sees costs next to nothing.
void Armature::draw(Renderer& renderer, const Transform& transform, const Paint& paint) {
    if (!data)
        return;
    struct Joint {
        Transform transform;
        float alpha;
    };
    // Shared by all armatures to reuse the memory; it holds nothing of value between calls, but
    // draw must not run inside another draw.
    static std::vector<Joint> joints;
    joints.clear();

    const ArmatureData::Movement& current = movement < 0 ? data->rest : data->movements[movement];
    for (std::size_t i = 0; i < data->parts.size(); ++i) {
        const ArmatureData::Part& part = data->parts[i];
        const ArmatureData::Track& track = current.tracks[i];
        // A copy, as emplace_back below may move the joints. A parent comes before its children in
        // `parts`, so its joint is already there.
        const Joint base = part.parent < 0 ? Joint{transform, paint.alpha} : joints[part.parent];
        const Transform pose = Transform::of(track.position.blendedAt(time), track.scale.blendedAt(time),
                                             track.rotation.blendedAt(time));
        // Stored even for a part that shows nothing, because children find their parent's joint by
        // its part index.
        const Joint& joint = joints.emplace_back(
            Joint{base.transform * pose, base.alpha * track.opacity.blendedAt(time) / OPAQUE});

        const SpriteFrame* frame = track.image.heldAt(time);
        if (!frame || joint.alpha <= 0)
            continue;
        // Puts the anchor at the joint's origin: a 100 by 40 frame with anchor (0.5, 0.5) has its
        // corner at (-50, -20).
        const Vec2 corner{-part.anchor.x * frame->size.width, -part.anchor.y * frame->size.height};
        renderer.drawFrame(
            *frame, {corner, frame->size}, joint.transform,
            {track.color.blendedAt(time) * paint.color, joint.alpha, part.additive || paint.additive});
    }
}

} // namespace engine
