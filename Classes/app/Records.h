#pragma once

#include <string>
#include <vector>

/// The fields of one record of a host's list.
using Record = std::vector<std::string>;

/// The records of a list, without those that have fewer than `fieldCount` fields.
std::vector<Record> splitRecords(const std::string& text, std::size_t fieldCount);
