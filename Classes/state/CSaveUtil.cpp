/*
 * Keeps the game's settings as texts in a dictionary and moves them to and from one file. Typed
 * getters and setters convert between those texts and numbers, flags or byte arrays. Both flush()
 * and loadFromString() write through replaceFile(), which will not overwrite a damaged file that
 * could not be set aside.
 */
#include "state/CSaveUtil.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "state/Text.h"

#include <memory>

using namespace engine;

namespace {

constexpr const char* SAVE_FILE = "qelsavedata.plist";
/// The host answers with a text no longer than this when it has no save.
constexpr std::size_t LONGEST_EMPTY_TEXT = 9;

std::unique_ptr<CSaveUtil> instance;

} // namespace

CSaveUtil* CSaveUtil::sharedInstance() {
    if (!instance)
        instance = std::make_unique<CSaveUtil>(SAVE_FILE);
    return instance.get();
}

void CSaveUtil::destroyInstance() {
    instance.reset();
}

CSaveUtil::CSaveUtil(const std::string& fileName) : path(files::writablePath(fileName)) {
    loadData();
}

void CSaveUtil::loadData() {
    auto loaded = Dictionary::parse(getSavedData());
    // True only if the text did not parse, the file is there and moving it away failed. The order
    // matters: setAside() is tried only for an existing file that is damaged.
    isDamagedFileInTheWay = !loaded && files::exists(path) && !files::setAside(path);
    dictionary = std::move(loaded).value_or(Dictionary());
}

bool CSaveUtil::flush() {
    return replaceFile(dictionary.serialize());
}

std::string CSaveUtil::getSavedData() const {
    return files::read(path).value_or("");
}

bool CSaveUtil::loadFromString(const std::string& text) {
    // A short text stands for "no save" and is swapped for an empty dictionary, so that the file
    // still holds something that parses.
    const std::string contents = text.size() > LONGEST_EMPTY_TEXT ? text : Dictionary().serialize();
    auto restored = Dictionary::parse(contents);
    if (!restored) {
        logError("the text given for %s is not a property list", path);
        return false;
    }
    // The text is parsed before the file is touched, and the memory changes only after the write
    // succeeds. A failure at either step therefore leaves the dictionary as it was.
    if (!replaceFile(contents))
        return false;
    dictionary = std::move(*restored);
    return true;
}

bool CSaveUtil::saveToFile(std::string_view text, const std::string& file) {
    return files::write(file, text);
}

bool CSaveUtil::replaceFile(std::string_view text) {
    // A store made by the default constructor has no path.
    if (path.empty())
        return false;
    // Setting the damaged file aside is tried again before each write, since what blocked it may
    // have passed. Until it succeeds, nothing is written.
    if (isDamagedFileInTheWay && !files::setAside(path))
        return false;
    isDamagedFileInTheWay = false;
    return saveToFile(text, path);
}

const std::string* CSaveUtil::findValue(std::string_view key) const {
    const std::string* text = dictionary.findText(key);
    // An empty text counts as missing, which gives the getters their fallback. The pointer leads
    // into the dictionary, so use it before the next change.
    return text && !text->empty() ? text : nullptr;
}

int CSaveUtil::getIntegerForKey(std::string_view key, int fallback) const {
    const std::string* text = findValue(key);
    return text ? textToInt(*text) : fallback;
}

bool CSaveUtil::getBoolForKey(std::string_view key, bool fallback) const {
    // The fallback passes through as 0 or 1. A stored 2 gives false.
    return getIntegerForKey(key, fallback) == 1;
}

float CSaveUtil::getFloatForKey(std::string_view key, float fallback) const {
    return findValue(key) ? dictionary.number(key, 0) : fallback;
}

std::string CSaveUtil::getStringForKey(std::string_view key, std::string_view fallback) const {
    const std::string* text = findValue(key);
    return text ? *text : std::string(fallback);
}

const Dictionary* CSaveUtil::getObjectForKey(std::string_view key) const {
    return dictionary.findDictionary(key);
}

void CSaveUtil::getByteArray(std::string_view key, std::span<std::uint8_t> bytes, std::uint8_t fill) const {
    const std::string text = getStringForKey(key);
    // With the text "102" and four bytes to fill, the result is 1, 0, 2 and then the fill.
    // Characters beyond the span are ignored.
    for (std::size_t index = 0; index < bytes.size(); ++index)
        bytes[index] = index < text.size() ? static_cast<std::uint8_t>(text[index] - '0') : fill;
}

void CSaveUtil::setIntegerForKey(std::string_view key, int value) {
    dictionary.set(key, toString(value));
}

void CSaveUtil::setBoolForKey(std::string_view key, bool value) {
    setIntegerForKey(key, value);
}

void CSaveUtil::setFloatForKey(std::string_view key, float value) {
    dictionary.set(key, format("%f", value));
}

void CSaveUtil::setStringForKey(std::string_view key, std::string value) {
    dictionary.set(key, std::move(value));
}

void CSaveUtil::setByteArray(std::string_view key, std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        const char letter = static_cast<char>(byte + '0');
        // Byte 5 becomes "5" and byte 10 becomes ":". Byte 208 wraps round to the null character,
        // where the text ends, so it and the bytes after it read back as the fill.
        if (letter == '\0')
            break;
        text += letter;
    }
    setStringForKey(key, std::move(text));
}
