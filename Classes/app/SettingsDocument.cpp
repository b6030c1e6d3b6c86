/*
 * Turns the server's JSON text into entries that keep only string members, and reads typed values
 * out of them. Both parse functions build entries through entryOf, and every reader ends in text,
 * so an absent member falls back the same way everywhere. Input that does not parse leaves a null
 * document, neither array nor object, and so yields an empty list or nothing.
 */
#include "app/SettingsDocument.h"

#include "state/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <rapidjson/document.h>

namespace {

using Limits = std::numeric_limits<int>;

rapidjson::Document parse(const std::string& json) {
    rapidjson::Document document;
    // The recursive parser would overflow the stack on deeply nested input.
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str());
    return document;
}

SettingsEntry entryOf(const rapidjson::Value& value) {
    SettingsEntry entry{.isObject = value.IsObject()};
    if (!entry.isObject)
        return entry;
    for (const auto& member : value.GetObject()) {
        // When a name repeats, emplace keeps its first string value.
        if (member.value.IsString())
            entry.members.emplace(member.name.GetString(), member.value.GetString());
    }
    return entry;
}

} // namespace

std::string SettingsEntry::text(const std::string& name) const {
    const auto member = members.find(name);
    return member == members.end() ? "" : member->second;
}

int SettingsEntry::number(const std::string& name) const {
    return textToInt(text(name));
}

int SettingsEntry::index(const std::string& name) const {
    // "1" gives 0, while "0" or an absent member gives -1, so callers must check the range. The
    // lower bound keeps the subtraction from overflowing.
    return std::max(number(name), Limits::min() + 1) - 1;
}

int SettingsEntry::scaled(const std::string& name, double scale) const {
    const std::string digits = text(name);
    double value = 0;
    // Text that is not a number leaves the 0 in place.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // NaN would pass through the clamp, and casting it to int is undefined.
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp<double>(value * scale, Limits::min(), Limits::max()));
}

bool SettingsEntry::isNoneNegative(std::initializer_list<const char*> names) const {
    return std::ranges::none_of(names, [this](const char* name) { return number(name) < 0; });
}

std::vector<SettingsEntry> parseSettingsList(const std::string& json) {
    const rapidjson::Document document = parse(json);
    std::vector<SettingsEntry> entries;
    if (document.IsArray()) {
        // An element that is no object still takes its place, as a caller may match entries to
        // rows by position.
        for (const rapidjson::Value& value : document.GetArray())
            entries.push_back(entryOf(value));
    }
    return entries;
}

std::optional<SettingsEntry> parseSettingsObject(const std::string& json) {
    const rapidjson::Document document = parse(json);
    return document.IsObject() ? std::optional(entryOf(document)) : std::nullopt;
}
