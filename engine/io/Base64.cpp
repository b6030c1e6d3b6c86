/*
 * Converts between bytes and Base64 text by shifting bits through a small buffer, eight at a time
 * on one side and six on the other.
 */
#include "engine/io/Base64.h"

namespace engine {
namespace {

constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int DIGIT_BITS = 6;
constexpr int BYTE_BITS = 8;
constexpr unsigned DIGIT_MASK = 63;
constexpr std::size_t GROUP_LENGTH = 4;

} // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    unsigned pending = 0;
    int bits = 0;
    for (const char byte : bytes) {
        // Older bits are pushed out at the top of the unsigned value, which is harmless as only
        // the lowest ones are still to be written.
        pending = pending << BYTE_BITS | static_cast<unsigned char>(byte);
        for (bits += BYTE_BITS; bits >= DIGIT_BITS; bits -= DIGIT_BITS)
            text += DIGITS[pending >> (bits - DIGIT_BITS) & DIGIT_MASK];
    }
    // Fills the last digit with zero bits: "M" is 77, which gives T, then Q, and two padding signs
    // follow.
    if (bits > 0)
        text += DIGITS[pending << (DIGIT_BITS - bits) & DIGIT_MASK];
    while (text.size() % GROUP_LENGTH != 0)
        text += '=';
    return text;
}

std::string decodeBase64(std::string_view text) {
    std::string bytes;
    unsigned pending = 0;
    int bits = 0;
    for (const char letter : text) {
        const std::size_t digit = DIGITS.find(letter);
        // Skips whatever is not a digit, including padding and line breaks.
        if (digit == std::string_view::npos)
            continue;
        pending = pending << DIGIT_BITS | static_cast<unsigned>(digit);
        bits += DIGIT_BITS;
        if (bits >= BYTE_BITS) {
            bits -= BYTE_BITS;
            // The cast keeps the low eight bits: T and Q make 1232, and shifted right by 4 that is
            // 77 again. The four bits left over are dropped.
            bytes += static_cast<char>(pending >> bits);
        }
    }
    return bytes;
}

} // namespace engine
