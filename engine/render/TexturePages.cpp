/*
 * Packs small pictures into a few large GL textures, so that drawing them needs fewer texture
 * changes. A page is divided into horizontal shelves, and a shelf is filled from left to right.
 * Space is not given back for a single picture: clear voids all places at once. When add refuses a
 * picture or finds no room, it returns nothing and leaves the caller to make a texture of its own.
 */
#include "engine/render/TexturePages.h"

#include <GLES2/gl2.h>
#include <algorithm>

namespace engine {
namespace {

constexpr int PAGE_SIDE = 2048;
constexpr std::size_t MAX_PAGES = 2;
constexpr int MAX_SHARED_HEIGHT = 420;
constexpr int MAX_SHARED_PIXELS = 420 * 420;
/// Shelves come in multiples of this height, and take pictures down to this share of it.
constexpr int SHELF_STEP = 16;
// A shelf 64 high takes rounded heights from 38.4 up, so 48 and 64 but not 32.
constexpr float LEAST_SHELF_FILL = 0.6f;

std::size_t bytesInUse = 0;

std::size_t byteCount(Size size) {
    return static_cast<std::size_t>(size.width * size.height) * sizeof(Pixel);
}

/// The area with one more pixel all round, the picture's edge repeated, so that neighbours never bleed in.
Image withBorder(const Image& image, const Rect& area) {
    Image padded(static_cast<int>(area.width) + 2, static_cast<int>(area.height) + 2);
    for (int y = 0; y < padded.height; ++y) {
        // Inside the image the border takes the real neighbouring pixels; only at the image's edge
        // does the clamp repeat the last one.
        const int row = std::clamp(static_cast<int>(area.y) + y - 1, 0, image.height - 1);
        for (int x = 0; x < padded.width; ++x)
            padded.at(x, y) = image.at(std::clamp(static_cast<int>(area.x) + x - 1, 0, image.width - 1), row);
    }
    return padded;
}

} // namespace

GpuPlace createGlTexture(int width, int height, const Pixel* pixels) {
    GpuPlace place{.extent = {width, height}};
    glGenTextures(1, &place.name);
    glBindTexture(GL_TEXTURE_2D, place.name);
    // ES 2 demands a filter without mipmaps and clamped edges for sizes that are not powers of
    // two; otherwise the texture samples as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    bytesInUse += byteCount(place.extent);
    return place;
}

// The extent must be the one the texture was created with, so that bytesInUse loses what it
// gained.
void deleteGlTexture(const GpuPlace& place) {
    glDeleteTextures(1, &place.name);
    bytesInUse -= byteCount(place.extent);
}

std::size_t glTextureBytes() {
    return bytesInUse;
}

TexturePages& TexturePages::instance() {
    static TexturePages& shared = *new TexturePages;
    return shared;
}

std::optional<GpuPlace> TexturePages::add(const Image& image, const Rect& area) {
    if (area.height > MAX_SHARED_HEIGHT || area.width + 2 > PAGE_SIDE ||
        area.width * area.height > MAX_SHARED_PIXELS)
        return std::nullopt;
    const Image padded = withBorder(image, area);
    Shelf* shelf = shelfFor(padded.width, padded.height);
    if (!shelf)
        return std::nullopt;

    GpuPlace place = shelf->page;
    // Added to a pixel of the image, origin gives its spot on the page. With used 100, top 32 and
    // an area from (4, 6) it is (97, 27), so pixel (4, 6) lands on (101, 33), just inside the
    // border.
    place.origin = Vec2{shelf->used + 1, shelf->top + 1} - area.origin();
    glBindTexture(GL_TEXTURE_2D, place.name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelf->used, shelf->top, padded.width, padded.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, padded.pixels.data());
    shelf->used += padded.width;
    return place;
}

TexturePages::Shelf* TexturePages::shelfFor(int width, int height) {
    // Rounds up to a whole step: 50 gives 65 / 16 * 16 = 64.
    const int rounded = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : shelves) {
        const bool suits = rounded <= shelf.height &&
                           static_cast<float>(rounded) >= LEAST_SHELF_FILL * static_cast<float>(shelf.height);
        if (suits && shelf.used + width <= PAGE_SIDE)
            return &shelf;
    }
    if (nextTop + rounded > PAGE_SIDE) {
        // Nothing has been changed yet, so later pictures can still use the room left on the
        // shelves.
        if (currentPage + 1 == MAX_PAGES)
            return nullptr;
        ++currentPage;
        nextTop = 0;
    }
    // After clear the first page still exists, and is filled again instead of being created anew.
    if (currentPage == pages.size())
        pages.push_back(createGlTexture(PAGE_SIDE, PAGE_SIDE, nullptr));
    shelves.push_back({pages[currentPage], nextTop, rounded});
    nextTop += rounded;
    return &shelves.back();
}

void TexturePages::clear() {
    for (; pages.size() > 1; pages.pop_back())
        deleteGlTexture(pages.back());
    shelves.clear();
    currentPage = 0;
    nextTop = 0;
    // Texture::prepare compares generations to notice that its place is void, so each clearing has
    // to count.
    ++clearings;
}

} // namespace engine
