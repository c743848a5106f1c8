// The programs' command line: help, the options they take, and the tour's own fresh home.
#include "App/ProgramArguments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "App/TourProgram.h"
#include "Platform/Foundation/Dates.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/Log.h"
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
    EXPECT_THROW(parse({"--quiet"}), ProgramArguments::UsageError);
    EXPECT_THROW(parse({"--home"}), ProgramArguments::UsageError);
    EXPECT_EQ(parse({"--home=h", "--strict"}).home, "h");

    for (const char* option : {"--config", "--home", "--images", "--verbose", "--help"}) {
        EXPECT_NE(ProgramArguments::clientUsage().find(option), std::string::npos) << option;
        EXPECT_NE(ProgramArguments::tourUsage().find(option), std::string::npos) << option;
    }
    EXPECT_TRUE(parse({"--keep-sandbox-state"}).keepSandboxState);
    EXPECT_FALSE(parse({}).keepSandboxState);
    EXPECT_TRUE(parse({"--verbose"}).verbose);
    EXPECT_FALSE(parse({}).verbose);
    for (const char* option : {"--tour", "--out", "--strict", "--keep-sandbox-state"})
        EXPECT_NE(ProgramArguments::tourUsage().find(option), std::string::npos) << option;
}

// The phone a program runs as is one of the phones of the time: 375 × 667 points unless told,
// 414 × 736 drawn at three pixels a point, the others at two. Any other size is refused with
// the sizes it takes.
TEST(ProgramArgumentsTest, AScreenIsOneOfThePhonesOfTheTime) {
    const struct {
        std::vector<const char*> args;
        platform::Size size;
        double scale;
    } cases[] = {{{}, {375, 667}, 2},
                 {{"--screen", "320x568"}, {320, 568}, 2},
                 {{"--screen=414x736"}, {414, 736}, 3},
                 {{"--screen", "375x667"}, {375, 667}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.width);
        const ProgramArguments arguments = parse(c.args);
        EXPECT_EQ(arguments.screen, c.size);
        const auto phone = arguments.phoneScreen();
        ASSERT_TRUE(phone);
        EXPECT_EQ(phone->bounds().size, c.size);
        EXPECT_EQ(phone->scale(), c.scale);
    }
    for (const char* wrong :
         {"360x640", "320x480", "320X568", "320x", "x568", "320x568x2", "320 x 568", "big"})
        EXPECT_THROW(parse({"--screen", wrong}), ProgramArguments::UsageError) << wrong;
    EXPECT_THROW(parse({"--screen"}), ProgramArguments::UsageError);
    try {
        parse({"--screen", "360x640"});
    } catch (const ProgramArguments::UsageError& error) {
        for (const char* size : {"375x667", "320x568", "414x736"})
            EXPECT_NE(std::string(error.what()).find(size), std::string::npos) << size;
    }
    for (const std::string& usage : {ProgramArguments::clientUsage(), ProgramArguments::tourUsage()})
        EXPECT_NE(usage.find("--screen WxH"), std::string::npos);
}

// A tour holds the China day it is given at its noon, as the Sandbox given the same day does; a
// text that names no day is refused, naming it and the form it takes.
TEST(ProgramArgumentsTest, ADayToHoldIsADayOfTheCalendar) {
    const auto noon = platform::dates::fromSeconds(1797220800);  // 2026-12-14 12:00 in China
    EXPECT_EQ(parse({"--hold-day", "2026-12-14"}).heldDayNoon, noon);
    EXPECT_EQ(parse({"--hold-day=2026-12-14", "--strict"}).heldDayNoon, noon);
    EXPECT_FALSE(parse({}).heldDayNoon);
    for (const char* wrong : {"2026-12-32", "2026-2-14", "14.12.2026", "today"}) {
        try {
            parse({"--hold-day", wrong});
            ADD_FAILURE() << wrong << " was taken";
        } catch (const ProgramArguments::UsageError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(wrong), std::string::npos) << message;
            EXPECT_NE(message.find("YYYY-MM-DD"), std::string::npos) << message;
        }
    }
    EXPECT_THROW(parse({"--hold-day"}), ProgramArguments::UsageError);
    EXPECT_NE(ProgramArguments::tourUsage().find("--hold-day YYYY-MM-DD"), std::string::npos);
}

