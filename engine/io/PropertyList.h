#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The dictionary of an XML property list: texts and nested dictionaries under text keys. Numbers in a file
/// are read as their text, booleans as "1" and "0", and an array as a dictionary keyed "0", "1" and so on.
class Dictionary {
public:
    struct Entry {
        std::string text;
        std::shared_ptr<const Dictionary> nested;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    /// Nothing when the text is not a property list whose top is a dictionary.
    static std::optional<Dictionary> parse(std::string_view xml);
    /// Reports the asset as missing when it is absent or malformed.
    static std::optional<Dictionary> loadAsset(std::string_view path);
    /// Always well-formed XML, and `parse` gives back every text byte for byte: one that XML cannot carry
    /// is written as data.
    std::string serialize() const;

    /// Null when the key is absent or holds a dictionary.
    const std::string* findText(std::string_view key) const;
    /// Null when the key is absent or holds a text.
    const Dictionary* findDictionary(std::string_view key) const;
    std::string text(std::string_view key, std::string_view fallback = {}) const;
    /// The fallback also stands in for a text that is not a finite number.
    float number(std::string_view key, float fallback = 0) const;

    void set(std::string_view key, std::string value);
    void set(std::string_view key, Dictionary value);
    void erase(std::string_view key);
    void clear() { items.clear(); }
    const Entries& entries() const { return items; }

private:
    Entry& slot(std::string_view key);

    Entries items;
};

} // namespace engine
