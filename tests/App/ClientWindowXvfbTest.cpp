// The `client` program in its real window on a virtual X display, driven by the X server's own
// mouse and keyboard events from its first screen through login to a claim's detail. At each
// screen the test waits (never for a fixed time) until the window's pixels where that screen
// differs from the previous one match the same screen painted by the headless tour against
// the same Sandbox; the last screen's bar must show the claim's title. Where no virtual display
// can start, the test is skipped with the reason.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QSet>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "App/ProgramArguments.h"
#include "App/TourProgram.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "support/LiveSandbox.h"
#include "support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::Point;

// Far above what a loaded two-core machine needs: the test waits for what it expects and
// gives up only after these.
constexpr auto kWindowTimeout = 120s;
constexpr auto kScreenTimeout = 90s;
// Two paintings of one screen agree when at most this share of a region's pixels differ by
// more than the channel tolerance (a text caret, antialiasing of a moving part).
constexpr double kDifferingShare = 0.01;
constexpr int kChannelTolerance = 40;

// What the user does before a screen is expected: a tap, a drag from `at` to `to`, or keys.
struct Action {
    enum class Kind { Tap, Drag, Type } kind;
    Point at;
    Point to;
    std::string text;
};
Action tap(double x, double y) {
    return {Action::Kind::Tap, {x, y}, {}, {}};
}
Action drag(Point from, Point to) {
    return {Action::Kind::Drag, from, to, {}};
}
Action type(std::string text) {
    return {Action::Kind::Type, {}, {}, std::move(text)};
}

// A screen on the way: what leads to it, and the region (window points) that shows it is there.
struct Expected {
    std::vector<Action> actions;
    std::string name;
    platform::Rect region;
};

// Points on the phone's 375 x 667 screen. The first launch shows the notification question
// over the first of four launch pages, then the new user's gift over the home screen.
const platform::Rect kBar{0, 20, 375, 44};
const platform::Rect kTabBar{0, 618, 375, 49};
const platform::Rect kPageDots{140, 560, 95, 20};
const std::vector<Expected> kWalk = {
    {{}, "01-question", {60, 265, 255, 140}},
    {{tap(255, 388)}, "02-first-page", {60, 265, 255, 140}},
    {{drag({330, 600}, {40, 600})}, "03-second-page", kPageDots},
    {{drag({330, 600}, {40, 600})}, "04-third-page", kPageDots},
    {{drag({330, 600}, {40, 600})}, "05-last-page", kPageDots},
    {{tap(327, 40)}, "06-gift", {22, 104, 330, 330}},
    {{tap(335, 92)}, "07-home", kTabBar},
    {{tap(312, 640)}, "08-login", kBar},
    {{tap(200, 245), type("13800000001"), tap(200, 305), type("jj123456")},
     "09-login-typed",
     {0, 215, 375, 120}},
    {{tap(187, 389)}, "10-after-login", kTabBar},
    {{tap(187, 640)}, "11-products", {0, 20, 375, 100}},
    {{tap(200, 96)}, "12-claims", {0, 64, 375, 60}},
    {{}, "13-claims-loaded", {0, 440, 260, 70}},
    {{tap(100, 485)}, "14-claim-detail", kBar},
};

// The same walk for the headless tour, with a snapshot of each screen once it has settled.
TourScript referenceScript() {
    TourScript script;
    script.name = "window reference";
    for (const Expected& expected : kWalk) {
        for (const Action& action : expected.actions) {
            TourStep step;
            step.description = expected.name;
            switch (action.kind) {
                case Action::Kind::Tap:
                    step.kind = TourStep::Kind::Tap;
                    step.point = action.at;
                    break;
                case Action::Kind::Drag:
                    step.kind = TourStep::Kind::Drag;
                    step.path = {action.at, action.to};
                    break;
                case Action::Kind::Type:
                    step.kind = TourStep::Kind::Type;
                    step.text = action.text;
                    break;
            }
            script.steps.push_back(step);
        }
        TourStep settle;
        settle.kind = TourStep::Kind::Wait;
        settle.seconds = 1.5;
        settle.description = "settle";
        script.steps.push_back(settle);
        TourStep snapshot;
        snapshot.kind = TourStep::Kind::Snapshot;
        snapshot.text = expected.name;
        snapshot.description = expected.name;
        script.steps.push_back(snapshot);
    }
    return script;
}

QRect pixels(const platform::Rect& r, double scale) {
    return QRect(int(r.x() * scale), int(r.y() * scale), int(r.width() * scale), int(r.height() * scale));
}

// The share of the region's pixels that differ between the two images (1 when they cannot
// be compared).
double differingShare(const QImage& shot, const QImage& reference, const QRect& region) {
    if (shot.size() != reference.size() || !shot.rect().contains(region)) return 1;
    int differing = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
        for (int x = region.left(); x <= region.right(); ++x) {
            const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                    std::abs(qBlue(a[x]) - qBlue(b[x]))});
            if (d > kChannelTolerance) ++differing;
        }
    }
    return double(differing) / (double(region.width()) * region.height());
}

// Pixels of the region that are not its most common colour: what is drawn on the bar.
int inkPixels(const QImage& image, const QRect& region) {
    std::map<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) ++counts[image.pixel(x, y)];
    int most = 0;
    for (const auto& [colour, count] : counts) most = std::max(most, count);
    return region.width() * region.height() - most;
}

