/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with the
 * object.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "talvoren-XXXXXX") {
    // mkdtemp replaces the X's in place, so `path` then holds the real name.
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make the folder " + path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