// A tour given a day runs the app on it from the start: the clock the app reads holds its noon.
TEST(ProgramArgumentsTest, ATourGivenADayRunsTheAppOnIt) {
    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
    platform::DispatchQueue::installGlobal(platform::DispatchQueue::makeThreaded("global"));
    const std::string config = live.server().configFile().string();
    const std::array<const char*, 5> argv = {"tour", "--config", config.c_str(), "--hold-day", "2026-12-14"};
    const TourScript script =
        TourScript::parse(platform::Value::parse(R"({"steps": [{"snapshot": "start"}]})"));
    playTour(ProgramArguments::parse(int(argv.size()), argv.data()), int(argv.size()), argv.data(), script,
             scope.home() / "shots");
    EXPECT_EQ(platform::dates::format(platform::dates::now(), "yyyy-MM-dd HH"), "2026-12-14 12");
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

// A run prints its log's info lines (each request's outcome, taps) only when asked to with
// --verbose; warnings and errors print either way. The quiet tour below goes through screens
// that write info lines: the login, and the 我的 tab's loads.
TEST(ProgramArgumentsTest, AQuietRunPrintsNoInfoLineAndAVerboseOneDoes) {
    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
    platform::DispatchQueue::installGlobal(platform::DispatchQueue::makeThreaded("global"));
    // What the programs would print, by level; shared with the sink, which the app's threads
    // may still call while the test ends.
    struct Printed {
        std::mutex mutex;
        std::vector<std::pair<platform::LogLevel, std::string>> lines;
    };
    const auto printed = std::make_shared<Printed>();
    platform::Log::setSink([printed](platform::LogLevel level, const std::string& line) {
        std::lock_guard lock(printed->mutex);
        printed->lines.emplace_back(level, line);
    });
    const auto infoLines = [printed] {
        std::lock_guard lock(printed->mutex);
        return std::count_if(printed->lines.begin(), printed->lines.end(),
                             [](const auto& entry) { return entry.first == platform::LogLevel::Info; });
    };

    const std::string config = live.server().configFile().string();
    const std::array<const char*, 3> quiet = {"tour", "--config", config.c_str()};
    const TourScript script = TourScript::parse(platform::Value::parse(R"({"steps": [
        {"wait": "idle"}, {"tap": "好", "optional": true},
        {"drag": [[330, 600], [40, 600]], "optional": true},
        {"drag": [[330, 600], [40, 600]], "optional": true},
        {"drag": [[330, 600], [40, 600]], "optional": true},
        {"tap": [327, 40], "optional": true}, {"tap": [335, 92], "optional": true},
        {"tap": "我的"},
        {"type": "13800000001", "into": "手机号"}, {"type": "jj123456", "into": "登录密码"},
        {"tap": [187, 389]}, {"wait": 1.5},
        {"tap": "我的"}, {"expect": "52,380.50"}]})"));
    playTour(ProgramArguments::parse(int(quiet.size()), quiet.data()), int(quiet.size()), quiet.data(),
             script, scope.home() / "quiet");
    EXPECT_EQ(infoLines(), 0);
    platform::Log::warning("still told");
    {
        std::lock_guard lock(printed->mutex);
        EXPECT_EQ(printed->lines.back().second, "still told");
    }

    // A verbose run lets them through.
    const std::array<const char*, 4> verbose = {"tour", "--config", config.c_str(), "--verbose"};
    playTour(ProgramArguments::parse(int(verbose.size()), verbose.data()), int(verbose.size()),
             verbose.data(), TourScript::parse(platform::Value::parse(R"({"steps": [{"wait": "idle"}]})")),
             scope.home() / "verbose");
    platform::Log::info("user/baseInfo.htm success 1");
    EXPECT_EQ(infoLines(), 1);
}

}  // namespace
