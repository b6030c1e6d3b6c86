#pragma once

#include <string_view>

namespace engine {

constexpr char32_t REPLACEMENT_CHARACTER = 0xfffd;

/// Removes the first character from a non-empty UTF-8 text and returns it. A malformed sequence gives
/// the replacement character.
char32_t takeCodePoint(std::string_view& text);

} // namespace engine
