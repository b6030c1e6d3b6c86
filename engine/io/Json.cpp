/*
 * Parses JSON assets with rapidjson and copies them into a tree of immutable, shared `Json` nodes.
 * Null has no node at all, just an empty pointer, so absent members and JSON nulls look alike. The
 * typed accessors fetch their value through `as`, which throws on a wrong type. `loadAsset`
 * catches the errors of parsing and conversion itself, while those of the accessors reach the
 * caller.
 */
#include "engine/io/Json.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <variant>

namespace engine {

// The alternatives are distinct types, which lets the type alone tell what a node holds.
struct Json::Data {
    std::variant<bool, float, std::string, std::vector<Json>, Members> value;
};

namespace {

// Bounds the recursion of `convert`. The top object has depth 0, so a value at depth 64 passes and
// one at 65 is refused.
constexpr int MAX_NESTING = 64;
/// Far beyond any coordinate, and still safe to turn into an int.
constexpr double MAX_NUMBER = 1e9;

Json convert(const rapidjson::Value& value, int depth) {
    if (depth > MAX_NESTING)
        throw JsonError("nested too deeply");
    if (value.IsBool())
        return Json::boolean(value.GetBool());
    // Whole numbers take this path too, and a float holds them exactly up to 16777216. Clamping
    // turns 5e12 into 1e9.
    if (value.IsNumber())
        return Json(static_cast<float>(std::clamp(value.GetDouble(), -MAX_NUMBER, MAX_NUMBER)));
    if (value.IsString())
        return Json(std::string(value.GetString(), value.GetStringLength()));
    if (value.IsArray()) {
        std::vector<Json> items;
        for (const auto& item : value.GetArray())
            items.push_back(convert(item, depth + 1));
        return Json::array(std::move(items));
    }
    if (value.IsObject()) {
        Json::Members members;
        for (const auto& member : value.GetObject())
            members.emplace_back(member.name.GetString(), convert(member.value, depth + 1));
        return Json::object(std::move(members));
    }
    // JSON null ends up here and becomes a value without data.
    return {};
}

} // namespace

Json::Json(float value) : data(std::make_shared<Data>(Data{value})) {}

Json::Json(std::string value) : data(std::make_shared<Data>(Data{std::move(value)})) {}

Json::Json(Data value) : data(std::make_shared<Data>(std::move(value))) {}

Json Json::array(std::vector<Json> values) {
    return Json(Data{std::move(values)});
}

Json Json::object(Members values) {
    return Json(Data{std::move(values)});
}

Json Json::boolean(bool value) {
    return Json(Data{value});
}

Json Json::loadAsset(std::string_view path) {
    const auto source = files::readAsset(path);
    if (!source)
        return {};
    try {
        rapidjson::Document document;
        // The iterative parser keeps its stack on the heap. A deeply nested file therefore cannot
        // exhaust the call stack before `convert` gets to check the depth.
        if (document.Parse<rapidjson::kParseIterativeFlag>(source->c_str()).HasParseError())
            throw JsonError(format("%s (byte %d)", GetParseError_En(document.GetParseError()),
                                   document.GetErrorOffset()));
        if (!document.IsObject())
            throw JsonError("not a JSON object");
        return convert(document, 0);
    } catch (const JsonError& error) {
        reportMissing(path, error.what());
        return {};
    }
}

template <class T>
const T& Json::as(const char* expected) const {
    // Null yields a lasting empty value, as a reference is returned. This is why root["a"]["b"]
    // gives null, not an error, when "a" is absent.
    static const T NOTHING{};
    if (!data)
        return NOTHING;
    if (const T* value = std::get_if<T>(&data->value))
        return *value;
    // The value is quoted just when it is a text, in which case `text` succeeds and does not come
    // back to this throw.
    throw JsonError(format("expected %s%s", expected, isText() ? " in place of \"" + text() + "\"" : ""));
}

bool Json::isNumber() const {
    return data && std::holds_alternative<float>(data->value);
}

bool Json::isText() const {
    return data && std::holds_alternative<std::string>(data->value);
}

bool Json::isArray() const {
    return data && std::holds_alternative<std::vector<Json>>(data->value);
}

// Searches in file order, so the first of several equal keys wins.
const Json& Json::operator[](std::string_view key) const {
    static const Json ABSENT;
    const auto found = std::ranges::find(members(), key, &Members::value_type::first);
    return found == members().end() ? ABSENT : found->second;
}

const Json::Members& Json::members() const {
    return as<Members>("an object");
}

const std::vector<Json>& Json::items() const {
    return as<std::vector<Json>>("an array");
}

float Json::number(float fallback) const {
    return data ? as<float>("a number") : fallback;
}

// Values from a file were clamped by `convert` and fit an int. The fraction is cut off: 2.7 gives
// 2 and -2.7 gives -2.
int Json::integer(int fallback) const {
    return data ? static_cast<int>(number()) : fallback;
}

bool Json::flag(bool fallback) const {
    return data ? as<bool>("true or false") : fallback;
}

std::string Json::text(std::string_view fallback) const {
    if (isNumber())
        return format("%g", number());
    return data ? as<std::string>("a text") : std::string(fallback);
}

// 5 gives {5, 5} and [2, 3] gives {2, 3}. An array of another length throws, while a null element
// reads as 0.
Vec2 Json::pair(Vec2 fallback) const {
    if (!data)
        return fallback;
    if (isNumber())
        return {number(), number()};
    if (items().size() != 2)
        throw JsonError("expected two numbers");
    return {items()[0].number(), items()[1].number()};
}

Color Json::color(Color fallback) const {
    if (!data)
        return fallback;
    if (const auto parsed = parseColor(text()))
        return *parsed;
    throw JsonError("\"" + text() + "\" is not a colour");
}

} // namespace engine
