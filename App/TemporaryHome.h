#pragma once

#include <filesystem>

// A new, empty app home folder (owner-only, under the system's temporary folder) that is
// removed with everything in it when this object goes: a run that is given no home starts
// as a freshly installed app and leaves nothing behind for the next run.
class TemporaryHome {
public:
    // Throws std::runtime_error when no folder can be made.
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
