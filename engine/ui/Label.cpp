/*
 * Turns a string into placed glyphs and draws them. A change of text, font, dimensions or
 * alignment runs arrange, which breaks the text into lines, shrinks the scale until they fit, sets
 * the content size and stores a pen position for each character. Drawing reads that result and
 * does no layout. Line widths are in the font's units, and `fittedScale` turns them into points.
 * The outline plays no part in the layout, so setting it does not arrange anew.
 */
#include "engine/ui/Label.h"

#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Infinity passes each comparison with a limit, so a label without dimensions neither wraps nor
// shrinks.
constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
constexpr float SHRINK_STEP = 0.95f;
// Ends the search at about 0.13 of the font's scale (0.95 to the power of 40), where the text is
// taken even if it is still too large.
constexpr int MAX_SHRINK_STEPS = 40;

struct Line {
    std::u32string text;
    float width = 0;
};

std::u32string decode(std::string_view utf8) {
    std::u32string codes;
    while (!utf8.empty())
        codes += takeCodePoint(utf8);
    return codes;
}

/// Breaks at line feeds, and at blanks where a line would pass `limit`. A longer word stays whole.
std::vector<Line> breakLines(std::u32string_view text, Font& font, float limit) {
    // One line exists from the start, so an empty text is still one line high and extentOf has a
    // line to take the maximum of.
    std::vector<Line> lines(1);
    while (!text.empty()) {
        if (text.front() == '\n') {
            lines.emplace_back();
            text.remove_prefix(1);
            continue;
        }
        // A word with the blank before it.
        std::u32string_view word = text.substr(0, text.find_first_of(U" \n", 1));
        // Searching from index 1 makes each piece at least one character long, so the loop moves
        // on. "ab cd" gives "ab" and " cd".
        text.remove_prefix(word.size());
        float width = 0;
        for (const char32_t code : word)
            width += font.advance(code);
        // An empty line takes a word of any width, or a long word would leave blank lines behind.
        // With a limit of 10, a line of 7 and a piece of 4 break, and the new line starts without
        // the blank.
        if (word.front() == ' ' && !lines.back().text.empty() && lines.back().width + width > limit) {
            lines.emplace_back();
            word.remove_prefix(1);
            width -= font.advance(' ');
        }
        lines.back().text += word;
        lines.back().width += width;
    }
    return lines;
}

Size extentOf(const std::vector<Line>& lines, const Font& font) {
    return {std::ranges::max(lines, {}, &Line::width).width,
            static_cast<float>(lines.size()) * font.lineHeight()};
}

// The part of the spare room that goes before the text.
float share(Align align) {
    return align == Align::Start ? 0.0f : align == Align::Center ? 0.5f : 1.0f;
}

} // namespace

Label::Label() = default;

Label::Label(std::string_view text, std::string_view font, float fontSize) : string(text) {
    setTrueTypeFont(font, fontSize);
}

Label::Label(std::string_view text, std::string_view font) : string(text) {
    setBitmapFont(font);
}

Label::~Label() = default;

void Label::setString(std::string_view text) {
    if (text == string)
        return;
    string = text;
    arrange();
}

void Label::setTrueTypeFont(std::string_view font, float fontSize) {
    setFont(Font::trueType(font), fontSize);
}

void Label::setBitmapFont(std::string_view font) {
    setFont(Font::bitmap(font), 1);
}

void Label::setAtlasFont(std::string_view picture, Size cell, char first) {
    setFont(Font::atlas(picture, cell, first), 1);
}

void Label::setFont(Ref<Font> face, float scaleOfFace) {
    typeface = std::move(face);
    fontScale = scaleOfFace;
    arrange();
}

void Label::setOutline(Color edge, float width) {
    outlineColor = edge;
    outlineWidth = width;
}

void Label::setDimensions(Size box) {
    dimensions = box;
    arrange();
}

void Label::setAlignment(Align horizontal, Align vertical) {
    horizontalAlign = horizontal;
    verticalAlign = vertical;
    arrange();
}

void Label::arrange() {
    glyphs.clear();
    // Without a usable font there are no glyphs, and the content size stays as it was.
    if (!typeface || fontScale <= 0)
        return;
    const std::u32string text = decode(string);
    const Size limit{dimensions.width > 0 ? dimensions.width : UNLIMITED,
                     dimensions.height > 0 ? dimensions.height : UNLIMITED};

    std::vector<Line> lines;
    Size extent;
    fittedScale = fontScale;
    // Lines are broken anew at each scale, since smaller text fits more into a line: a width of
    // 100 holds 5 units at scale 20 and about 5.26 at 19.
    for (int step = 0;; ++step, fittedScale *= SHRINK_STEP) {
        lines = breakLines(text, *typeface, limit.width / fittedScale);
        extent = extentOf(lines, *typeface) * fittedScale;
        if ((extent.width <= limit.width && extent.height <= limit.height) || step == MAX_SHRINK_STEPS)
            break;
    }

    const Size box{dimensions.width > 0 ? dimensions.width : extent.width,
                   dimensions.height > 0 ? dimensions.height : extent.height};
    Widget::setContentSize(box);
    const float pitch = typeface->lineHeight() * fittedScale;
    // Pens stand at the middle of their lines, and y grows upwards. Two centred lines of pitch 20
    // in a box 100 high start at 100 - 60 * 0.5 - 10 = 60, and the second stands at 40.
    Vec2 pen{0, box.height - (box.height - extent.height) * share(verticalAlign) - pitch / 2};
    for (const Line& line : lines) {
        pen.x = (box.width - line.width * fittedScale) * share(horizontalAlign);
        for (const char32_t code : line.text) {
            glyphs.push_back({code, pen});
            pen.x += typeface->advance(code) * fittedScale;
        }
        pen.y -= pitch;
    }
}

void Label::draw(Renderer& renderer, const Transform& transform, const Paint& paint) {
    if (glyphs.empty() || !renderer.isInView(transform, {{}, getContentSize()}))
        return;
    // Taking the length of both parts keeps the scale right for a rotated label, as `d` alone
    // falls to 0 at a quarter turn.
    const float pixelsPerUnit =
        fittedScale * renderer.pixelsPerPoint() * std::hypot(transform.c, transform.d);
    const auto drawGlyphs = [&](float outline, Color ink) {
        for (const auto& [code, pen] : glyphs) {
            const Glyph glyph = typeface->glyph(code, pixelsPerUnit, outline);
            const Rect area{pen + glyph.area.origin() * fittedScale, glyph.area.size() * fittedScale};
            if (glyph.texture)
                renderer.drawTexture(*glyph.texture, glyph.source, area, transform,
                                     {ink, paint.alpha, paint.additive});
        }
    };
    // Dividing by the unshrunk scale lets the outline shrink with the text: a width of 2 at scale
    // 20 is 0.1 units, drawn as 1 if the text is fitted at 10. All outlines are drawn before the
    // characters, so none covers a neighbour's face.
    if (outlineWidth > 0)
        drawGlyphs(outlineWidth / fontScale, outlineColor);
    drawGlyphs(0, paint.color);
}

} // namespace engine
