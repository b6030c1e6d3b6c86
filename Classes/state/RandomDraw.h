#pragma once

#include <functional>

/// A random integer from `low` to `high`, both included.
int getRandRange(int low, int high);

/// Draws the index of one of `rows`, each as likely as its weight: `drawByWeight(bosses, &Boss::weight)`.
/// When nothing has a weight the last row is drawn, and -1 when there are no rows.
template <typename Rows, typename WeightOf>
int drawByWeight(const Rows& rows, WeightOf weightOf) {
    int total = 0;
    for (const auto& row : rows) {
        total += static_cast<int>(std::invoke(weightOf, row));
    }
    int remaining = total > 0 ? getRandRange(1, total) : 1;
    int index = -1;
    for (const auto& row : rows) {
        ++index;
        remaining -= static_cast<int>(std::invoke(weightOf, row));
        if (remaining <= 0) {
            break;
        }
    }
    return index;
}
