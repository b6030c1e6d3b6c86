/*
 * Paints boards onto one image that grows downwards, a line of boards at a time. Each piece
 * becomes a stack of picture names, which are loaded once, shrunk and kept for the rest of the
 * drawing. Stamping then blends them onto the sheet from back to front, so a line needs its space
 * and backdrop before its bubbles.
 */
#include "tools/levels/design/ContactSheet.h"

#include "engine/core/Format.h"
#include "engine/io/Files.h"

#include <algorithm>

using namespace engine;
using namespace levelformat;

namespace design {
namespace {

// In pixels.
constexpr int CELL = 16;
// Less than CELL because the bubbles of one row sit in the gaps of the next: 16 * 0.87 is about
// 14.
constexpr int ROW_PITCH = 14;
/// A picture has a margin around its bubble.
constexpr int PICTURE = 27;
constexpr int GAP = 10;
// Includes the gap to the right of a board; the sheet adds one more for its left edge.
constexpr int BOARD_WIDTH = COLUMNS * CELL + GAP;
constexpr Pixel PAPER{20, 24, 44, 255};
constexpr Pixel BOARD{44, 54, 92, 255};

/// The pictures of a piece, from the back to the front.
std::vector<std::string> picturesOf(const Piece& piece) {
    // Friends are drawn as a plain bubble of their colour with the animal on top.
    const BubbleType shown = isFriend(piece.type) ? BubbleType::Plain : piece.type;
    const bool hasColors = matchesByColor(shown) || shown == BubbleType::Mow;
    std::vector names{format("bubbles/bubble_%d_%d", toInt(shown), hasColors ? toInt(piece.color) : 1)};
    if (piece.type == BubbleType::Friend)
        names.emplace_back("bubbles/friend_w0");
    else if (piece.type == BubbleType::NumberedFriend)
        names.emplace_back("bubbles/w10_sleep_normal");
    else if (isBoostIcon(piece.bonus))
        names.push_back(format("bubbles/boost_%d", boostOfIcon(piece.bonus)));
    else if (piece.bonus == Bonus::Coin)
        names.emplace_back("common/item_coin");
    else if (piece.bonus == Bonus::Life)
        names.emplace_back("common/item_live");
    return names;
}

// The right and bottom edges are exclusive. An empty box gives a fully transparent pixel, as the
// count of at least 1 prevents a division by zero.
Pixel average(const Image& image, int left, int top, int right, int bottom) {
    int r = 0, g = 0, b = 0, a = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Pixel pixel = image.at(x, y);
            r += pixel.r;
            g += pixel.g;
            b += pixel.b;
            a += pixel.a;
        }
    }
    const int count = std::max((right - left) * (bottom - top), 1);
    const auto mean = [count](int sum) { return static_cast<std::uint8_t>(sum / count); };
    return {mean(r), mean(g), mean(b), mean(a)};
}

Image loadThumbnail(const std::string& path, int side) {
    const auto image = Image::decode(files::read(path).value_or(""));
    if (!image)
        throw std::runtime_error("cannot read " + path);
    // Neighbouring boxes share their edges, so each source pixel counts once. From 100 pixels to
    // 27, the first columns cover 0 to 3 and 3 to 7, the last 96 to 100.
    Image small(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            small.at(x, y) = average(*image, x * image->width / side, y * image->height / side,
                                     (x + 1) * image->width / side, (y + 1) * image->height / side);
    }
    return small;
}

// Nothing is clipped here, so the caller has to leave room around the centre.
void stamp(Image& sheet, const Image& picture, int centreX, int centreY) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Pixel over = picture.at(x, y);
            Pixel& under = sheet.at(centreX - picture.width / 2 + x, centreY - picture.height / 2 + y);
            // Colours count as already multiplied by their alpha, so the front is added unscaled:
            // 100 at alpha 128 over 200 gives 100 + 99 = 199.
            const auto blend = [&](int front, int back) {
                return static_cast<std::uint8_t>(front + back * (255 - over.a) / 255);
            };
            under = {blend(over.r, under.r), blend(over.g, under.g), blend(over.b, under.b), under.a};
        }
    }
}

// The height has to grow first, as the new pixel count comes from it. Only the added pixels become
// PAPER.
void addLine(Image& sheet, int height) {
    sheet.height += height;
    sheet.pixels.resize(static_cast<std::size_t>(sheet.width) * sheet.height, PAPER);
}

} // namespace

Image drawContactSheet(const std::vector<Sketch>& boards, int perLine, const std::string& assetFolder) {
    std::map<std::string, Image> thumbnails;
    // The returned reference stays valid while more pictures load, since a std::map does not move
    // its elements.
    const auto thumbnail = [&](const std::string& name) -> const Image& {
        if (!thumbnails.contains(name)) {
            const int side = name.starts_with("bubbles/") ? PICTURE : CELL;
            thumbnails[name] = loadThumbnail(format("%s/Image/%s.png", assetFolder, name), side);
        }
        return thumbnails[name];
    };

    Image sheet(perLine * BOARD_WIDTH + GAP, 0);
    addLine(sheet, GAP);
    for (auto first = boards.begin(); first != boards.end();) {
        // With 7 boards and 3 to a line, the lines hold 3, 3 and 1. perLine must be at least 1, or
        // `first` would never advance.
        const auto last = first + std::min<std::ptrdiff_t>(perLine, boards.end() - first);
        const int top = sheet.height;
        const int rows = std::ranges::max_element(first, last, {}, &Sketch::rowCount)->rowCount();
        // The tallest board sets the height for its line. The spare row leaves room for the lowest
        // pictures, which reach beyond their cells.
        Image backdrop(COLUMNS * CELL, (rows + 1) * ROW_PITCH);
        std::ranges::fill(backdrop.pixels, BOARD);
        addLine(sheet, backdrop.height + GAP);
        for (int middle = GAP + backdrop.width / 2; first != last; ++first, middle += BOARD_WIDTH) {
            stamp(sheet, backdrop, middle, top + backdrop.height / 2);
            // x counts half cells from the middle of the board, so x = 3 lies 24 pixels to its
            // right.
            for (Spot spot : first->spots()) {
                for (const std::string& name : picturesOf(first->at(spot)))
                    stamp(sheet, thumbnail(name), middle + spot.x * CELL / 2,
                          top + CELL / 2 + spot.row * ROW_PITCH);
            }
        }
    }
    return sheet;
}

} // namespace design
