/*
 * Reads armature files into constant data and keeps them by path until they are removed. Reading
 * goes from sheets to parts to movements, each step using the one before. Anything wrong on the
 * way is thrown as a JsonError and caught in `addArmatureFile`, which reports it and adds nothing,
 * so no half-read armature can be found. Armatures look up the result by the name inside the file,
 * not by path.
 */
#include "engine/anim/ArmatureData.h"

#include "engine/action/Easing.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

using ArmaturesByPath = std::map<std::string, std::shared_ptr<const ArmatureData>, std::less<>>;

ArmaturesByPath& addedFiles() {
    // Never destroyed, so it can still be used while other static objects are torn down at exit.
    static ArmaturesByPath& files = *new ArmaturesByPath;
    return files;
}

Easing readEasing(const Json& key) {
    const std::string name = key["ease"].text("linear");
    if (const Easing curve = ease::named(name))
        return curve;
    throw JsonError("no easing is called " + name);
}

template <class Value, class Read>
Channel<Value> readChannel(const Json& part, const Json& keys, std::string_view property, Read read) {
    Channel<Value> channel;
    for (const Json& key : keys.items()) {
        // A key that lacks the property is passed over, so one key may set the position alone and
        // leave the opacity to blend between its neighbours.
        if (key[property])
            channel.keys.push_back({key["t"].number(), read(key[property]), readEasing(key)});
    }
    if (channel.keys.empty())
        channel.keys.push_back({0, read(part[property]), ease::linear});
    // Channel finds its place by binary search and needs this order. Stable, so that two keys at
    // one time make a jump: the value blends towards the first and continues from the second.
    std::ranges::stable_sort(channel.keys, {}, &Channel<Value>::Key::time);
    return channel;
}

ArmatureData::Track readTrack(const Json& part, const Json& keys) {
    // The order has to match the members of Track. Position and scale have the same type, so the
    // compiler would not notice if they were swapped.
    return {
        readChannel<Vec2>(part, keys, "pos", [](const Json& value) { return value.pair(); }),
        readChannel<Vec2>(part, keys, "scale",
                          [](const Json& value) {
                              return value.pair({1, 1});
                          }),
        readChannel<float>(part, keys, "rotation", [](const Json& value) { return value.number(); }),
        readChannel<float>(part, keys, "opacity", [](const Json& value) { return value.number(OPAQUE); }),
        readChannel<Color>(part, keys, "color", [](const Json& value) { return value.color(); }),
        readChannel<Ref<SpriteFrame>>(part, keys, "image",
                                      [](const Json& value) { return loadPicture(value.text()); }),
    };
}

/// The index of the part of that name among the first `count`.
int partIndex(const std::vector<Json>& parts, std::size_t count, const std::string& name) {
    for (std::size_t i = 0; i < count; ++i) {
        if (parts[i]["name"].text() == name)
            return static_cast<int>(i);
    }
    throw JsonError("no earlier part is called " + name);
}

ArmatureData::Movement readMovement(const std::vector<Json>& parts, const Json& source) {
    ArmatureData::Movement movement{source["name"].text(), source["duration"].number(),
                                    source["loop"].flag()};
    for (const auto& [name, keys] : source["tracks"].members())
        partIndex(parts, parts.size(), name);
    for (const Json& part : parts)
        movement.tracks.push_back(readTrack(part, source["tracks"][part["name"].text()]));
    return movement;
}

ArmatureData readArmature(const Json& file) {
    // Sheets go first, since an image below may be the name of one of their frames.
    for (const Json& sheet : file["sheets"].items())
        SpriteFrameCache::instance().addSheet(sheet.text());
    ArmatureData data{.name = file["name"].text()};
    const std::vector<Json>& parts = file["parts"].items();
    for (const Json& part : parts) {
        // Searches just the parts read so far; the third part can name the first or second, but
        // neither itself nor a later one. This rules out cycles and lets draw work in a single
        // pass.
        const int parent = part["parent"] ? partIndex(parts, data.parts.size(), part["parent"].text()) : -1;
        data.parts.push_back({parent, part["anchor"].pair(ANCHOR_CENTER), part["additive"].flag()});
    }
    // With no source there are no keys, so each channel falls back to the part's own value.
    data.rest = readMovement(parts, {});
    for (const Json& movement : file["movements"].items())
        data.movements.push_back(readMovement(parts, movement));
    return data;
}

} // namespace

std::shared_ptr<const ArmatureData> ArmatureData::named(std::string_view name) {
    // Goes through the files in order of their paths, so if two give the same name, the path that
    // sorts first wins.
    for (const auto& [path, data] : addedFiles()) {
        if (data->name == name)
            return data;
    }
    return nullptr;
}

void addArmatureFile(std::string_view path) {
    // A path that is already there is not read again; it has to be removed first to pick up a
    // changed file.
    if (addedFiles().contains(path))
        return;
    try {
        if (const Json file = Json::loadAsset(path))
            addedFiles().emplace(path, std::make_shared<const ArmatureData>(readArmature(file)));
    } catch (const JsonError& error) {
        reportMissing(path, error.what());
    }
}

void removeArmatureFile(std::string_view path) {
    // Drops the map's share of the data; armatures hold their own.
    addedFiles().erase(std::string(path));
}

} // namespace engine
