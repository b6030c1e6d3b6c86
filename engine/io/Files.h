#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The asset tree, which is read by relative paths, and the writable folder. Contents are byte strings.
namespace engine::files {

/// By default the folder "assets" beside the program, or where `cmake --install` puts it.
const std::string& assetRoot();
void setAssetRoot(std::string folder);
/// The full path of an asset. A path that is already absolute stays as it is.
std::string assetPath(std::string_view path);
bool assetExists(std::string_view path);
/// Reports the asset as missing when it cannot be read.
std::optional<std::string> readAsset(std::string_view path);

/// The writable folder, without a slash at its end.
const std::string& writableFolder();
/// Creates the folder if need be; false when that fails, with errno saying why.
bool setWritableFolder(std::string folder);
/// The full path of a file in the writable folder.
std::string writablePath(std::string_view name);

// The rest take full paths.

bool exists(const std::string& path);
std::optional<std::string> read(const std::string& path);
/// Replaces the file atomically: written beside it, synced, then renamed. A failure is logged and leaves
/// the old file.
[[nodiscard]] bool write(const std::string& path, std::string_view contents);
bool remove(const std::string& path);
/// Renames a damaged file to the first free name of "<path>.damaged", "<path>.damaged2" and so on.
bool setAside(const std::string& path);

/// Is called with the file's path and the reason each time that `write` fails, after the failure is logged.
void setWriteFailureHandler(std::function<void(const std::string& path, const std::string& reason)> handler);

/// Whether `write` waits for the disk. Only tools whose files are throw-away turn it off.
void setSyncOnWrite(bool sync);

} // namespace engine::files
