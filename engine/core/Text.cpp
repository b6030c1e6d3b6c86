/*
 * Decodes UTF-8 one character at a time, taking the bytes it uses off the front of the caller's
 * view.
 */
#include "engine/core/Text.h"

#include <bit>

namespace engine {

char32_t takeCodePoint(std::string_view& text) {
    constexpr int MAX_LENGTH = 4;
    constexpr char32_t SMALLEST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: none for ASCII, two to four for longer sequences. A single
    // one marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > MAX_LENGTH)
        return REPLACEMENT_CHARACTER;

    char32_t code = lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text, and the next call starts with it.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return REPLACEMENT_CHARACTER;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    // Refuses values written longer than needed: c0 80 decodes to 0, below the 0x80 that two bytes
    // require.
    return code < SMALLEST_OF_LENGTH[length] || isSurrogate || code > 0x10ffff ? REPLACEMENT_CHARACTER : code;
}

} // namespace engine
