/*
 * Checks the sandbox's folder layout under a per-test home set up by PlatformTestScope. Each
 * standard folder sits at a fixed path below the home and has owner-only mode 0700. A folder
 * deleted from disk comes back on the next lookup, and switching to a wide home narrows it. A
 * folder whose mode cannot be changed is used with one logged warning, and asking for a folder
 * with no home set throws.
 */
#include "Platform/Foundation/Sandbox.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "support/UnchangeableFolder.h"

using platform::Sandbox;
using platform::testing::PlatformTestScope;

namespace {

// Keeps only the permission bits, so a directory whose st_mode is 040700 gives 0700; a failed stat
// gives 0, which makes a missing folder fail the 0700 checks.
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
    // Removing the whole Library tree checks that cachesDirectory recreates the missing parent as
    // well, and with mode 0700.
    std::filesystem::remove_all(scope.home() / "Library");
    EXPECT_TRUE(std::filesystem::is_directory(Sandbox::cachesDirectory()));
    EXPECT_EQ(modeOf(scope.home() / "Library"), 0700u);

    const auto other = scope.home() / "other home";
    std::filesystem::create_directory(other);
    // perms::all sets 0777 directly, so the 0700 check below can only pass if setHome narrowed the
    // folder.
    std::filesystem::permissions(other, std::filesystem::perms::all);
    Sandbox::setHome(other);
    EXPECT_EQ(modeOf(other), 0700u);
    EXPECT_TRUE(std::filesystem::is_directory(other / "Library" / "Preferences"));
}

// A folder the app cannot narrow (a read-only mount) does not stop the app: it is used as it is,
// said once, and later accesses leave every folder's permissions as they are.
TEST(SandboxTest, AFolderWhosePermissionsCannotBeChangedIsUsedAsItIsWithOneWarning) {
    PlatformTestScope scope;
    const auto home = scope.home() / "read-only documents";
    if (!testsupport::makeHomeWithUnchangeableDocuments(home)) GTEST_SKIP() << "no unchangeable folder here";
    ASSERT_NO_THROW(Sandbox::setHome(home));
    // Caches is widened to 0750 after setHome, so the 0750 still expected after the lookups below
    // shows that later lookups do not narrow again.
    std::filesystem::permissions(Sandbox::cachesDirectory(), std::filesystem::perms::owner_all |
                                                                 std::filesystem::perms::group_read |
                                                                 std::filesystem::perms::group_exec);
    for (int access = 0; access < 3; ++access) {
        EXPECT_EQ(Sandbox::documentsDirectory(), home / "Documents");
        EXPECT_EQ(Sandbox::cachesDirectory(), home / "Library" / "Caches");
    }
    EXPECT_EQ(modeOf(home / "Library" / "Caches"), 0750u) << "narrowed once, when the home was set";
    EXPECT_EQ(modeOf(home / "Library" / "Preferences"), 0700u);

    int warnings = 0;
    for (const auto& line : scope.logLines()) {
        if (line.find("owner-only") != std::string::npos) {
            ++warnings;
            EXPECT_NE(line.find((home / "Documents").string()), std::string::npos) << line;
        }
    }
    // One warning in all, naming the Documents folder, however many lookups ran.
    EXPECT_EQ(warnings, 1);
}

TEST(SandboxTest, NoHomeIsAnErrorNotAGuess) {
    // The home is process-wide state, so it is saved before resetHome and restored afterwards for
    // whatever runs next.
    auto previous = Sandbox::homeIfSet();
    Sandbox::resetHome();
    EXPECT_THROW(Sandbox::documentsDirectory(), std::logic_error);
    if (previous) Sandbox::setHome(*previous);
}
