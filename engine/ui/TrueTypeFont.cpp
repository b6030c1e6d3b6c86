/*
 * Loads TrueType fonts through SDL_ttf and keeps the result for each path as long as the program
 * runs. Advances and glyph positions are given in units of the font size. One face serves both
 * measuring and drawing, so select has to set its size and outline before either. Advances and
 * glyph pictures are made on first request and then cached.
 */
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/ui/Font.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace engine {
namespace {

constexpr std::string_view SYSTEM_FONT = "fonts/system.ttf";
constexpr float LINE_HEIGHT = 1.22f;
/// Texts are measured at this one size, so that they break alike on every screen.
constexpr int MEASURING_SIZE = 256;
/// Glyphs are rasterised at the next of these sizes, which keeps their number down while texts scale.
constexpr int RASTER_SIZES[] = {16, 22, 30, 40, 54, 72, 96, 128};

/// The white picture of a rendered glyph, cut down to `inked`: where it shows, and a pixel around that.
Image cutOut(const SDL_Surface& surface, SDL_Rect& inked) {
    const auto coverage = [&](int x, int y) -> std::uint8_t {
        constexpr int ALPHA_SHIFT = 24;
        // Reads beyond the surface do happen, as the margin around the ink may start at -1.
        if (x < 0 || y < 0 || x >= surface.w || y >= surface.h)
            return 0;
        // Blended surfaces have 32-bit pixels with alpha in the top byte. The pitch is in bytes,
        // hence the division by 4.
        return static_cast<const Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x] >> ALPHA_SHIFT;
    };
    inked = {};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            // SDL_UnionRect ignores an empty rectangle, so a first inked pixel at (0, 0) gives
            // {-1, -1, 3, 3}. A blank glyph leaves inked empty.
            if (const SDL_Rect around{x - 1, y - 1, 3, 3}; coverage(x, y) > 0)
                SDL_UnionRect(&inked, &around, &inked);
        }
    }
    Image picture(inked.w, inked.h);
    for (int y = 0; y < inked.h; ++y) {
        for (int x = 0; x < inked.w; ++x) {
            const std::uint8_t alpha = coverage(inked.x + x, inked.y + y);
            picture.at(x, y) = {alpha, alpha, alpha, alpha};
        }
    }
    return picture;
}

class TrueTypeFont final : public Font {
public:
    explicit TrueTypeFont(TTF_Font* opened) : face(opened, TTF_CloseFont) {
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
        int top = 0;
        TTF_GlyphMetrics32(face.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
        capHeight = static_cast<float>(top) / MEASURING_SIZE;
    }

    float lineHeight() const override { return LINE_HEIGHT; }

    float advance(char32_t code) override {
        const auto [entry, isNew] = advances.try_emplace(code);
        if (isNew) {
            int pixels = 0;
            select(MEASURING_SIZE, 0);
            TTF_GlyphMetrics32(face.get(), code, nullptr, nullptr, nullptr, nullptr, &pixels);
            // An advance of 128 pixels becomes 0.5. If the metrics fail, pixels stays 0 and so
            // does the advance.
            entry->second = static_cast<float>(pixels) / MEASURING_SIZE;
        }
        return entry->second;
    }

    Glyph glyph(char32_t code, float pixelsPerUnit, float outline) override {
        // Leaving the last size out of the search makes it the fallback: 45 gives 54, and 200
        // gives 128.
        const int size =
            *std::lower_bound(std::begin(RASTER_SIZES), std::end(RASTER_SIZES) - 1, pixelsPerUnit);
        // The outline is a share of the size, rounded up once it is more than a quarter pixel
        // over: at size 40, 0.055 is 2.2 pixels and gives 2, while 0.06 is 2.4 and gives 3.
        const auto edge =
            static_cast<int>(std::ceil(std::min(outline, 1.0f) * static_cast<float>(size) - 0.25f));
        const auto [entry, isNew] = glyphs.try_emplace(std::uint64_t{code} << 32 | size << 16 | edge);
        // An empty result is cached too, so a glyph that cannot be drawn is not tried again.
        if (isNew)
            entry->second = rasterise(code, size, edge);
        return entry->second;
    }

private:
    void select(int size, int edge) {
        if (std::exchange(selected, {size, edge}) == std::pair(size, edge))
            return;
        TTF_SetFontOutline(face.get(), edge);
        TTF_SetFontSize(face.get(), size);
    }

    Glyph rasterise(char32_t code, int size, int edge) {
        int left = 0;
        int right = 0;
        int bottom = 0;
        int top = 0;
        // The metrics are taken without an outline, because the corner below adds the edge itself.
        select(size, 0);
        TTF_GlyphMetrics32(face.get(), code, &left, &right, &bottom, &top, nullptr);
        const int ascent = std::max(TTF_FontAscent(face.get()), top);
        select(size, edge);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Blended(face.get(), code, {OPAQUE, OPAQUE, OPAQUE, OPAQUE}), SDL_FreeSurface);
        if (!surface || std::max(surface->w, surface->h) > Image::MAX_SIDE)
            return {};
        SDL_Rect inked;
        const Image picture = cutOut(*surface, inked);
        if (picture.pixels.empty())
            return {};

        // The surface starts at the pen, or at the glyph if that reaches further left or up, less the edge.
        const Vec2 corner{std::min(left, 0) - edge + inked.x, ascent + edge - inked.y - inked.h};
        const float toUnits = 1 / static_cast<float>(size);
        Texture* texture = pictures.emplace_back(make<Texture>(picture));
        const Size extent = texture->getSize();
        // Subtracting half the capital height puts the middle of a capital at 0: with a capHeight
        // of 0.7 the baseline lies at -0.35.
        return {texture, {{}, extent}, {corner * toUnits - Vec2{0, capHeight / 2}, extent * toUnits}};
    }

    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> face;
    // Has to match the size at which openTrueType opens the face, or select would skip a change
    // that is needed.
    std::pair<int, int> selected{MEASURING_SIZE, 0};
    /// Capitals are centred in their line.
    float capHeight = 0;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    // Holds a reference to each glyph's texture for as long as the font lives.
    std::vector<Ref<Texture>> pictures;
};

Ref<Font> openTrueType(std::string_view path) {
    if (!TTF_WasInit())
        TTF_Init();
    if (TTF_Font* face = TTF_OpenFont(files::assetPath(path).c_str(), MEASURING_SIZE))
        return make<TrueTypeFont>(face);
    reportMissing(path, files::assetExists(path) ? "not a usable font" : "not found");
    return nullptr;
}

} // namespace

Ref<Font> Font::trueType(std::string_view path) {
    // Never freed, so no font is closed during static destruction. A font that failed to open
    // stays in the map as null and is not tried or reported again.
    static auto& loaded = *new std::map<std::string, Ref<Font>, std::less<>>;
    if (path.find('/') == std::string_view::npos)
        path = SYSTEM_FONT;
    const auto known = loaded.find(path);
    return known != loaded.end() ? known->second : loaded[std::string(path)] = openTrueType(path);
}

} // namespace engine
