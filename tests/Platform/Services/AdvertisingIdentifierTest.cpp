/*
 * Checks that AdvertisingIdentifier gives an upper-case version-4 UUID, kept in a file under the
 * sandbox library directory with no group or other permissions. The same value returns on later
 * calls, a damaged file is replaced by a new identifier, and a new PlatformTestScope, taken as
 * another installation, yields a different one.
 */
#include "Platform/Services/AdvertisingIdentifier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/Sandbox.h"
#include "Platform/Testing/PlatformTestScope.h"

using platform::services::AdvertisingIdentifier;

TEST(AdvertisingIdentifierTest, ARandomUUIDMadeOnceForTheInstallationAndKeptOwnerOnly) {
    std::string first;
    {
        platform::testing::PlatformTestScope scope;
        first = AdvertisingIdentifier::UUIDString();
        // The pattern requires the version digit 4 and a variant digit of 8, 9, A or B, in
        // upper-case hex only.
        EXPECT_TRUE(std::regex_match(
            first, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")))
            << first;
        EXPECT_EQ(AdvertisingIdentifier::UUIDString(), first);
        const auto file = platform::Sandbox::libraryDirectory() / AdvertisingIdentifier::kFileName;
        const auto permissions = std::filesystem::status(file).permissions();
        // Masking with the group and other bits leaves only those permissions, and none may
        // remain.
        EXPECT_EQ(permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
                  std::filesystem::perms::none);

        // A damaged file gives way to a new identifier.
        ASSERT_TRUE(platform::writeFileAtomically(file, "not-an-identifier"));
        const std::string replaced = AdvertisingIdentifier::UUIDString();
        EXPECT_NE(replaced, first);
        EXPECT_EQ(AdvertisingIdentifier::UUIDString(), replaced);
    }
    platform::testing::PlatformTestScope other;  // another installation
    EXPECT_NE(AdvertisingIdentifier::UUIDString(), first);
}
