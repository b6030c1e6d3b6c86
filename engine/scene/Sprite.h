#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. It takes the size of whatever picture it shows.
class Sprite : public Node {
public:
    Sprite();
    /// `picture` is a file path or the name of a frame in a loaded sheet; see `loadPicture`.
    explicit Sprite(std::string_view picture);

    void setPicture(std::string_view picture);
    void setFrame(Ref<SpriteFrame> shown);
    SpriteFrame* getFrame() const { return frame; }

    bool isFlippedX() const { return flippedX; }
    void setFlippedX(bool mirrored) { flippedX = mirrored; }

protected:
    void draw(Renderer& renderer, const Transform& transform, const Paint& paint) override;

private:
    Ref<SpriteFrame> frame;
    bool flippedX = false;
};

} // namespace engine
