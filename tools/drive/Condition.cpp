/*
 * Parses a condition and tests it against an answer. `follow` walks the dotted path through
 * objects and lists to one value, and `holdsFor` compares that value with the wanted text, as
 * numbers where both sides are numbers. `describeFailure` walks the same path again to quote what
 * is there.
 */
#include "tools/drive/Condition.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

namespace {

constexpr std::string_view RELATIONS[] = {"==", "!=", "<", "<=", ">", ">=", "has", "lacks"};
constexpr std::size_t LONGEST_QUOTE = 600;
/// 2 to the 53rd.
constexpr double EXACT_LIMIT = 9007199254740992.0;

// Empty when any of the text is left over, so "3" is a number and "3a" or "" is not.
template <class Number>
std::optional<Number> toNumber(std::string_view text) {
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && stop == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

bool memberIs(const Value& item, std::string_view key, std::string_view wanted) {
    const Value* member = item.member(key);
    return member && member->toText() == wanted;
}

// Matches an item in one of three ways: "color=2" compares the named member, "#7" compares the
// tag, and a bare word compares the name or id of an object or the full text of anything else.
bool isItem(const Value& item, std::string_view wanted) {
    if (const std::size_t sign = wanted.find('='); sign != std::string_view::npos)
        return memberIs(item, wanted.substr(0, sign), wanted.substr(sign + 1));
    if (wanted.starts_with('#'))
        return memberIs(item, "tag", wanted.substr(1));
    return item.asObject() ? memberIs(item, "name", wanted) || memberIs(item, "id", wanted)
                           : item.toText() == wanted;
}

const Value* stepInto(const Value& value, std::string_view step) {
    const Value::List* items = value.asList();
    if (!items)
        return value.member(step);
    // In a list a whole number is always an index, counted from 0. Past the end it leads nowhere,
    // and is not tried as a name.
    if (const auto index = toNumber<std::size_t>(step))
        return *index < items->size() ? &(*items)[*index] : nullptr;
    const auto found = std::ranges::find_if(*items, [&](const Value& item) { return isItem(item, step); });
    return found == items->end() ? nullptr : &*found;
}

} // namespace

// The members are declared in the order path, relation, wanted, and are therefore initialized in
// that order, which is the order of the words on the line. The wanted text may contain blanks or
// be empty.
Condition::Condition(Arguments& arguments)
    : path(arguments.word()), relation(arguments.word()), wanted(arguments.rest()) {
    if (std::ranges::find(RELATIONS, relation) == std::end(RELATIONS))
        throw CommandError(relation + " is no operator");
}

const Value* Condition::follow(const Value& answer, Value& count) const {
    const Value* value = &answer;
    std::istringstream steps(path);
    for (std::string step; std::getline(steps, step, '.');) {
        // "size" has this meaning for lists alone; in an object it is looked up like any other
        // member. The result lives in the caller's `count`, so the returned pointer outlasts this
        // call.
        if (step == "size" && value->asList())
            return &(count = value->asList()->size());
        value = stepInto(*value, step);
        if (!value)
            break;
    }
    return value;
}

// A list needs a whole item to match, while plain text needs just a part: "1" is in the text "10"
// but not in a list that holds only "10".
bool Condition::isIn(const Value& whole) const {
    if (const Value::List* items = whole.asList())
        return std::ranges::any_of(*items, [this](const Value& item) { return isItem(item, wanted); });
    if (const Value::Members* members = whole.asObject()) {
        return std::ranges::any_of(*members, [this](const auto& member) {
            return member.first == wanted || member.second.toText().find(wanted) != std::string::npos;
        });
    }
    return whole.toText().find(wanted) != std::string::npos;
}

bool Condition::holdsFor(const Value& answer) const {
    Value count;
    const Value* found = follow(answer, count);
    // A path that leads nowhere fails every operator, even `!=` and `lacks`.
    if (!found)
        return false;
    if (relation == "has" || relation == "lacks")
        return isIn(*found) == (relation == "has");

    const auto actual = toNumber<double>(found->toText());
    const auto expected = toNumber<double>(wanted);
    const bool areNumbers = actual && expected;
    // Past the whole numbers that a double holds exactly, such as a long row of flags, only the text tells.
    const bool areExact =
        areNumbers && std::abs(*actual) <= EXACT_LIMIT && std::abs(*expected) <= EXACT_LIMIT;
    // Comparing numbers as well as text lets 1 equal a wanted "1.0".
    const bool equal = found->toText() == wanted || (areExact && *actual == *expected);
    if (relation == "==" || relation == "!=")
        return equal == (relation == "==");
    if (!areNumbers)
        return false;
    // Equal values satisfy just `<=` and `>=`. Otherwise 5 against 7 is less, which agrees with
    // `<` and `<=` and disagrees with `>` and `>=`.
    return equal ? relation.ends_with('=') : (*actual < *expected) == relation.starts_with('<');
}

std::string Condition::describeFailure(const Value& answer) const {
    Value count;
    const Value* found = follow(answer, count);
    return "wanted " + path + " " + relation + " " + wanted + ", but it is " +
           (found ? found->toJson().substr(0, LONGEST_QUOTE) : "absent");
}
