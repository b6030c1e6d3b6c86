#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Says what is wrong with a JSON asset. Loaders catch it and report the file.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A read-only value of a JSON asset, cheap to copy. An absent member reads as null, for which the
/// conversions give their fallback; a value of the wrong type throws `JsonError`.
class Json {
public:
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    explicit Json(float value);
    explicit Json(std::string value);
    static Json array(std::vector<Json> values);
    static Json object(Members values);
    static Json boolean(bool value);

    /// Null, and reported as missing, when the file is absent or does not parse.
    static Json loadAsset(std::string_view path);

    explicit operator bool() const { return data != nullptr; }
    bool isNumber() const;
    bool isText() const;
    bool isArray() const;

    const Json& operator[](std::string_view key) const;
    const Members& members() const;
    const std::vector<Json>& items() const;

    float number(float fallback = 0) const;
    int integer(int fallback = 0) const;
    bool flag(bool fallback = false) const;
    std::string text(std::string_view fallback = {}) const;
    /// Two numbers, or one that stands for both.
    Vec2 pair(Vec2 fallback = {}) const;
    /// "#rrggbb".
    Color color(Color fallback = WHITE) const;

private:
    struct Data;

    explicit Json(Data value);
    template <class T>
    const T& as(const char* expected) const;

    std::shared_ptr<const Data> data;
};

} // namespace engine
