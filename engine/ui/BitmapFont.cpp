/*
 * Builds fonts whose characters are rectangles of one texture, either from a text description or
 * from a picture with a row of equal cells. A description is read line by line, and the order
 * matters: the page line creates the font with the line height known so far, and character lines
 * before it are passed over. Described fonts are cached by path, while atlas fonts are built anew
 * on each call.
 */
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/ui/Font.h"

#include <charconv>
#include <sstream>
#include <unordered_map>

namespace engine {
namespace {

/// A font whose characters are parts of one picture.
class BitmapFont final : public Font {
public:
    BitmapFont(Ref<Texture> picture, float height) : page(std::move(picture)), line(height) {}

    /// `offset` runs from the top left of the character's place in the line to that of its picture.
    void add(char32_t code, Rect source, Vec2 offset, float step) {
        // Turns a distance down from the line's top into a height above its middle. With a line of
        // 20, an offset of 3 and a picture 10 high, the lower edge is at 10 - 3 - 10 = -3.
        const Vec2 corner{offset.x, line / 2 - offset.y - source.height};
        characters[code] = {{page, source, {corner, source.size()}}, step};
    }

    float lineHeight() const override { return line; }
    // Looking up an unknown character adds an empty entry, which has no width and no texture.
    float advance(char32_t code) override { return characters[code].advance; }
    // These pictures cannot be fattened, so an outline pass gets a glyph without a texture.
    Glyph glyph(char32_t code, float, float outline) override {
        return outline > 0 ? Glyph{} : characters[code].glyph;
    }

private:
    struct Character {
        Glyph glyph;
        float advance = 0;
    };

    Ref<Texture> page;
    float line;
    std::unordered_map<char32_t, Character> characters;
};

/// What follows ` key=` in a line of a font file.
std::string_view field(std::string_view line, std::string_view key) {
    // The blank in front keeps a short key from matching the end of a longer one, as `offset`
    // would in `xoffset=`.
    const std::string marker = " " + std::string(key) + "=";
    const std::size_t at = line.find(marker);
    return at == std::string_view::npos ? std::string_view{} : line.substr(at + marker.size());
}

int number(std::string_view line, std::string_view key) {
    const std::string_view digits = field(line, key);
    int value = 0;
    // Reading stops at the first character that is no digit, so the rest of the line does no harm.
    // A missing key leaves 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

Ref<Font> readBitmapFont(std::string_view path) {
    const auto file = files::readAsset(path);
    if (!file)
        return nullptr;
    // Keeps the final slash. Without any slash, npos + 1 wraps to 0 and the folder is empty.
    const std::string folder(path.substr(0, path.rfind('/') + 1));
    int lineHeight = 0;
    int charactersLeft = 0;
    Ref<BitmapFont> font;
    std::istringstream lines(*file);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("common ")) {
            lineHeight = number(line, "lineHeight");
        } else if (const auto name = field(line, "file");
                   line.starts_with("page ") && name.starts_with('"')) {
            // The name lies between quotes: in "a.png" the closing one is at index 6, so 5
            // characters are taken from index 1.
            if (Texture* page = TextureCache::instance().load(
                    folder + std::string(name.substr(1, name.find('"', 1) - 1))))
                font = make<BitmapFont>(page, static_cast<float>(lineHeight));
        } else if (line.starts_with("chars ")) {
            charactersLeft = std::max(0, number(line, "count"));
        } else if (line.starts_with("char ") && font) {
            font->add(number(line, "id"),
                      {number(line, "x"), number(line, "y"), number(line, "width"), number(line, "height")},
                      {number(line, "xoffset"), number(line, "yoffset")},
                      static_cast<float>(number(line, "xadvance")));
            --charactersLeft;
        }
    }
    // Characters still owed mean that the file was cut short: a count of 3 with two character
    // lines leaves 1, and the font is refused.
    if (font && lineHeight > 0 && charactersLeft <= 0)
        return font;
    reportMissing(path, "not a whole bitmap font");
    return nullptr;
}

} // namespace

Ref<Font> Font::bitmap(std::string_view path) {
    static auto& loaded = *new std::map<std::string, Ref<Font>, std::less<>>;
    const auto known = loaded.find(path);
    // A null result is stored too, so a font that failed is not read again.
    return known != loaded.end() ? known->second : loaded[std::string(path)] = readBitmapFont(path);
}

Ref<Font> Font::atlas(std::string_view picture, Size cell, char first) {
    Texture* page = TextureCache::instance().load(picture);
    if (!page || cell.width < 1)
        return nullptr;
    const auto font = make<BitmapFont>(page, cell.height);
    // Rounds down, which drops a partial cell at the right: a page 100 wide with cells of 30 gives
    // 3 characters.
    const auto count = static_cast<int>(page->getSize().width / cell.width);
    for (int i = 0; i < count; ++i)
        font->add(first + i, {{static_cast<float>(i) * cell.width, 0}, cell}, {}, cell.width);
    return font;
}

} // namespace engine
