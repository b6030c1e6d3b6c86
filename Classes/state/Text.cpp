/*
 * Turns numbers into text and back and cuts strings at a separator; both parsers read through
 * strtoll and clamp before they narrow, so an oversized number stops at the limit.
 */
#include "state/Text.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

std::string toString(int number) {
    return std::to_string(number);
}

std::string getDotDigit(int number) {
    constexpr int GROUP_SIZE = 3;
    std::string text = toString(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Working from the right leaves the places still to come unmoved: 1234567 takes commas at 4,
    // then at 1. Stopping above firstDigit keeps -123 from becoming -,123.
    for (int place = static_cast<int>(text.size()) - GROUP_SIZE; place > firstDigit; place -= GROUP_SIZE)
        text.insert(place, 1, ',');
    return text;
}

int textToInt(const std::string& text) {
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

std::uint32_t textToUnsigned(const std::string& text) {
    const long long number =
        std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, UINT32_MAX);
    return static_cast<std::uint32_t>(number);
}

std::vector<std::string> splitString(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::size_t end = separator.empty() ? text.npos : text.find(separator);
        // A separator at the very front gives end 0, so "a,,b" yields just two pieces.
        if (end > 0)
            pieces.emplace_back(text.substr(0, end));
        if (end == text.npos)
            break;
        text.remove_prefix(end + separator.size());
    }
    return pieces;
}

void splitString(std::string_view text, std::string_view separator, std::vector<std::string>& pieces) {
    pieces = splitString(text, separator);
}
