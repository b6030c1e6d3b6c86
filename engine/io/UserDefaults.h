#pragma once

#include "engine/io/PropertyList.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Small settings and caches that outlast a run, kept in one file of the writable folder. Setters change
/// only the copy in memory; `flush` writes it.
class UserDefaults {
public:
    /// Reads the file on first use, and again if the writable folder has changed.
    static UserDefaults& instance();

    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    std::int64_t getInteger(std::string_view key, std::int64_t fallback = 0) const;
    std::vector<std::uint8_t> getBytes(std::string_view key) const;

    void setString(std::string_view key, std::string value);
    void setInteger(std::string_view key, std::int64_t value);
    void setBytes(std::string_view key, std::span<const std::uint8_t> bytes);
    void remove(std::string_view key);

    /// False when the file could not be replaced.
    bool flush();

private:
    void load(std::string file);

    std::string path;
    Dictionary values;
    bool changed = false;
};

} // namespace engine
