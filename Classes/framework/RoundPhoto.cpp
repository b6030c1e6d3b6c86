/*
 * Shows a photo from the texture cache or from bytes the host has sent, and the default profile
 * until then. Each refresh looks again, and the first photo that came as bytes also switches on
 * the round stencil. Drawing then goes through the clipping node instead of the plain one.
 */
#include "framework/RoundPhoto.h"

#include "engine/render/Renderer.h"
#include "state/LCommon.h"

using namespace engine;

namespace {

constexpr Size PHOTO_SIZE{128, 128};
constexpr float STENCIL_THRESHOLD = 0.05f;

/// The bytes that the host has sent; null when there are none.
const PictureBytes* receivedPicture(const std::string& id) {
    for (const auto* pictures : {&gameState().friendPictures, &gameState().fbPictures}) {
        // An empty entry counts as none, so the search goes on to the second table.
        if (const auto found = pictures->find(id); found != pictures->end() && !found->second.empty())
            return &found->second;
    }
    return nullptr;
}

} // namespace

RoundPhoto::RoundPhoto(std::string id) : ownerId(std::move(id)), picture(addChild(make<Sprite>())) {
    setAlphaThreshold(STENCIL_THRESHOLD);
    refresh();
}

void RoundPhoto::refresh() {
    const PictureBytes* bytes = receivedPicture(ownerId);
    // The texture is cached under the owner's id, so later refreshes need not decode the bytes
    // again.
    Texture* photo = TextureCache::instance().find(ownerId);
    if (!photo && bytes)
        photo = TextureCache::instance().add(ownerId, std::string(bytes->begin(), bytes->end()));

    picture->setFrame(photo ? make<SpriteFrame>(photo) : loadPicture("Image/friends/def_profile.png"));
    picture->setContentSize(PHOTO_SIZE);
    // The game's own pictures are round already, which spares them the stencil's draw calls.
    if (photo && bytes && !std::exchange(isCut, true))
        setStencil(make<Sprite>("Image/level/r128.png"));
}

void RoundPhoto::drawSubtree(Renderer& renderer, const Transform& transform, float alpha) {
    if (!isCut)
        Node::drawSubtree(renderer, transform, alpha); // NOLINT(bugprone-parent-virtual-call)
    else if (renderer.isInView(transform, {-PHOTO_SIZE.center(), PHOTO_SIZE}))
        ClippingNode::drawSubtree(renderer, transform, alpha);
}
