#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A picture as a part of a texture.
class SpriteFrame : public RefCounted {
public:
    /// The whole texture, at one point a pixel.
    explicit SpriteFrame(Ref<Texture> whole);
    SpriteFrame(Ref<Texture> sheet, Rect pixelRect, Rect placement, Size fullSize);

    const Ref<Texture> texture;
    /// Where the picture lies in the texture, in pixels from its top left.
    const Rect source;
    /// Where those pixels lie in the picture, in points from its bottom left; the rest was trimmed away.
    const Rect area;
    const Size size;
};

/// The frames of the loaded sheets, by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// Loads a sheet's property list, unless it is loaded already.
    void addSheet(std::string_view path);
    /// `TextureCache::prepareSoon` for the picture of a loaded sheet.
    void prepareSoon(std::string_view path) const;
    /// Forgets a sheet's frames. Nodes that show one keep it.
    void removeSheet(std::string_view path);
    /// Null when no loaded sheet has the frame.
    SpriteFrame* find(std::string_view name) const;

private:
    std::map<std::string, Ref<SpriteFrame>, std::less<>> frames;
    std::map<std::string, std::vector<std::string>, std::less<>> sheets;
};

/// The frame of that name in a loaded sheet, or else the whole of the cached texture or asset file of that
/// name. Null, and reported as missing, when there is neither; an empty name is no picture.
Ref<SpriteFrame> loadPicture(std::string_view name);

} // namespace engine
