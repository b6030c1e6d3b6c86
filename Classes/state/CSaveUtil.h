#pragma once

#include "engine/io/PropertyList.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// A dictionary of texts kept in one property-list file of the writable folder. Setters change only the
/// copy in memory; flush() writes it. A getter gives its fallback for a missing key and for an empty text.
class CSaveUtil {
public:
    /// The store of the game's save file.
    static CSaveUtil* sharedInstance();
    /// Drops that store, so that the next use reads the file anew. For tests.
    static void destroyInstance();

    explicit CSaveUtil(const std::string& fileName);
    /// A store in memory alone, which no file backs: flush() fails.
    CSaveUtil() = default;

    /// Reads the file again. A missing one gives an empty store; so does a damaged one, which is set aside.
    void loadData();
    /// Replaces the file atomically. False, with the old file kept, when it cannot be written.
    bool flush();
    /// The file's text as last flushed.
    std::string getSavedData() const;
    /// Replaces the file with `text`; nine characters or fewer empty the store. False, with nothing
    /// changed, when a longer text is no dictionary or the file cannot be written.
    bool loadFromString(const std::string& text);
    static bool saveToFile(std::string_view text, const std::string& file);

    int getIntegerForKey(std::string_view key, int fallback = 0) const;
    /// True only for the number 1.
    bool getBoolForKey(std::string_view key, bool fallback = false) const;
    float getFloatForKey(std::string_view key, float fallback = 0) const;
    std::string getStringForKey(std::string_view key, std::string_view fallback = {}) const;
    /// A nested dictionary; null when there is none.
    const engine::Dictionary* getObjectForKey(std::string_view key) const;
    bool hasKey(std::string_view key) const { return dictionary.entries().contains(key); }
    /// The bytes past the end of the stored text become `fill`.
    void getByteArray(std::string_view key, std::span<std::uint8_t> bytes, std::uint8_t fill = 0) const;

    void setIntegerForKey(std::string_view key, int value);
    void setBoolForKey(std::string_view key, bool value);
    void setFloatForKey(std::string_view key, float value);
    void setStringForKey(std::string_view key, std::string value);
    /// One character a byte, counted from "0".
    void setByteArray(std::string_view key, std::span<const std::uint8_t> bytes);

private:
    const std::string* findValue(std::string_view key) const;
    bool replaceFile(std::string_view text);

    std::string path;
    engine::Dictionary dictionary;
    bool isDamagedFileInTheWay = false;
};
