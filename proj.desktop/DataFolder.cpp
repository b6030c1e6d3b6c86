#include "proj.desktop/DataFolder.h"

#include "engine/io/Files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

std::string DataFolder::defaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string base =
        dataHome && dataHome[0] == '/' ? dataHome : std::string(home ? home : ".") + "/.local/share";
    return base + "/fizzle-frolic";
}

// The lock is on the folder itself, so it needs no write access and ends with the process however that ends.
DataFolder::DataFolder(const std::string& path) {
    if (engine::files::setWritableFolder(path))
        descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::runtime_error("cannot use " + path + " as the data folder: " + std::strerror(errno));
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor);
        throw std::runtime_error("another copy of the game is using " + path);
    }
}

DataFolder::~DataFolder() {
    ::close(descriptor);
}
