#pragma once

#include "engine/core/Ref.h"
#include "engine/render/TexturePages.h"

#include <map>

namespace engine {

/// A picture for the GPU. One that comes from a file is decoded and uploaded only when it is first drawn,
/// so loading ahead is cheap and a run that draws nothing needs no GL at all.
class Texture : public RefCounted {
public:
    Texture(std::string assetPath, Size pixelSize);
    explicit Texture(Image pixels);
    ~Texture() override;

    Size getSize() const { return size; }

private:
    friend class Renderer;
    friend class TextureCache;

    /// Uploads what is not on the GPU yet.
    void prepare();
    void upload(const Image& pixels);
    void unload();

    std::string path;
    Size size;
    Image image;
    GpuPlace place;
    /// Set while the place is on a shared page, to the pages' generation.
    std::optional<int> sharedIn;
    bool stale = true;
    bool drawnLately = false;
    bool opaque = false;
    /// The pixels outside this rectangle are transparent, and need not be drawn.
    Rect inked;
};

/// Textures by file path, or by a key of the caller's choice.
class TextureCache {
public:
    static TextureCache& instance();

    /// The texture of a PNG asset; null, and reported as missing, when it cannot be read.
    Texture* load(std::string_view path);
    /// Decodes a picture's bytes and keeps it under `key`; null when they do not decode.
    Texture* add(std::string_view key, std::string_view encodedBytes);
    Texture* find(std::string_view key) const;
    void remove(std::string_view key);

    /// Has a large texture uploaded in one of the next frames, so that its first use causes no stall.
    void prepareSoon(Texture& texture) { toPrepare.emplace_back(&texture); }
    /// Uploads one of those.
    void prepareNext();

    /// Drops every texture that only the cache holds.
    void purgeUnused();
    /// Empties the shared pages, and frees the GPU's copy of every file not drawn since the last call.
    void unloadIdle();

private:
    std::map<std::string, Ref<Texture>, std::less<>> textures;
    std::vector<Weak<Texture>> toPrepare;
};

} // namespace engine
