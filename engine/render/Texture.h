#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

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

    /// Copies `patch` into a texture that was made from pixels.
    void paste(const Image& patch, int x, int y);

    /// Bytes of texture memory that all textures hold now.
    static std::size_t bytesInUse();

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
    unsigned name = 0;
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

    /// Drops every texture that only the cache holds.
    void purgeUnused();
    /// Frees the GPU's copy of every file that was not drawn since the last call.
    void unloadIdle();

private:
    std::map<std::string, Ref<Texture>, std::less<>> textures;
};

} // namespace engine
