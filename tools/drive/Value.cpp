/*
 * Stores command answers as JSON values and writes them out as text. The writer walks the variant
 * recursively, so nested lists and objects come out in the order in which they were filled. A
 * member lookup goes from front to back, so the first of two equal keys wins.
 */
#include "tools/drive/Value.h"

#include <cmath>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

Value Value::object(Members members) {
    Value value;
    value.data = std::move(members);
    return value;
}

const Value* Value::member(std::string_view key) const {
    if (const Members* members = asObject()) {
        for (const auto& [name, value] : *members) {
            if (name == key)
                return &value;
        }
    }
    return nullptr;
}

template <class Writer>
void Value::write(Writer& writer) const {
    if (const Members* members = asObject()) {
        writer.StartObject();
        for (const auto& [name, value] : *members) {
            writer.Key(name.c_str());
            value.write(writer);
        }
        writer.EndObject();
    } else if (const List* items = asList()) {
        writer.StartArray();
        for (const Value& item : *items)
            item.write(writer);
        writer.EndArray();
    } else if (const auto* text = std::get_if<std::string>(&data)) {
        writer.String(text->c_str());
    } else if (const auto* flag = std::get_if<bool>(&data)) {
        writer.Bool(*flag);
    } else if (const double number = std::get<double>(data); !std::isfinite(number)) {
        // JSON has no form for infinity or NaN, so they are caught before the rounding below.
        writer.Null();
    } else if (number == std::trunc(number)) {
        writer.Int64(static_cast<std::int64_t>(number));
    } else {
        // Fractions keep three decimals, so 0.12345 becomes 123.45, then 123, and is written as
        // 0.123. Whole numbers have already left through the integer branch above, so 3.0 is
        // written as 3.
        constexpr double STEPS_PER_UNIT = 1000;
        writer.Double(std::round(number * STEPS_PER_UNIT) / STEPS_PER_UNIT);
    }
}

std::string Value::toJson() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    write(writer);
    return buffer.GetString();
}

std::string Value::toText() const {
    const auto* text = std::get_if<std::string>(&data);
    return text ? *text : toJson();
}