// The client program, started with these variables added to the test's environment and its
// output going to a file; ended (and waited for) when the test ends, also half-way.
class ClientProcess {
public:
    ClientProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& variables,
                  const fs::path& log) {
        // Everything the child needs is made before the fork: the test has threads running.
        std::vector<std::string> environment;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('='));
            bool replaced = name == "WAYLAND_DISPLAY";
            for (const auto& v : variables) replaced = replaced || v.substr(0, v.find('=')) == name;
            if (!replaced) environment.push_back(entry);
        }
        environment.insert(environment.end(), variables.begin(), variables.end());
        std::vector<char*> argv, envp;
        for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        pid_ = fork();
        if (pid_ == 0) {
            if (output >= 0) {
                dup2(output, 1);
                dup2(output, 2);
            }
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        if (output >= 0) close(output);
    }
    ~ClientProcess() {
        if (!running()) return;
        kill(pid_, SIGTERM);
        const auto end = std::chrono::steady_clock::now() + 30s;
        while (running()) {
            if (std::chrono::steady_clock::now() > end) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(50ms);
        }
    }
    // Reaps the program once it has ended.
    bool running() const {
        if (pid_ > 0 && !ended_ && waitpid(pid_, nullptr, WNOHANG) != 0) ended_ = true;
        return pid_ > 0 && !ended_;
    }
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

private:
    pid_t pid_ = -1;
    mutable bool ended_ = false;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ClientWindowXvfbTest, RealInputLeadsThroughLoginToAClaimsDetail) {
    std::string why;
    const auto display = testsupport::VirtualDisplay::start(1000, 1500, why);
    if (!display) GTEST_SKIP() << "no virtual X display here: " << why;

    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
    platform::DispatchQueue::installGlobal(platform::DispatchQueue::makeThreaded("global"));
    const std::string config = live.server().configFile().string();
    // Kept after the test for a look at what the window showed.
    const fs::path out = fs::temp_directory_path() / ("client-window-test-" + std::to_string(getpid()));
    fs::remove_all(out);

    // The headless tour's paintings of each screen, from a fresh home of its own.
    {
        const std::string home = (scope.home() / "reference-home").string();
        const std::array<const char*, 5> argv = {"tour", "--config", config.c_str(), "--home", home.c_str()};
        const ProgramArguments arguments = ProgramArguments::parse(int(argv.size()), argv.data());
        const TourRunner::Result result =
            playTour(arguments, int(argv.size()), argv.data(), referenceScript(), out / "reference");
        ASSERT_TRUE(result.skipped.empty())
            << "the headless walk could not take a step: " << result.skipped.front();
    }
    std::vector<QImage> references;
    for (const Expected& expected : kWalk) {
        references.push_back(QImage((out / "reference" / (expected.name + ".png")).c_str())
                                 .convertToFormat(QImage::Format_RGB32));
        ASSERT_FALSE(references.back().isNull()) << expected.name;
    }
    // Each step's region shows the step's own change, so that waiting for it means something.
    for (size_t i = 1; i < kWalk.size(); ++i) {
        if (kWalk[i].actions.empty()) continue;
        const QRect region = pixels(kWalk[i].region, references[i].width() / 375.0);
        EXPECT_GT(differingShare(references[i - 1], references[i], region), kDifferingShare)
            << kWalk[i].name << " looks as the screen before it where the test looks";
    }
    // The window is painted at the tour's scale, pixel for pixel.
    const double scale = references.front().width() / 375.0;

    const fs::path log = out / "client.log";
    const ClientProcess client({testsupport::clientProgram().string(), "--config", config, "--home",
                                (scope.home() / "client-home").string()},
                               {"DISPLAY=" + display->name(), "QT_QPA_PLATFORM=xcb",
                                "QT_XCB_GL_INTEGRATION=none", "QT_SCALE_FACTOR=" + std::to_string(scale)},
                               log);
    const unsigned long window = display->waitForWindow("鲸鲸理财", kWindowTimeout);
    ASSERT_NE(window, 0UL) << "no client window came up; its output:\n" << readFile(log);

    QImage shot;
    for (size_t i = 0; i < kWalk.size(); ++i) {
        const Expected& expected = kWalk[i];
        for (const Action& action : expected.actions) {
            switch (action.kind) {
                case Action::Kind::Tap:
                    display->click(window, int(action.at.x * scale), int(action.at.y * scale));
                    break;
                case Action::Kind::Drag:
                    display->drag(window, int(action.at.x * scale), int(action.at.y * scale),
                                  int(action.to.x * scale), int(action.to.y * scale));
                    break;
                case Action::Kind::Type:
                    display->type(action.text);
                    break;
            }
        }
        const QRect region = pixels(expected.region, scale);
        const auto end = std::chrono::steady_clock::now() + kScreenTimeout;
        double share = 1;
        while (std::chrono::steady_clock::now() < end && client.running()) {
            shot = display->grab(window);
            share = differingShare(shot, references[i], region);
            if (share <= kDifferingShare) break;
            std::this_thread::sleep_for(100ms);
        }
        if (share > kDifferingShare) {
            shot.save((out / ("window-" + expected.name + ".png")).c_str());
            FAIL() << "the window did not come to " << expected.name << " (" << int(share * 100)
                   << "% of the region differ; see " << out << "); the client's output:\n"
                   << readFile(log);
        }
    }

    shot.save((out / "window-claim-detail.png").c_str());
    // Not blank: a painted screen has many colours; and the bar carries the claim's title.
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 50);
    const QRect bar = pixels(kBar, scale);
    EXPECT_GT(inkPixels(shot, bar), bar.width() * bar.height() / 50) << "the bar shows no title";
    EXPECT_LE(differingShare(shot, references.back(), bar), kDifferingShare);
}

}  // namespace
