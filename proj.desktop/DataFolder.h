#pragma once

#include <string>

/// Makes a folder the game's writable one, and keeps other copies of the game out of it for as long as
/// this object lives. Construction throws `std::runtime_error` with one line for the user.
class DataFolder {
public:
    /// "fizzle-frolic" in the XDG data folder.
    static std::string defaultPath();

    explicit DataFolder(const std::string& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    int descriptor = -1;
};
