/*
 * Turns sheet property lists and single pictures into SpriteFrames, and keeps the sheets' frames
 * by name. addSheet loads a list and its texture, readFrame converts each entry from pixels to
 * points, and the names are stored per sheet so that removeSheet can find them again. loadPicture
 * asks these frames first and falls back to the texture cache.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/core/Log.h"
#include "engine/io/PropertyList.h"

#include <cstdio>

namespace engine {
namespace {

/// Null when the entry does not describe a part of the texture. Its numbers are pixels of the sheet.
Ref<SpriteFrame> readFrame(const Dictionary& entry, Texture& sheet, float pixelsPerPoint) {
    Rect source;
    if (std::sscanf(entry.text("frame").c_str(), "{{%f,%f},{%f,%f}}", &source.x, &source.y, &source.width,
                    &source.height) != 4)
        return nullptr;
    if (source.intersection({{}, sheet.getSize()}) != source)
        return nullptr;
    Vec2 trimmed;
    Size full = source.size();
    // Text that does not parse leaves the defaults: no offset, and a full size equal to the
    // frame's.
    std::sscanf(entry.text("spriteOffset").c_str(), "{%f,%f}", &trimmed.x, &trimmed.y);
    std::sscanf(entry.text("sourceSize").c_str(), "{%f,%f}", &full.width, &full.height);
    // The offset counts from the top left, the corner from the bottom left. With a full height of
    // 100, an offset of 10 and a frame 60 high, the corner is at 30 pixels, or 15 points at 2
    // pixels a point.
    const Vec2 corner{trimmed.x, full.height - trimmed.y - source.height};
    const float toPoints = 1 / pixelsPerPoint;
    return make<SpriteFrame>(&sheet, source, Rect{corner * toPoints, source.size() * toPoints},
                             full * toPoints);
}

} // namespace

// Members are initialised in the order of their declaration, so texture is set by the time source
// asks for its size.
SpriteFrame::SpriteFrame(Ref<Texture> whole)
    : texture(std::move(whole)), source({}, texture->getSize()), area(source), size(source.size()) {}

SpriteFrame::SpriteFrame(Ref<Texture> sheet, Rect pixelRect, Rect placement, Size fullSize)
    : texture(std::move(sheet)), source(pixelRect), area(placement), size(fullSize) {}

SpriteFrameCache& SpriteFrameCache::instance() {
    // Never deleted, so the cache releases no frame or texture while the program exits.
    static SpriteFrameCache& cache = *new SpriteFrameCache;
    return cache;
}

void SpriteFrameCache::addSheet(std::string_view path) {
    if (sheets.contains(path))
        return;
    const auto sheet = Dictionary::loadAsset(path);
    if (!sheet)
        return;
    const Dictionary* entries = sheet->findDictionary("frames");
    const Dictionary* metadata = sheet->findDictionary("metadata");
    if (!entries || !metadata || metadata->number("scale", 1) <= 0) {
        reportMissing(path, "not a sprite sheet");
        return;
    }
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which makes the folder empty.
    const std::string folder(path.substr(0, path.rfind('/') + 1));
    Texture* texture = TextureCache::instance().load(folder + metadata->text("textureFileName"));
    if (!texture)
        return;

    // The sheet is entered only once its list and texture are there, so a failed one can be tried
    // again. A malformed frame is left out without stopping the rest.
    std::vector<std::string>& names = sheets[std::string(path)];
    for (const auto& [name, entry] : entries->entries()) {
        if (auto frame =
                entry.nested ? readFrame(*entry.nested, *texture, metadata->number("scale", 1)) : nullptr) {
            frames[name] = std::move(frame);
            names.push_back(name);
        } else {
            reportMissing(path, "the frame " + name + " is malformed");
        }
    }
}

void SpriteFrameCache::prepareSoon(std::string_view path) const {
    const auto sheet = sheets.find(path);
    if (sheet == sheets.end() || sheet->second.empty())
        return;
    // The frames of a sheet are made from one texture, so the first name will do.
    if (const SpriteFrame* frame = find(sheet->second.front()))
        TextureCache::instance().prepareSoon(*frame->texture);
}

void SpriteFrameCache::removeSheet(std::string_view path) {
    const auto sheet = sheets.find(path);
    if (sheet == sheets.end())
        return;
    for (const std::string& name : sheet->second)
        frames.erase(name);
    sheets.erase(sheet);
}

// The pointer is borrowed; hold a Ref to keep the frame beyond removeSheet.
SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    const auto found = frames.find(name);
    return found == frames.end() ? nullptr : found->second.get();
}

Ref<SpriteFrame> loadPicture(std::string_view name) {
    if (name.empty())
        return nullptr;
    if (SpriteFrame* frame = SpriteFrameCache::instance().find(name))
        return frame;
    Texture* texture = TextureCache::instance().load(name);
    // Each such call makes a new frame, whose Ref keeps the texture from being purged.
    return texture ? make<SpriteFrame>(texture) : nullptr;
}

} // namespace engine
