/*
 * Cuts a command line into words from the front and turns them into numbers. `left` never starts
 * with a blank, so it is empty exactly when no word remains.
 */
#include "tools/drive/Arguments.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace {

template <class Number>
Number parse(const std::string& word) {
    Number value{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // The whole word must be used, so "12x" fails, and so do "inf" and "nan", which `from_chars`
    // accepts for a double.
    if (stop != end || error != std::errc{} || !std::isfinite(value))
        throw CommandError("\"" + word + "\" is not a usable number");
    return value;
}

} // namespace

Arguments::Arguments(std::string_view line) : left(line) {
    skipBlanks();
}

void Arguments::skipBlanks() {
    left.erase(0, left.find_first_not_of(" \t"));
}

std::string Arguments::word() {
    if (left.empty())
        throw CommandError("an argument is missing");
    std::string first = left.substr(0, left.find_first_of(" \t"));
    left.erase(0, first.size());
    skipBlanks();
    return first;
}

int Arguments::integer() {
    return parse<int>(word());
}

double Arguments::number() {
    return parse<double>(word());
}

std::string Arguments::rest() {
    return std::exchange(left, {});
}
