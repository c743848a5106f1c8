#pragma once

#include <filesystem>
#include <system_error>

namespace testsupport {

// Makes `home` a home folder whose Documents folder refuses what a read-only mount refuses: a
// change of its permissions and every new file in it. Documents is a link to a folder of the
// process file system, where the kernel refuses a change of mode to everyone, root included, and
// creates no files: the client's real calls meet a real refusal, with no privileges needed to
// set it up. False when this machine has no such folder to link to (no /proc), or when it
// unexpectedly takes the change; the test then cannot be run here.
inline bool makeHomeWithUnchangeableDocuments(const std::filesystem::path& home) {
    namespace fs = std::filesystem;
    const fs::path unchangeable = "/proc/self/fdinfo";
    std::error_code error;
    if (!fs::is_directory(unchangeable, error)) return false;
    const fs::perms mode = fs::status(unchangeable, error).permissions();
    fs::permissions(unchangeable, fs::perms::owner_all, fs::perm_options::replace, error);
    if (!error) {
        fs::permissions(unchangeable, mode, fs::perm_options::replace, error);
        return false;
    }
    fs::create_directories(home);
    fs::create_directory_symlink(unchangeable, home / "Documents");
    return true;
}

}  // namespace testsupport
