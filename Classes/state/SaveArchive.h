#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class CSaveUtil;
class LCommon;
struct tagLevelUnlockInfo;

/// Moves values between the state and the save store, one way or the other, so that each key is described
/// once for saving and loading alike. A `fallback` is what a missing key loads as.
class SaveArchive {
public:
    enum class Direction { Save, Load };

    SaveArchive(CSaveUtil& saveStore, Direction way) : store(saveStore), direction(way) {}

    bool isLoading() const { return direction == Direction::Load; }

    void number(std::string_view key, int& value, int fallback = 0);
    /// A number that indexes a table or bounds a loop; it is brought into range both ways.
    void ranged(std::string_view key, int& value, int low, int high, int fallback = 0);
    /// What the player holds of something, which is never below none.
    void balance(std::string_view key, int& value, int fallback = 0);
    /// A byte or an enum, stored as a number and ranged like one.
    template <typename Value>
    void converted(std::string_view key, Value& value, Value low, Value high, Value fallback = {}) {
        int stored = static_cast<int>(value);
        ranged(key, stored, static_cast<int>(low), static_cast<int>(high), static_cast<int>(fallback));
        value = static_cast<Value>(stored);
    }
    void real(std::string_view key, float& value);
    /// Loads as true only from 1.
    void flag(std::string_view key, bool& value, bool fallback = false);
    /// Loads as true from any number but 0.
    void looseFlag(std::string_view key, bool& value);
    void text(std::string_view key, std::string& value, std::string_view fallback = {});
    void bytes(std::string_view key, std::span<std::uint8_t> values);
    /// Joined by "|".
    void numbers(const std::string& key, std::span<int> values);
    /// Each followed by "|".
    void terminatedNumbers(const std::string& key, std::span<int> values);

private:
    CSaveUtil& store;
    Direction direction;
};

/// Saves or loads every key of the game state.
void serialState(SaveArchive& archive, LCommon& state);
/// Whether the save file keeps a value of the state under `key`, so that nothing else may be stored there.
bool isStateKey(LCommon& state, std::string_view key);
/// Saves or loads the keys of the unlock gates alone.
void serialGates(SaveArchive& archive, std::span<tagLevelUnlockInfo> gates);
