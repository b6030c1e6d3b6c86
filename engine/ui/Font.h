#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// The picture of one character. `area` counts from the pen, which stands at the middle of its line.
struct Glyph {
    Texture* texture = nullptr;
    Rect source;
    Rect area;
};

/// A typeface, measured in units of its own, which a label scales to points. Fonts are loaded once and
/// kept; a loader returns null, and reports the file, when it cannot be used.
class Font : public RefCounted {
public:
    /// One unit is the font size.
    static Ref<Font> trueType(std::string_view path);
    /// One unit is a pixel of the font's picture.
    static Ref<Font> bitmap(std::string_view path);
    static Ref<Font> atlas(std::string_view picture, Size cell, char first);

    virtual float lineHeight() const = 0;
    virtual float advance(char32_t code) = 0;
    /// The character's picture, at its best when a unit covers `pixelsPerUnit`, and fattened all round by
    /// `outline` units. Without a texture when there is nothing to draw.
    virtual Glyph glyph(char32_t code, float pixelsPerUnit, float outline) = 0;
};

} // namespace engine
