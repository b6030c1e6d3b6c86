/*
 * Turns Java strings into UTF-8 and back, and Java byte arrays into vectors. Both text directions
 * go through UTF-16 units and share the surrogate constants below: toUtf8 joins pairs and hands
 * each character to appendUtf8, while toJavaString splits large characters into pairs again. The
 * bytes and UTF-8 are copied out of Java, so no Java buffer has to be released afterwards.
 */
#include "proj.android/jni/Conversions.h"

#include "engine/core/Text.h"

using namespace engine;

namespace {

constexpr char32_t FIRST_HIGH_SURROGATE = 0xd800;
constexpr char32_t FIRST_LOW_SURROGATE = 0xdc00;
constexpr char32_t FIRST_PAIRED_CHARACTER = 0x10000;
constexpr int SURROGATE_BITS = 10;
constexpr char32_t SURROGATE_MASK = (1 << SURROGATE_BITS) - 1;

// Clears the low ten bits before comparing, so 0xd800 to 0xdbff match the first high surrogate and
// 0xdc00 to 0xdfff the first low one.
bool isSurrogate(char32_t unit, char32_t first) {
    return (unit & ~SURROGATE_MASK) == first;
}

void appendUtf8(std::string& text, char32_t character) {
    constexpr unsigned char LEAD_MARKS[] = {0x00, 0xc0, 0xe0, 0xf0};
    const int trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The lead byte takes the bits above those of the trailing bytes, which hold six each: U+20AC
    // has two trailing bytes and becomes e2 82 ac.
    text += static_cast<char>(LEAD_MARKS[trailing] | character >> 6 * trailing);
    for (int left = trailing - 1; left >= 0; --left)
        text += static_cast<char>(0x80 | (character >> 6 * left & 0x3f));
}

} // namespace

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    std::vector<jchar> units(env->GetStringLength(text));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::string utf8;
    for (std::size_t index = 0; index < units.size(); ++index) {
        char32_t character = units[index];
        // Zero is no low surrogate, so a high one at the very end counts as unpaired and is
        // replaced.
        const char32_t next = index + 1 < units.size() ? units[index + 1] : 0;
        const bool isHigh = isSurrogate(character, FIRST_HIGH_SURROGATE);
        if (isHigh && isSurrogate(next, FIRST_LOW_SURROGATE)) {
            // The units d83d de00 give 0x3d << 10 | 0x200 = 0xf600, and adding 0x10000 makes
            // U+1F600.
            character = (character & SURROGATE_MASK) << SURROGATE_BITS | (next & SURROGATE_MASK);
            character += FIRST_PAIRED_CHARACTER;
            ++index;
        } else if (isHigh || isSurrogate(character, FIRST_LOW_SURROGATE)) {
            character = REPLACEMENT_CHARACTER;
        }
        appendUtf8(utf8, character);
    }
    return utf8;
}

jstring toJavaString(JNIEnv* env, std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t character = takeCodePoint(text);
        if (character < FIRST_PAIRED_CHARACTER) {
            units += static_cast<char16_t>(character);
        } else {
            const char32_t offset = character - FIRST_PAIRED_CHARACTER;
            units += static_cast<char16_t>(FIRST_HIGH_SURROGATE + (offset >> SURROGATE_BITS));
            units += static_cast<char16_t>(FIRST_LOW_SURROGATE + (offset & SURROGATE_MASK));
        }
    }
    // The length is passed along, so the units need no terminator and may include zeros.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::vector<std::uint8_t> toBytes(JNIEnv* env, jbyteArray array) {
    if (!array)
        return {};
    std::vector<std::uint8_t> bytes(env->GetArrayLength(array));
    env->GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()),
                            reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}
