#pragma once

#include "engine/core/Format.h"

#include <vector>

namespace engine {

enum class LogLevel { Info, Error, Silent };

/// Lines below this level are dropped. The default is `Error`.
void setLogLevel(LogLevel level);

/// Writes one line to standard error.
void writeLog(LogLevel level, std::string_view line);

template <class... Args>
void logInfo(std::string_view pattern, const Args&... arguments) {
    writeLog(LogLevel::Info, engine::format(pattern, arguments...));
}

template <class... Args>
void logError(std::string_view pattern, const Args&... arguments) {
    writeLog(LogLevel::Error, engine::format(pattern, arguments...));
}

/// Logs and records that a file, frame or widget is absent or unusable. Tests and the driver fail on any.
void reportMissing(std::string_view path, std::string_view reason = "not found");

/// Every path given to `reportMissing`, once each.
const std::vector<std::string>& missingAssets();
void clearMissingAssets();

} // namespace engine
