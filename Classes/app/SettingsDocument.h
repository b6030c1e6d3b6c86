#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// One JSON object of the server's settings. The server sends every value as a string; a member that is
/// missing, or of another type, reads as an empty text, which is the number 0.
class SettingsEntry {
public:
    std::string text(const std::string& name) const;
    int number(const std::string& name) const;
    /// A member that counts from 1, as an index from 0.
    int index(const std::string& name) const;
    /// A decimal member times `scale`, cut to a whole number.
    int scaled(const std::string& name, double scale) const;
    bool isOn(const std::string& name) const { return number(name) == 1; }
    /// Whether none of these members is below 0. Prices, counts and amounts never are: an entry that holds
    /// such a value is refused whole, as one whose index lies outside its table.
    bool isNoneNegative(std::initializer_list<const char*> names) const;

    bool isObject = false;
    std::map<std::string, std::string> members;
};

/// The entries of an array; none for any other document.
std::vector<SettingsEntry> parseSettingsList(const std::string& json);
/// Nothing unless the document is one object.
std::optional<SettingsEntry> parseSettingsObject(const std::string& json);
