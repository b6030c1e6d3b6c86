#pragma once

#include <string>
#include <string_view>
#include <vector>

std::string toString(int number);
/// Thousands grouped with commas: "1,234,567".
std::string getDotDigit(int number);
/// The number that the leading digits of `text` give, 0 when there are none. It saturates, unlike atoi.
int textToInt(const std::string& text);

/// The non-empty stretches of `text` between occurrences of `separator`.
std::vector<std::string> splitString(std::string_view text, std::string_view separator);
void splitString(std::string_view text, std::string_view separator, std::vector<std::string>& pieces);
