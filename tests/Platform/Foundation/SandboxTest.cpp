#include "Platform/Foundation/Sandbox.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Platform/Testing/PlatformTestScope.h"

using platform::Sandbox;
using platform::testing::PlatformTestScope;

namespace {

unsigned modeOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 0777;
}

}  // namespace

TEST(SandboxTest, StandardFoldersLiveUnderTheHomeAndAreOwnerOnly) {
    PlatformTestScope scope;
    EXPECT_EQ(Sandbox::home(), scope.home());
    EXPECT_EQ(Sandbox::documentsDirectory(), scope.home() / "Documents");
    EXPECT_EQ(Sandbox::cachesDirectory(), scope.home() / "Library" / "Caches");
    EXPECT_EQ(Sandbox::preferencesDirectory(), scope.home() / "Library" / "Preferences");
    EXPECT_EQ(Sandbox::temporaryDirectory(), scope.home() / "tmp");
    for (const auto& folder :
         {scope.home(), Sandbox::documentsDirectory(), Sandbox::libraryDirectory(),
          Sandbox::cachesDirectory(), Sandbox::preferencesDirectory(), Sandbox::temporaryDirectory()}) {
        EXPECT_EQ(modeOf(folder), 0700u) << folder;
    }
}

TEST(SandboxTest, AFolderRemovedUnderneathComesBackAndAWideHomeIsNarrowed) {
    PlatformTestScope scope;
    std::filesystem::remove_all(scope.home() / "Library");
    EXPECT_TRUE(std::filesystem::is_directory(Sandbox::cachesDirectory()));
    EXPECT_EQ(modeOf(scope.home() / "Library"), 0700u);

    const auto other = scope.home() / "other home";
    std::filesystem::create_directory(other);
    std::filesystem::permissions(other, std::filesystem::perms::all);
    Sandbox::setHome(other);
    EXPECT_EQ(modeOf(other), 0700u);
    EXPECT_TRUE(std::filesystem::is_directory(other / "Library" / "Preferences"));
}

TEST(SandboxTest, NoHomeIsAnErrorNotAGuess) {
    auto previous = Sandbox::homeIfSet();
    Sandbox::resetHome();
    EXPECT_THROW(Sandbox::documentsDirectory(), std::logic_error);
    if (previous) Sandbox::setHome(*previous);
}
