/*
 * Filters log lines by level and keeps a list of the paths reported missing, each of which is
 * logged once until the list is cleared.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

LogLevel threshold = LogLevel::Error;

// Built on first use, so it is ready even for a call made during static initialisation.
std::vector<std::string>& missing() {
    static std::vector<std::string> paths;
    return paths;
}

} // namespace

void setLogLevel(LogLevel level) {
    threshold = level;
}

void writeLog(LogLevel level, std::string_view line) {
    if (level < threshold)
        return;
    // The precision is passed along because a string view need not end in a null character.
    std::fprintf(stderr, "%s: %.*s\n", level == LogLevel::Error ? "error" : "info",
                 static_cast<int>(line.size()), line.data());
}

void reportMissing(std::string_view path, std::string_view reason) {
    if (std::ranges::find(missing(), path) != missing().end())
        return;
    missing().emplace_back(path);
    logError("%s: %s", path, reason);
}

const std::vector<std::string>& missingAssets() {
    return missing();
}

void clearMissingAssets() {
    missing().clear();
}

} // namespace engine
