/*
 * Cuts a request's text into fields and reads numbers from them, with 0 for whatever cannot be
 * read.
 */
#include "services/Fields.h"

#include "app/Messages.h"

#include <charconv>

std::vector<std::string> splitFields(const std::string& text) {
    // Text with n separators gives n + 1 fields, so empty text gives one.
    std::vector<std::string> fields(1);
    for (const char character : text) {
        if (character == FIELD_SEPARATOR[0])
            fields.emplace_back();
        else
            fields.back() += character;
    }
    return fields;
}

int numberField(const std::vector<std::string>& fields, std::size_t index) {
    int number = 0;
    if (index < fields.size())
        std::from_chars(fields[index].data(), fields[index].data() + fields[index].size(), number);
    return number;
}
