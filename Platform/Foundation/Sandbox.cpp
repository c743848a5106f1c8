#include "Platform/Foundation/Sandbox.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <system_error>

#include "Platform/Foundation/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

struct HomeSlot {
    std::mutex mutex;
    std::optional<fs::path> home;
};

HomeSlot& homeSlot() {
    static HomeSlot instance;
    return instance;
}

// The standard folders, relative to the home.
constexpr const char* kDocuments = "Documents";
constexpr const char* kLibrary = "Library";
constexpr const char* kCaches = "Library/Caches";
constexpr const char* kPreferences = "Library/Preferences";
constexpr const char* kTemporary = "tmp";

fs::path standardFolder(const fs::path& relative) {
    fs::path folder = Sandbox::home() / relative;
    Sandbox::createPrivateDirectory(folder);
    return folder;
}

// Narrows an existing folder to owner-only. One whose permissions cannot be changed (a read-only
// mount, a folder of another user) is used as it is, and says so once.
void narrowToOwnerOnly(const fs::path& folder) {
    std::error_code error;
    const fs::perms now = fs::status(folder, error).permissions();
    if (error || (now & fs::perms::mask) == fs::perms::owner_all) return;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    if (error) {
        Log::warning("cannot make " + folder.string() + " owner-only (" + error.message() +
                     "); it is used as it is");
    }
}

// Makes one folder, owner-only from the start: nothing else can look in between its creation
// and a change of its permissions. A umask that took the owner's own bits is undone. A folder
// that appeared meanwhile is taken as it is.
void makeOwnerOnlyFolder(const fs::path& folder) {
    if (::mkdir(folder.c_str(), 0700) == 0) return narrowToOwnerOnly(folder);
    const int failure = errno;
    if (failure == EEXIST && fs::is_directory(folder)) return;
    throw fs::filesystem_error("cannot create folder", folder,
                               std::error_code(failure, std::generic_category()));
}

}  // namespace

void Sandbox::createPrivateDirectory(const fs::path& folder) {
    // Parents first, one by one, so that every folder this creates is owner-only from the start.
    fs::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (fs::exists(partial)) continue;
        makeOwnerOnlyFolder(partial);
    }
    if (!fs::is_directory(folder)) {
        throw fs::filesystem_error("not a folder", folder, std::make_error_code(std::errc::not_a_directory));
    }
}

void Sandbox::setHome(const fs::path& home) {
    const fs::path absolute = fs::absolute(home).lexically_normal();
    createPrivateDirectory(absolute);
    narrowToOwnerOnly(absolute);
    {
        std::lock_guard lock(homeSlot().mutex);
        homeSlot().home = absolute;
    }
    // The folders a home had before are narrowed here, once: an access later only makes a folder
    // that has gone missing.
    for (const auto& relative : {kDocuments, kLibrary, kCaches, kPreferences, kTemporary}) {
        narrowToOwnerOnly(standardFolder(relative));
    }
}

void Sandbox::resetHome() {
    std::lock_guard lock(homeSlot().mutex);
    homeSlot().home.reset();
}

std::optional<fs::path> Sandbox::homeIfSet() {
    std::lock_guard lock(homeSlot().mutex);
    return homeSlot().home;
}

fs::path Sandbox::home() {
    auto home = homeIfSet();
    if (!home) throw std::logic_error("the sandbox home folder has not been set");
    return *home;
}

fs::path Sandbox::documentsDirectory() {
    return standardFolder(kDocuments);
}
fs::path Sandbox::libraryDirectory() {
    return standardFolder(kLibrary);
}
fs::path Sandbox::cachesDirectory() {
    return standardFolder(kCaches);
}
fs::path Sandbox::preferencesDirectory() {
    return standardFolder(kPreferences);
}
fs::path Sandbox::temporaryDirectory() {
    return standardFolder(kTemporary);
}

fs::path Sandbox::defaultHome() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "jingjing-client";
    if (const char* user = std::getenv("HOME"); user && *user) {
        return fs::path(user) / ".local" / "share" / "jingjing-client";
    }
    return fs::temp_directory_path() / "jingjing-client";
}

}  // namespace platform
