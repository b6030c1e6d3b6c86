/*
 * Sets up the process-wide file, clock, random and missing-asset state for one run, and deletes
 * the folder afterwards.
 */
#include "tests/support/Sandbox.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

using namespace engine;

Sandbox::Sandbox() : path(std::filesystem::temp_directory_path() / "fizzle-test-XXXXXX") {
    // `mkdtemp` writes the real name over the X's in place, so `path` is usable only after this.
    if (!mkdtemp(path.data()))
        throw std::runtime_error("cannot create " + path);
    files::setWritableFolder(path);
    files::setSyncOnWrite(false);
    clock::setVirtual(START_TIME);
    seedRandom(1);
    clearMissingAssets();
}

Sandbox::~Sandbox() {
    // With an error code, a file that cannot be removed does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
