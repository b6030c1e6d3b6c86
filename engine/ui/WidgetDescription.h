#pragma once

#include "engine/io/Json.h"

#include <map>

namespace engine {

/// Named sets of widget keys.
using StyleSheet = std::map<std::string, Json, std::less<>>;
using LayoutVariables = std::map<std::string, Json, std::less<>>;

/// One widget of a layout file, seen with its styles applied and its variables filled in.
class WidgetDescription {
public:
    WidgetDescription(const Json& own, const StyleSheet& styles, LayoutVariables inherited);

    /// The widget's own value, or else that of its nearest style.
    Json operator[](std::string_view key) const;
    /// Those of its styles first.
    std::vector<Json> children() const;
    const LayoutVariables& variables() const { return vars; }

    /// A pair in which "50%" and "100%-80" count from `whole`.
    Vec2 measure(std::string_view key, Size whole) const;

private:
    Json fillIn(const Json& value) const;

    /// The widget, its style, that one's style and so on.
    std::vector<Json> layers;
    LayoutVariables vars;
};

} // namespace engine
