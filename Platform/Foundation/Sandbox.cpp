#include "Platform/Foundation/Sandbox.h"

#include <cstdlib>
#include <mutex>
#include <stdexcept>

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

fs::path standardFolder(const fs::path& relative) {
    fs::path folder = Sandbox::home() / relative;
    Sandbox::createPrivateDirectory(folder);
    return folder;
}

}  // namespace

void Sandbox::createPrivateDirectory(const fs::path& folder) {
    // Parents first, one by one, so that every folder this creates is owner-only from the start.
    fs::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (fs::exists(partial)) continue;
        fs::create_directory(partial);
        fs::permissions(partial, fs::perms::owner_all, fs::perm_options::replace);
    }
    if (!fs::is_directory(folder)) {
        throw fs::filesystem_error("not a folder", folder, std::make_error_code(std::errc::not_a_directory));
    }
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
}

void Sandbox::setHome(const fs::path& home) {
    const fs::path absolute = fs::absolute(home).lexically_normal();
    createPrivateDirectory(absolute);
    {
        std::lock_guard lock(homeSlot().mutex);
        homeSlot().home = absolute;
    }
    documentsDirectory();
    cachesDirectory();
    preferencesDirectory();
    temporaryDirectory();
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
    return standardFolder("Documents");
}
fs::path Sandbox::libraryDirectory() {
    return standardFolder("Library");
}
fs::path Sandbox::cachesDirectory() {
    return standardFolder(fs::path("Library") / "Caches");
}
fs::path Sandbox::preferencesDirectory() {
    return standardFolder(fs::path("Library") / "Preferences");
}
fs::path Sandbox::temporaryDirectory() {
    return standardFolder("tmp");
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
