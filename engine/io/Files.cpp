/*
 * Reads and replaces whole files through POSIX calls, and turns short names into full paths under
 * an asset folder and a writable folder, both held as process-wide state. Asset calls resolve
 * their path and then use the same `read` as full paths do. `write` passes through a draft file,
 * so a reader of the target finds the old contents or the new, not a mixture. Failures come back
 * as false or an empty optional.
 */
#include "engine/io/Files.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t FILE_MODE = 0644;

bool syncOnWrite = true;
std::function<void(const std::string&, const std::string&)> onWriteFailure;

/// An open file that closes itself.
class Descriptor {
public:
    // `FILE_MODE` matters just when O_CREAT makes a new file. O_CLOEXEC keeps the descriptor from
    // leaking into programs that this one starts.
    Descriptor(const std::string& path, int flags)
        : number(::open(path.c_str(), flags | O_CLOEXEC, FILE_MODE)) {}
    // A copy would close the same number a second time, perhaps after the system had given it to
    // another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen())
            ::close(number);
    }

    bool isOpen() const { return number >= 0; }
    bool sync() const { return !syncOnWrite || ::fsync(number) == 0; }

    // The system may take fewer bytes than offered, so the rest is offered again: of 10 bytes with
    // 4 taken, 6 remain. An interrupted call counts as 0 taken and is repeated.
    bool writeAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(number, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR)
                return false;
            bytes.remove_prefix(count < 0 ? 0 : count);
        }
        return true;
    }

    std::optional<std::string> readAll() const {
        constexpr std::size_t BLOCK_SIZE = 65536;
        std::string bytes;
        char block[BLOCK_SIZE];
        // Zero means the end of the file and ends the loop. An error is -1, which counts as true
        // here and so reaches the errno test.
        while (const ssize_t count = ::read(number, block, BLOCK_SIZE)) {
            if (count > 0)
                bytes.append(block, count);
            else if (errno != EINTR)
                return std::nullopt;
        }
        return bytes;
    }

private:
    int number;
};

// For a program in /opt/game/bin the candidates are its own assets folder and one under
// /opt/game/share. The folder beside the program wins if both exist, and is also the answer if
// neither does.
std::string findAssetRoot() {
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = programFolder.parent_path() / "share/fizzle-frolic/assets";
    const fs::path beside = programFolder / "assets";
    return !fs::exists(beside, ignored) && fs::exists(installed, ignored) ? installed : beside;
}

std::string& assetFolder() {
    static std::string folder = findAssetRoot();
    return folder;
}

std::string& dataFolder() {
    static std::string folder = ".";
    return folder;
}

// The sync has to come before the caller's rename; otherwise a power cut could leave the final
// name on contents that did not reach the disk.
bool writeAndSync(const std::string& path, std::string_view contents) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    return file.isOpen() && file.writeAll(contents) && file.sync();
}

} // namespace

const std::string& assetRoot() {
    return assetFolder();
}

void setAssetRoot(std::string folder) {
    assetFolder() = std::move(folder);
}

std::string assetPath(std::string_view path) {
    return path.starts_with('/') ? std::string(path) : assetRoot() + "/" + std::string(path);
}

bool assetExists(std::string_view path) {
    return exists(assetPath(path));
}

std::optional<std::string> readAsset(std::string_view path) {
    auto contents = read(assetPath(path));
    if (!contents)
        reportMissing(path);
    return contents;
}

const std::string& writableFolder() {
    return dataFolder();
}

bool setWritableFolder(std::string folder) {
    // The size test keeps the root folder "/" from becoming empty.
    while (folder.size() > 1 && folder.ends_with('/'))
        folder.pop_back();
    std::error_code error;
    fs::create_directories(folder, error);
    // The folder is adopted even when it could not be created.
    dataFolder() = std::move(folder);
    if (error)
        errno = error.value();
    return !error;
}

std::string writablePath(std::string_view name) {
    return writableFolder() + "/" + std::string(name);
}

bool exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    return file.isOpen() ? file.readAll() : std::nullopt;
}

bool write(const std::string& path, std::string_view contents) {
    // The draft lies in the target's own folder because a rename is atomic only within one file
    // system.
    const std::string draft = path + ".new";
    if (!writeAndSync(draft, contents) || ::rename(draft.c_str(), path.c_str()) != 0) {
        // The reason is copied first, as logging and removing the draft may change errno.
        const std::string reason = std::strerror(errno);
        logError("cannot write %s: %s", path, reason);
        remove(draft);
        if (onWriteFailure)
            onWriteFailure(path, reason);
        return false;
    }
    // The new name is on the disk only once the folder is.
    if (const Descriptor folder(fs::path(path).parent_path(), O_RDONLY | O_DIRECTORY); folder.isOpen())
        folder.sync();
    // The outcome of the folder's sync does not alter the result, since the rename has already
    // replaced the file.
    return true;
}

bool remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool setAside(const std::string& path) {
    std::string name = path + ".damaged";
    // A rename would replace an existing file, so taken names are passed over: with ".damaged" and
    // ".damaged2" present, the loop stops at ".damaged3".
    for (int number = 2; exists(name); ++number)
        name = format("%s.damaged%d", path, number);
    const bool moved = ::rename(path.c_str(), name.c_str()) == 0;
    logError(moved ? "%s is damaged and was kept as %s" : "%s is damaged and cannot be renamed to %s", path,
             name);
    return moved;
}

void setWriteFailureHandler(std::function<void(const std::string& path, const std::string& reason)> handler) {
    onWriteFailure = std::move(handler);
}

void setSyncOnWrite(bool sync) {
    syncOnWrite = sync;
}

} // namespace engine::files
