#pragma once

#include <string>
#include <vector>

/// The fields of a request's text. Unlike the game's lists, it keeps the empty ones.
std::vector<std::string> splitFields(const std::string& text);

/// 0 when the field is absent or holds no number.
int numberField(const std::vector<std::string>& fields, std::size_t index);
