#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// The app's one home folder and the standard folders inside it:
//   Documents/            files the app keeps (the home page cache, the local object store)
//   Library/Caches/       files that may be rebuilt (the gesture file)
//   Library/Preferences/  the user-defaults file
//   tmp/                  scratch files
// The program sets the home at start; tests get a fresh temporary one from PlatformTestScope.
// Every folder is owner-only (0700): a folder made here is made so, and the home and the
// standard folders it already had are narrowed once, when the home is set. A folder whose
// permissions cannot be changed (a read-only mount) is used as it is, with a logged warning.
class Sandbox {
public:
    // Sets the home folder, creating it and the standard folders and making them owner-only.
    // Throws std::filesystem::filesystem_error when they cannot be created.
    static void setHome(const std::filesystem::path& home);
    // Forgets the home folder (tests put back "none" with this).
    static void resetHome();
    // The home folder; throws std::logic_error when none was set, so nothing is ever written
    // to a place nobody chose.
    static std::filesystem::path home();
    static std::optional<std::filesystem::path> homeIfSet();

    // The standard folders, created (owner-only) when missing; an existing one is left as it is.
    static std::filesystem::path documentsDirectory();
    static std::filesystem::path libraryDirectory();
    static std::filesystem::path cachesDirectory();
    static std::filesystem::path preferencesDirectory();
    static std::filesystem::path temporaryDirectory();

    // Where a program keeps its home when it is not told otherwise:
    // $XDG_DATA_HOME/jingjing-client, else ~/.local/share/jingjing-client.
    static std::filesystem::path defaultHome();

    // Creates `folder` and its missing parents, each owner-only from the start; folders that
    // exist are left as they are. Throws std::filesystem::filesystem_error when one cannot be
    // created or `folder` is no folder.
    static void createPrivateDirectory(const std::filesystem::path& folder);
};

}  // namespace platform
