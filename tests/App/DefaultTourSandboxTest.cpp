// The repository's default tour played on the whole client against the local Sandbox, started
// as the `tour` program starts it. Its steps find their screens by what those show, so a screen
// that changes under the tour fails here instead of leaving a snapshot of the wrong screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "App/ProgramArguments.h"
#include "App/TourProgram.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "support/LiveSandbox.h"

namespace {

// The tour on the default phone and on the smallest and the largest one a user of the time had:
// on 320 points every text still reads whole (names shrink or wrap, long lines wrap), and the
// steps reach what lies below the fold by scrolling to it; on 414 what a layout widens or
// centres still reads whole. Each screen is a test of its own, so that the three start together
// beside the others.
class DefaultTourSandboxTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DefaultTourSandboxTest, EveryStepRunsAndEverySnapshotIsWritten) {
    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
    // Background work runs on its own thread, as in the program.
    platform::DispatchQueue::installGlobal(platform::DispatchQueue::makeThreaded("global"));

    const char* source = std::getenv("JJ_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const TourScript script = TourScript::load(std::filesystem::path(source) / "App/tours/default.json");
    const std::string config = live.server().configFile().string();
    const std::string home = scope.home().string();
    const std::array<const char*, 7> argv = {"tour",       "--config", config.c_str(), "--home",
                                             home.c_str(), "--screen", GetParam()};
    const ProgramArguments arguments = ProgramArguments::parse(int(argv.size()), argv.data());
    const std::filesystem::path out = scope.home() / "tour";

    // The tour fails at its end on any text of a snapshot that cannot be read whole, naming
    // the snapshot and the text.
    EXPECT_EQ(script.textCheck, TourScript::TextCheck::Fail);
    TourRunner::Result result;
    try {
        result = playTour(arguments, int(argv.size()), argv.data(), script, out);
    } catch (const std::runtime_error& error) {
        FAIL() << error.what();
    }

    EXPECT_THAT(result.skipped, ::testing::IsEmpty());
    EXPECT_THAT(result.textFindings, ::testing::IsEmpty());
    size_t snapshots = 0;
    for (const TourStep& step : script.steps) {
        if (step.kind != TourStep::Kind::Snapshot) continue;
        ++snapshots;
        const std::filesystem::path path = out / (step.text + ".png");
        EXPECT_TRUE(std::filesystem::is_regular_file(path) && std::filesystem::file_size(path) > 0) << path;
    }
    EXPECT_EQ(result.snapshots.size(), snapshots);
    // Painted at the phone's size and scale.
    ASSERT_FALSE(result.snapshots.empty());
    const platform::Size pixels = arguments.phoneScreen()->pixelSize();
    EXPECT_EQ(QImage(QString::fromStdString(result.snapshots.front().string())).size(),
              QSize(int(pixels.width), int(pixels.height)));
    // Every snapshot's texts were checked; what was found (nothing) is beside the pictures.
    EXPECT_TRUE(std::filesystem::is_regular_file(out / "text-findings.txt"));
    // The program ends the app as the phone does: the delegate heard of it and saved its local
    // object store in the home's documents folder.
    EXPECT_TRUE(std::filesystem::is_regular_file(scope.home() / "Documents" / "JingJingKe.sqlite"));
}

INSTANTIATE_TEST_SUITE_P(Phones, DefaultTourSandboxTest, ::testing::Values("375x667", "320x568", "414x736"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string("Screen") + info.param;
                         });

}  // namespace
