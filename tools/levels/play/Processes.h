#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

// The game keeps its state in globals. A copy of the process for each job is what lets jobs run side by side,
// and what keeps one from leaving a trace in the next.

/// Runs `job(index, result)` for each index in a copy of this process, `atOnce` of them at a time. Each fills
/// in its `resultSize` bytes of `results`. Returns which of them neither threw nor crashed.
std::vector<bool> forkJobs(std::size_t count, int atOnce, void* results, std::size_t resultSize,
                           const std::function<void(std::size_t, void*)>& job);

/// The result of `job(index)` for each index, or nothing where it failed.
template <typename Job>
auto forkEach(std::size_t count, int atOnce, const Job& job) {
    using Result = std::invoke_result_t<Job, std::size_t>;
    static_assert(std::is_trivially_copyable_v<Result>);
    std::vector<Result> values(count);
    const auto store = [&job](std::size_t index, void* place) { new (place) Result(job(index)); };
    const std::vector<bool> succeeded = forkJobs(count, atOnce, values.data(), sizeof(Result), store);

    std::vector<std::optional<Result>> results(count);
    for (std::size_t index = 0; index < count; ++index) {
        if (succeeded[index])
            results[index] = values[index];
    }
    return results;
}
