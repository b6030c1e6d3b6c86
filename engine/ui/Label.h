#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Font;

enum class Align { Start, Center, End };

/// A text in any kind of font, in the node's colour, anchored at its centre and centred.
///
/// Without dimensions it is as large as its text. With them it wraps at blanks, and shrinks until it fits,
/// so a text is never cut off; a height of 0 leaves the height to the text.
class Label : public Widget {
public:
    Label();
    /// `font` is the path of a TrueType file; any name without a slash stands for the system font.
    Label(std::string_view text, std::string_view font, float fontSize);
    /// `font` is the path of a bitmap font in BMFont's text format.
    Label(std::string_view text, std::string_view font);
    ~Label() override;

    const std::string& getString() const { return string; }
    void setString(std::string_view text);

    void setTrueTypeFont(std::string_view font, float fontSize);
    void setBitmapFont(std::string_view font);
    /// A picture holding one row of equal cells, for the characters from `first` on.
    void setAtlasFont(std::string_view picture, Size cell, char first);
    /// For TrueType fonts.
    void setOutline(Color edge, float width);

    void setDimensions(Size box);
    /// Start is left or top.
    void setAlignment(Align horizontal, Align vertical = Align::Center);

protected:
    void draw(Renderer& renderer, const Transform& transform, const Paint& paint) override;

private:
    struct PlacedGlyph {
        char32_t code;
        Vec2 pen;
    };

    void setFont(Ref<Font> face, float scaleOfFace);
    void arrange();

    std::string string;
    Ref<Font> typeface;
    float fontScale = 1;
    Color outlineColor = BLACK;
    float outlineWidth = 0;
    Size dimensions;
    Align horizontalAlign = Align::Center;
    Align verticalAlign = Align::Center;

    std::vector<PlacedGlyph> glyphs;
    float fittedScale = 1;
};

} // namespace engine
