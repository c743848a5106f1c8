// The programs' command line: help, the options they take, and the tour's own fresh home.
#include "App/ProgramArguments.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "App/TourProgram.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/Value.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "support/LiveSandbox.h"
#include "tests/Sandbox/SandboxClient.h"

namespace {

ProgramArguments parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tour");
    return ProgramArguments::parse(int(args.size()), args.data());
}

bool help(std::vector<const char*> args) {
    args.insert(args.begin(), "tour");
    return ProgramArguments::asksForHelp(int(args.size()), args.data());
}

TEST(ProgramArgumentsTest, HelpIsAskedAnywhereOnTheLineAndEveryOptionIsInTheUsage) {
    EXPECT_TRUE(help({"--help"}));
    EXPECT_TRUE(help({"--config", "c.json", "-h"}));
    EXPECT_FALSE(help({"--home", "h"}));
    EXPECT_THROW(parse({"--verbose"}), ProgramArguments::UsageError);
    EXPECT_THROW(parse({"--home"}), ProgramArguments::UsageError);
    EXPECT_EQ(parse({"--home=h", "--strict"}).home, "h");

    for (const char* option : {"--config", "--home", "--images", "--help"}) {
        EXPECT_NE(ProgramArguments::clientUsage().find(option), std::string::npos) << option;
        EXPECT_NE(ProgramArguments::tourUsage().find(option), std::string::npos) << option;
    }
    EXPECT_TRUE(parse({"--keep-sandbox-state"}).keepSandboxState);
    EXPECT_FALSE(parse({}).keepSandboxState);
    for (const char* option : {"--tour", "--out", "--strict", "--keep-sandbox-state"})
        EXPECT_NE(ProgramArguments::tourUsage().find(option), std::string::npos) << option;
}

// A tour given no home runs in one of its own that it removes: two runs start alike, and the
// user's own app folder is never touched.
TEST(ProgramArgumentsTest, ATourWithoutAHomeRunsInAFreshOneAndLeavesNothing) {
    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
    platform::DispatchQueue::installGlobal(platform::DispatchQueue::makeThreaded("global"));
    const std::filesystem::path userData = scope.home() / "user-data";
    setenv("XDG_DATA_HOME", userData.c_str(), 1);

    const std::string config = live.server().configFile().string();
    const std::array<const char*, 3> argv = {"tour", "--config", config.c_str()};
    const ProgramArguments arguments = ProgramArguments::parse(int(argv.size()), argv.data());
    const TourScript script =
        TourScript::parse(platform::Value::parse(R"({"steps": [{"snapshot": "start"}]})"));
    for (const char* run : {"first", "second"}) {
        const auto result = playTour(arguments, int(argv.size()), argv.data(), script, scope.home() / run);
        EXPECT_EQ(result.snapshots.size(), 1u) << run;
    }
    unsetenv("XDG_DATA_HOME");
    EXPECT_FALSE(std::filesystem::exists(userData));
}

// A tour starts the local Sandbox afresh from its demo users, so that a second run meets what
// the first met, unless told to keep its state.
TEST(ProgramArgumentsTest, ATourStartsTheLocalSandboxAfreshUnlessToldToKeepItsState) {
    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
    platform::DispatchQueue::installGlobal(platform::DispatchQueue::makeThreaded("global"));
    sandbox::testing::SandboxClient client(live.server());
    client.fetchDefaultToken();
    const auto codeSent = [&] {
        client.post("mobileCode/ios/register.htm", {{"mobilePhone", "13900001111"}});
        return !live.server().smsCodes("13900001111").empty();
    };
    const std::string config = live.server().configFile().string();
    const TourScript script =
        TourScript::parse(platform::Value::parse(R"({"steps": [{"snapshot": "start"}]})"));
    const struct {
        std::vector<const char*> argv;
        bool kept;
    } cases[] = {{{"tour", "--config", config.c_str(), "--keep-sandbox-state"}, true},
                 {{"tour", "--config", config.c_str()}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        ASSERT_TRUE(codeSent());
        const ProgramArguments arguments = ProgramArguments::parse(int(c.argv.size()), c.argv.data());
        playTour(arguments, int(c.argv.size()), c.argv.data(), script, scope.home() / "shots");
        EXPECT_EQ(!live.server().smsCodes("13900001111").empty(), c.kept);
    }
}

}  // namespace
