/*
 * Carries single values and arrays between the game state and the save store in the direction
 * fixed at construction. Each method either fills its argument from the store or writes it there,
 * so a caller lists a key once for both ways. The stricter methods build on the plain ones:
 * balance uses ranged, looseFlag uses number, and terminatedNumbers uses numbers.
 */
#include "state/SaveArchive.h"

#include "state/CSaveUtil.h"
#include "state/LCommon.h"

#include <algorithm>
#include <limits>

void SaveArchive::number(std::string_view key, int& value, int fallback) {
    if (isLoading())
        value = store.getIntegerForKey(key, fallback);
    else
        store.setIntegerForKey(key, value);
}

void SaveArchive::ranged(std::string_view key, int& value, int low, int high, int fallback) {
    if (isLoading())
        value = std::clamp(store.getIntegerForKey(key, fallback), low, high);
    else
        store.setIntegerForKey(key, std::clamp(value, low, high));
}

void SaveArchive::balance(std::string_view key, int& value, int fallback) {
    ranged(key, value, 0, std::numeric_limits<int>::max(), fallback);
}

void SaveArchive::real(std::string_view key, float& value) {
    if (isLoading())
        value = store.getFloatForKey(key);
    else
        store.setFloatForKey(key, value);
}

void SaveArchive::flag(std::string_view key, bool& value, bool fallback) {
    if (isLoading())
        value = store.getBoolForKey(key, fallback);
    else
        store.setBoolForKey(key, value);
}

void SaveArchive::looseFlag(std::string_view key, bool& value) {
    // Starting from the current value makes saving write 0 or 1. When loading, number overwrites
    // it, and a missing key gives 0 and so false.
    int stored = value;
    number(key, stored);
    value = stored != 0;
}

void SaveArchive::text(std::string_view key, std::string& value, std::string_view fallback) {
    if (isLoading())
        value = store.getStringForKey(key, fallback);
    else
        store.setStringForKey(key, value);
}

void SaveArchive::bytes(std::string_view key, std::span<std::uint8_t> values) {
    if (isLoading())
        store.getByteArray(key, values);
    else
        store.setByteArray(key, values);
}

void SaveArchive::numbers(const std::string& key, std::span<int> values) {
    if (isLoading())
        LCommon::loadIntArray(values, key, 0, store);
    else
        LCommon::saveIntArray(values, key, store);
}

void SaveArchive::terminatedNumbers(const std::string& key, std::span<int> values) {
    numbers(key, values);
    // The joined text must be written first, since it is read back and extended here: "3|5"
    // becomes "3|5|".
    if (!isLoading())
        store.setStringForKey(key, store.getStringForKey(key) + "|");
}
