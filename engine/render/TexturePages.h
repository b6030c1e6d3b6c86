#pragma once

#include "engine/render/Image.h"

namespace engine {

/// Where a picture's pixels are on the GPU.
struct GpuPlace {
    unsigned name = 0;
    /// The GL texture's size, and where the picture's top left lies in it.
    Size extent;
    Vec2 origin;
};

/// Makes a GL texture; without `pixels` its contents are undefined.
GpuPlace createGlTexture(int width, int height, const Pixel* pixels);
void deleteGlTexture(const GpuPlace& place);
/// Bytes of texture memory in use now.
std::size_t glTextureBytes();

/// Large GL textures that small pictures and glyphs share, so that whatever mix of them a screen shows
/// takes few draw calls. They fill up in order of first use and are emptied when the scene changes.
class TexturePages {
public:
    static TexturePages& instance();

    /// Copies the part `area` of a picture onto a page; nothing when that is too large or the pages are full.
    std::optional<GpuPlace> add(const Image& image, const Rect& area);
    void clear();
    /// Changes with every `clear`, which voids the places given out before.
    int generation() const { return clearings; }

private:
    /// A row of pictures of about one height.
    struct Shelf {
        GpuPlace page;
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Shelf* shelfFor(int width, int height);

    std::vector<GpuPlace> pages;
    std::vector<Shelf> shelves;
    std::size_t currentPage = 0;
    int nextTop = 0;
    int clearings = 0;
};

} // namespace engine
