/*
 * Keeps settings as texts in a `Dictionary` loaded from a property list, and writes them back on
 * `flush`. Integers and bytes are stored through `setString`, which decides whether anything
 * changed.
 */
#include "engine/io/UserDefaults.h"

#include "engine/io/Files.h"

#include <charconv>

namespace engine {

UserDefaults& UserDefaults::instance() {
    static UserDefaults defaults;
    // Loading discards changes that were not flushed, so call `flush` before moving the writable
    // folder.
    if (std::string file = files::writablePath("userdefaults.plist"); file != defaults.path)
        defaults.load(std::move(file));
    return defaults;
}

// A missing file leaves the values empty. A malformed one is renamed first, so that the next
// `flush` does not overwrite it.
void UserDefaults::load(std::string file) {
    path = std::move(file);
    values.clear();
    changed = false;
    const auto xml = files::read(path);
    if (!xml)
        return;
    if (auto parsed = Dictionary::parse(*xml))
        values = std::move(*parsed);
    else
        files::setAside(path);
}

std::string UserDefaults::getString(std::string_view key, std::string_view fallback) const {
    return values.text(key, fallback);
}

std::int64_t UserDefaults::getInteger(std::string_view key, std::int64_t fallback) const {
    std::int64_t value = fallback;
    if (const std::string* text = values.findText(key))
        std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
}

std::vector<std::uint8_t> UserDefaults::getBytes(std::string_view key) const {
    const std::string bytes = values.text(key);
    return {bytes.begin(), bytes.end()};
}

void UserDefaults::setString(std::string_view key, std::string value) {
    // An equal value does not count as a change, which spares `flush` a needless write.
    if (const std::string* old = values.findText(key); old && *old == value)
        return;
    values.set(key, std::move(value));
    changed = true;
}

void UserDefaults::setInteger(std::string_view key, std::int64_t value) {
    setString(key, std::to_string(value));
}

void UserDefaults::setBytes(std::string_view key, std::span<const std::uint8_t> bytes) {
    setString(key, {bytes.begin(), bytes.end()});
}

void UserDefaults::remove(std::string_view key) {
    changed |= values.findText(key) != nullptr;
    values.erase(key);
}

// A failed write leaves `changed` set, so the next call tries again.
bool UserDefaults::flush() {
    if (changed && files::write(path, values.serialize()))
        changed = false;
    return !changed;
}

} // namespace engine
