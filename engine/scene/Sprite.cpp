/*
 * Keeps one picture frame and draws it into the node's content rectangle, which takes the frame's
 * size whenever a frame is set.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint(ANCHOR_CENTER);
}

Sprite::Sprite(std::string_view picture) : Sprite() {
    setPicture(picture);
}

void Sprite::setPicture(std::string_view picture) {
    setFrame(loadPicture(picture));
}

void Sprite::setFrame(Ref<SpriteFrame> shown) {
    frame = std::move(shown);
    // A null frame leaves the old content size in place, and draw then shows nothing.
    if (frame)
        Node::setContentSize(frame->size);
}

void Sprite::draw(Renderer& renderer, const Transform& transform, const Paint& paint) {
    if (!frame)
        return;
    const Rect area{{}, getContentSize()};
    renderer.drawFrame(*frame, flippedX ? area.mirrored() : area, transform, paint);
}

} // namespace engine
