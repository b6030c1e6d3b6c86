/*
 * Keeps pictures in GPU memory only while they are needed. load reads no more than the start of a
 * file; prepare decodes and uploads, and upload puts the picture on a shared page or, failing
 * that, in a GL texture of its own. After unload, or once the shared pages have been cleared, the
 * next prepare uploads again.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <SDL_rwops.h>
#include <algorithm>

namespace engine {
namespace {

/// A PNG file starts with a fixed signature and chunk name, followed by its width and height.
std::optional<Size> peekPngSize(const std::string& fullPath) {
    // The length is given because the text contains zero bytes, where a plain construction would
    // stop.
    constexpr std::string_view START("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    SDL_RWops* file = SDL_RWFromFile(fullPath.c_str(), "rb");
    if (!file)
        return std::nullopt;
    std::string start(START.size(), '\0');
    SDL_RWread(file, start.data(), 1, start.size());
    const Uint32 width = SDL_ReadBE32(file);
    const Uint32 height = SDL_ReadBE32(file);
    SDL_RWclose(file);
    if (start != START || std::min(width, height) == 0 || std::max(width, height) > Image::MAX_SIDE)
        return std::nullopt;
    return Size{width, height};
}

/// The rectangle around the pixels that show, with a margin of one for the filter.
Rect inkedArea(const Image& image) {
    int left = image.width;
    int right = -1;
    int top = image.height;
    int bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        int first = 0;
        while (first < image.width && image.at(first, y).a == 0)
            ++first;
        if (first == image.width)
            continue;
        int last = image.width - 1;
        // No bound is needed: column `first` shows, so the scan ends there at the latest.
        while (image.at(last, y).a == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    // Ink in columns 5 to 8 gives x = 4 and a width of 8 - 5 + 3 = 6, which is columns 4 to 9.
    // With no ink in a picture 64 wide, the width is -1 - 64 + 3 = -62, so no area is left.
    return Rect{left - 1, top - 1, right - left + 3, bottom - top + 3}.intersection(
        {0, 0, image.width, image.height});
}

} // namespace

Texture::Texture(std::string assetPath, Size pixelSize) : path(std::move(assetPath)), size(pixelSize) {}

Texture::Texture(Image pixels) : size(pixels.width, pixels.height), image(std::move(pixels)) {}

Texture::~Texture() {
    unload();
}

void Texture::prepare() {
    drawnLately = true;
    // The pages were cleared since the upload, so the place no longer belongs to this picture.
    if (sharedIn && sharedIn != TexturePages::instance().generation())
        unload();
    if (!stale)
        return;
    // Set before the attempt, so a damaged file is not read and decoded again at each call.
    stale = false;
    if (path.empty()) {
        upload(image);
        return;
    }
    const auto decoded = Image::decode(files::readAsset(path).value_or(""));
    // The size from the file's header has already been given out by getSize, so a decoded picture
    // of another size is refused.
    if (decoded && Size(decoded->width, decoded->height) == size)
        upload(*decoded);
    else
        reportMissing(path, "the picture is damaged");
}

void Texture::upload(const Image& pixels) {
    inked = inkedArea(pixels);
    // Nothing shows, so nothing is uploaded and the place keeps its initial state.
    if (inked.isEmpty())
        return;
    TexturePages& pages = TexturePages::instance();
    if (const auto shared = pages.add(pixels, inked)) {
        place = *shared;
        sharedIn = pages.generation();
        return;
    }
    place = createGlTexture(pixels.width, pixels.height, pixels.pixels.data());
    opaque = std::ranges::all_of(pixels.pixels, [](Pixel pixel) { return pixel.a == OPAQUE; });
}

void Texture::unload() {
    // A shared page holds other pictures too and belongs to TexturePages, so only a texture of its
    // own is deleted. This test has to come before sharedIn is reset.
    if (place.name != 0 && !sharedIn)
        deleteGlTexture(place);
    place = {};
    sharedIn.reset();
    inked = {};
    opaque = false;
    stale = true;
}

TextureCache& TextureCache::instance() {
    static TextureCache& cache = *new TextureCache;
    return cache;
}

Texture* TextureCache::load(std::string_view path) {
    if (Texture* cached = find(path))
        return cached;
    const auto size = peekPngSize(files::assetPath(path));
    if (!size) {
        reportMissing(path, files::assetExists(path) ? "not a usable PNG picture" : "not found");
        return nullptr;
    }
    return textures.emplace(path, make<Texture>(std::string(path), *size)).first->second;
}

Texture* TextureCache::add(std::string_view key, std::string_view encodedBytes) {
    auto image = Image::decode(encodedBytes);
    if (!image)
        return nullptr;
    // Replaces what the key held; the old texture lives on only where another Ref holds it.
    return textures.insert_or_assign(std::string(key), make<Texture>(std::move(*image))).first->second;
}

Texture* TextureCache::find(std::string_view key) const {
    const auto found = textures.find(key);
    return found == textures.end() ? nullptr : found->second.get();
}

void TextureCache::remove(std::string_view key) {
    textures.erase(std::string(key));
}

void TextureCache::prepareNext() {
    if (toPrepare.empty())
        return;
    // Null when the texture is gone by now. The newest request is served first, one a call.
    if (Texture* texture = toPrepare.back())
        texture->prepare();
    toPrepare.pop_back();
}

void TextureCache::purgeUnused() {
    // A count of 1 is the map's own Ref.
    std::erase_if(textures, [](const auto& entry) { return entry.second->useCount() == 1; });
}

void TextureCache::unloadIdle() {
    TexturePages::instance().clear();
    toPrepare.clear();
    for (const auto& [key, texture] : textures) {
        // The exchange comes first so that the flag is reset for every texture: one drawn before
        // this call is spared now, and unloaded by the next call unless it is drawn again.
        if (!std::exchange(texture->drawnLately, false) && !texture->path.empty())
            texture->unload();
    }
}

} // namespace engine
