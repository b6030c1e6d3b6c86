#pragma once

#include <concepts>
#include <string>
#include <variant>
#include <vector>

/// A JSON value that a command builds its answer from.
class Value {
public:
    using List = std::vector<Value>;
    using Members = std::vector<std::pair<std::string, Value>>;

    /// An empty object.
    Value() = default;
    template <std::same_as<bool> Flag>
    Value(Flag flag) : data(flag) {}
    template <class Number>
    requires(!std::same_as<Number, bool> && (std::is_arithmetic_v<Number> || std::is_enum_v<Number>))
        Value(Number number)
        : data(static_cast<double>(number)) {}
    Value(std::string text) : data(std::move(text)) {}
    Value(const char* text) : data(std::string(text)) {}
    Value(List items) : data(std::move(items)) {}

    static Value object(Members members);
    template <class Range>
    static Value listOf(const Range& items) {
        return List(items.begin(), items.end());
    }

    /// Adds a member to an object.
    void add(std::string key, Value value) {
        std::get<Members>(data).emplace_back(std::move(key), std::move(value));
    }
    /// Null when this is no object or has no such member.
    const Value* member(std::string_view key) const;
    const List* asList() const { return std::get_if<List>(&data); }
    const Members* asObject() const { return std::get_if<Members>(&data); }

    std::string toJson() const;
    /// A text as it stands; anything else as JSON.
    std::string toText() const;

private:
    template <class Writer>
    void write(Writer& writer) const;

    std::variant<Members, List, std::string, double, bool> data;
};
