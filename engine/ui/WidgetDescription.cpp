/*
 * Resolves one widget of a layout to its final values. The constructor settles the variables and
 * stacks the widget and its chain of styles as layers; lookups search those layers nearest first
 * and fill in placeholders. Since filling waits for the lookup, a key written in a style can use a
 * variable set by the widget. Unknown styles, unknown variables and bad lengths throw JsonError.
 */
#include "engine/ui/WidgetDescription.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

constexpr std::size_t MAX_STYLE_CHAIN = 16;

float measureOne(const Json& value, float whole) {
    if (!value.isText())
        return value.number();
    float percent = 0;
    // Stays 0 when nothing follows the percent sign. Of 640, "50%" gives 320 and "100%-80" gives
    // 640 - 80 = 560.
    float extra = 0;
    const std::string text = value.text();
    if (text.find('%') == std::string::npos || std::sscanf(text.c_str(), "%f%%%f", &percent, &extra) < 1 ||
        !std::isfinite(percent + extra))
        throw JsonError("\"" + text + "\" is not a length");
    return whole * percent / 100 + extra;
}

} // namespace

WidgetDescription::WidgetDescription(const Json& own, const StyleSheet& styles, LayoutVariables inherited)
    : layers{own}, vars(std::move(inherited)) {
    // The widget's own variables may use its ancestors', and may name its style.
    LayoutVariables ownVars;
    // Filled in from the inherited variables alone: siblings cannot see each other, and "{w}"
    // inside an own w means the ancestor's.
    for (const auto& [name, value] : own["vars"].members())
        ownVars[name] = fillIn(value);
    for (auto& [name, value] : ownVars)
        vars[name] = std::move(value);

    while (const Json styleName = fillIn(layers.back()["style"])) {
        const auto style = styles.find(styleName.text());
        // The widget itself counts as a layer, so sixteen styles fit and a seventeenth throws,
        // which ends a cycle.
        if (style == styles.end() || layers.size() > MAX_STYLE_CHAIN)
            throw JsonError("the style " + styleName.text() + " is unknown or names itself");
        layers.push_back(style->second);
        // Keeps a name that is already set: own and inherited variables beat a style's, and a
        // nearer style beats a farther one.
        for (const auto& [name, value] : style->second["vars"].members())
            vars.try_emplace(name, fillIn(value));
    }
}

Json WidgetDescription::operator[](std::string_view key) const {
    for (const Json& layer : layers) {
        if (layer[key])
            return fillIn(layer[key]);
    }
    return {};
}

std::vector<Json> WidgetDescription::children() const {
    std::vector<Json> all;
    for (const Json& layer : layers)
        all.insert(all.begin(), layer["children"].items().begin(), layer["children"].items().end());
    return all;
}

Vec2 WidgetDescription::measure(std::string_view key, Size whole) const {
    const Json value = (*this)[key];
    if (!value.isArray() || value.items().size() != 2)
        return value.pair();
    return {measureOne(value.items()[0], whole.width), measureOne(value.items()[1], whole.height)};
}

Json WidgetDescription::fillIn(const Json& value) const {
    if (value.isArray()) {
        std::vector<Json> items;
        for (const Json& item : value.items())
            items.push_back(fillIn(item));
        return Json::array(std::move(items));
    }
    if (!value.isText())
        return value;
    std::string text = value.text();
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const std::size_t close = text.find('}', open);
        const auto variable =
            close == std::string::npos ? vars.end() : vars.find(text.substr(open + 1, close - open - 1));
        if (variable == vars.end())
            throw JsonError("\"" + text + "\" uses an unknown variable");
        // A lone placeholder gives the variable's value itself, so a number or an array keeps its
        // type.
        if (open == 0 && close == text.size() - 1)
            return variable->second;
        const std::string filling = variable->second.text();
        text.replace(open, close - open + 1, filling);
        // Skips the inserted text, so braces inside a value are not expanded again and the loop
        // ends.
        open += filling.size();
    }
    return Json(std::move(text));
}

} // namespace engine
