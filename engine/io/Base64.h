#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string encodeBase64(std::string_view bytes);
/// Skips whatever is not a Base64 digit, such as line breaks and padding.
std::string decodeBase64(std::string_view text);

} // namespace engine
