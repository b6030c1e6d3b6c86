/*
 * Decodes PNG and JPEG bytes into premultiplied RGBA pixels and saves such pixels as PNG. SDL
 * surfaces serve as the go-between in both directions; files hold straight alpha, so each
 * direction converts it.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int BITS_PER_PIXEL = 32;

// Adding half of `OPAQUE` rounds to the nearest value: with `OPAQUE` at 255, a channel of 200 at
// alpha 128 becomes 100. Fully transparent pixels lose their colour.
void premultiply(Pixel& pixel) {
    if (pixel.a == 0)
        pixel = {};
    if (pixel.a == OPAQUE || pixel.a == 0)
        return;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
        *channel = static_cast<std::uint8_t>((*channel * pixel.a + OPAQUE / 2) / OPAQUE);
}

// Division cuts off, so the 100 above comes back as 199. The cap catches channels brighter than
// their alpha.
void unpremultiply(Pixel& pixel) {
    if (pixel.a == OPAQUE || pixel.a == 0)
        return;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
        *channel = static_cast<std::uint8_t>(std::min(OPAQUE, *channel * OPAQUE / pixel.a));
}

/// Only these two decoders are offered bytes, as pictures also come from outside.
SDL_Surface* decodePngOrJpeg(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        return nullptr;
    // The format tests put the stream back where it was, so the loader starts at the first byte.
    SDL_Surface* surface = IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                           : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                               : nullptr;
    SDL_RWclose(stream);
    return surface;
}

} // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    Surface surface(decodePngOrJpeg(bytes), SDL_FreeSurface);
    if (!surface || surface->w > MAX_SIDE || surface->h > MAX_SIDE)
        return std::nullopt;
    // RGBA32 means the byte order r, g, b, a on any machine, which is the layout of `Pixel`.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Image image(surface->w, surface->h);
    // Rows are copied singly because a surface may pad them, making `pitch` larger than the pixels
    // need.
    const auto* row = static_cast<const char*>(surface->pixels);
    for (int y = 0; y < image.height; ++y, row += surface->pitch)
        std::memcpy(&image.at(0, y), row, image.width * sizeof(Pixel));
    for (Pixel& pixel : image.pixels)
        premultiply(pixel);
    return image;
}

bool Image::savePng(const std::string& fullPath) const {
    // The surface refers to these pixels without copying them, so they have to outlive it.
    std::vector<Pixel> straight = pixels;
    for (Pixel& pixel : straight)
        unpremultiply(pixel);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, BITS_PER_PIXEL,
                                                             width * static_cast<int>(sizeof(Pixel)),
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), fullPath.c_str()) == 0;
}

} // namespace engine
