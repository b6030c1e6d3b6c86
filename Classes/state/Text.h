#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

std::string toString(int number);
/// Thousands grouped with commas: "1,234,567".
std::string getDotDigit(int number);
/// The number that the leading digits of `text` give, 0 when there are none. It saturates, unlike atoi.
int textToInt(const std::string& text);
/// The same as an unsigned 32-bit number, which a negative number gives in its two's complement form: "-1" is
/// 4294967295. It saturates outside the range that either form covers.
std::uint32_t textToUnsigned(const std::string& text);

/// The non-empty stretches of `text` between occurrences of `separator`.
std::vector<std::string> splitString(std::string_view text, std::string_view separator);
void splitString(std::string_view text, std::string_view separator, std::vector<std::string>& pieces);
