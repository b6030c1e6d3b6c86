#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>

/// A random integer from `low` to `high`, both included.
int getRandRange(int low, int high);

/// Draws the index of one of `rows`, each as likely as its weight: `drawByWeight(bosses, &Boss::weight)`.
/// When nothing has a weight the last row is drawn, and -1 when there are no rows.
template <typename Rows, typename WeightOf>
int drawByWeight(const Rows& rows, WeightOf weightOf) {
    // Weights may come from the server, so each is held to what an int holds, and weights that add up to more
    // than a draw reaches are all drawn at a coarser scale.
    const auto weight = [&weightOf](const auto& row) {
        return static_cast<std::int64_t>(std::clamp<double>(std::invoke(weightOf, row), INT_MIN, INT_MAX));
    };
    std::int64_t total = 0;
    for (const auto& row : rows) {
        total += weight(row);
    }
    const std::int64_t scale = total > INT_MAX ? total / INT_MAX + 1 : 1;
    std::int64_t scaledTotal = 0;
    for (const auto& row : rows) {
        scaledTotal += weight(row) / scale;
    }
    std::int64_t remaining = scaledTotal > 0 ? getRandRange(1, static_cast<int>(scaledTotal)) : 1;
    int index = -1;
    for (const auto& row : rows) {
        ++index;
        remaining -= weight(row) / scale;
        if (remaining <= 0) {
            break;
        }
    }
    return index;
}
