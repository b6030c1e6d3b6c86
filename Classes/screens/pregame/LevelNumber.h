#pragma once

/// How far right of a panel's middle the number of a level stands: the more digits, the further.
constexpr float levelNumberOffset(int level) {
    const int number = level + 1;
    return number >= 100 ? 78 : number >= 10 ? 66 : 46;
}
