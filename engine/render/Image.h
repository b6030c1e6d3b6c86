#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, top row first, with premultiplied alpha.
struct Image {
    /// Larger pictures are refused.
    static constexpr int MAX_SIDE = 4096;

    Image() = default;
    Image(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    /// Decodes a PNG or JPEG file's bytes.
    static std::optional<Image> decode(std::string_view bytes);
    bool savePng(const std::string& fullPath) const;

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace engine
