/*
 * Runs jobs in forked children, which write their results into memory shared with the parent. The
 * parent keeps up to `atOnce` children alive, notes how each one ended, and copies the results out
 * at the end.
 */
#include "tools/levels/play/Processes.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sys/mman.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace {

// Must directly follow the call it checks, before anything else can change errno.
void check(bool isFine, const char* call) {
    if (!isFine)
        throw std::system_error(errno, std::generic_category(), call);
}

// Keeps a child from ever returning into the parent's code. _exit skips the exit handlers and
// destructors of the copied process, and also the flushing of output, hence the fflush.
[[noreturn]] void runAndExit(const std::function<void()>& work) {
    int status = EXIT_SUCCESS;
    try {
        work();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        status = EXIT_FAILURE;
    }
    std::fflush(nullptr);
    ::_exit(status);
}

} // namespace

std::vector<bool> forkJobs(std::size_t count, int atOnce, void* results, std::size_t resultSize,
                           const std::function<void(std::size_t, void*)>& job) {
    if (count == 0)
        return {};
    const std::size_t size = count * resultSize;
    void* shared = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    check(shared != MAP_FAILED, "mmap");
    // Text still in a buffer would be copied into each child and printed again by it.
    std::fflush(nullptr);

    std::vector<bool> succeeded(count);
    std::map<pid_t, std::size_t> running;
    // Starts children until `atOnce` are running or none are left to start, then waits for one to
    // end. `atOnce` must be at least 1: with 0 there would be no child to wait for, and wait would
    // fail.
    for (std::size_t next = 0; next < count || !running.empty();) {
        if (next < count && std::ssize(running) < atOnce) {
            const pid_t child = ::fork();
            check(child >= 0, "fork");
            if (child == 0)
                runAndExit([&] { job(next, static_cast<char*>(shared) + next * resultSize); });
            running[child] = next++;
        } else {
            int status = 0;
            const pid_t child = ::wait(&status);
            check(child >= 0, "wait");
            // Children end in any order, so the process id leads back to the index. A child killed
            // by a signal did not exit, and counts as failed.
            succeeded[running.at(child)] = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
            running.erase(child);
        }
    }
    // This includes the bytes of failed jobs, so a caller must look at the returned flags before
    // using a result.
    std::memcpy(results, shared, size);
    ::munmap(shared, size);
    return succeeded;
}
