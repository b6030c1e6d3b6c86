/*
 * Builds frame animations from numbered pictures and shares them through one cache. The two public
 * functions differ only in the frame finder they hand to cachedAnimation, which looks up the name
 * first and collects frames on a miss.
 */
#include "framework/AnimationCache.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <map>
#include <string>

using namespace engine;

namespace {

using FindFrame = Ref<SpriteFrame> (*)(std::string_view name, int number);

// Number 3 of "walk" is "walk_03.png". Existence is checked first, so that an absent frame gives
// null and is not passed to loadPicture.
Ref<SpriteFrame> findInSheetsOrFiles(std::string_view name, int number) {
    const std::string frame = engine::format("%s_%02d.png", name, number);
    const bool exists = SpriteFrameCache::instance().find(frame) || files::assetExists(frame);
    return exists ? loadPicture(frame) : nullptr;
}

Ref<SpriteFrame> findInSheets(std::string_view name, int number) {
    return SpriteFrameCache::instance().find(engine::format("%s%02d.png", name, number));
}

Ref<Animation> cachedAnimation(std::string_view name, int count, float delay, FindFrame findFrame) {
    // The key is the name alone, so both public functions share an entry when given the same name.
    static std::map<std::string, Ref<Animation>, std::less<>> gAnimateCache;
    if (const auto cached = gAnimateCache.find(name); cached != gAnimateCache.end())
        return cached->second;

    std::vector<Ref<SpriteFrame>> frames;
    for (int number = 0; number < count; ++number) {
        // Skipped numbers leave no gap: if only 0, 1 and 3 exist, they play as three successive
        // frames.
        if (Ref<SpriteFrame> frame = findFrame(name, number))
            frames.push_back(std::move(frame));
    }
    auto animation = make<Animation>(std::move(frames), delay);
    // An empty one is not kept: its sheet may yet be loaded.
    if (!animation->frames.empty())
        gAnimateCache.emplace(name, animation);
    else if (count > 0)
        reportMissing(name, "the animation has no frames");
    // The caller gets an animation object even when it has no frames.
    return animation;
}

} // namespace

Ref<Animation> createAnimate(std::string_view name, int count, float delay) {
    return cachedAnimation(name, count, delay, findInSheetsOrFiles);
}

Ref<Animation> createCharacterAnimate(std::string_view name, int count, float delay) {
    return cachedAnimation(name, count, delay, findInSheets);
}
