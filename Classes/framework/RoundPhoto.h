#pragma once

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"

/// Someone's photo as a disc 128 wide around the node's position. Until a photo that decodes has arrived, it
/// shows the default profile.
class RoundPhoto : public engine::ClippingNode {
public:
    /// `id` is a social id, or the path of a built-in friend's picture that is in the texture cache.
    explicit RoundPhoto(std::string id);

    /// Looks for the photo again.
    void refresh();

protected:
    void drawSubtree(engine::Renderer& renderer, const engine::Transform& transform, float alpha) override;

private:
    const std::string ownerId;
    engine::Sprite* const picture;
    bool isCut = false;
};
