#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// An input of the level fuzzer is a level's bytes. Its first byte, which the format does not read, says
/// where the level is played: in a boss battle when it is odd, else on the regular map.
namespace level_input {

inline bool isBossBattle(std::span<const std::uint8_t> bytes) {
    return !bytes.empty() && bytes[0] % 2 == 1;
}

inline void markAsBossBattle(std::vector<std::uint8_t>& bytes) {
    bytes.at(0) |= 1;
}

} // namespace level_input
