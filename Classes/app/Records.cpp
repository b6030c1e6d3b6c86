/*
 * Cuts a list into records and each record into fields; fields beyond `fieldCount` are kept, so
 * callers may find more than they asked for.
 */
#include "app/Records.h"

#include "app/Messages.h"
#include "state/Text.h"

std::vector<Record> splitRecords(const std::string& text, std::size_t fieldCount) {
    std::vector<Record> records;
    for (const std::string& piece : splitString(text, RECORD_SEPARATOR)) {
        Record fields = splitString(piece, FIELD_SEPARATOR);
        if (fields.size() >= fieldCount)
            records.push_back(std::move(fields));
    }
    return records;
}
