/*
 * mkdtemp creates a uniquely named, owner-only folder by filling in the XXXXXX in place; the
 * destructor deletes it recursively and ignores any error.
 */
#include "App/TemporaryHome.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

TemporaryHome::TemporaryHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "jj-tour-home-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary home folder");
    path_ = pattern;
}

TemporaryHome::~TemporaryHome() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
