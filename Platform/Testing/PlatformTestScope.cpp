/*
 * Gives a test a closed world. The constructor creates a manual clock, a main RunLoop, a manual
 * background queue, a temporary sandbox home, a notification centre, a log recorder and a fake
 * HTTP client, saves each global it replaces and installs its own. The destructor restores those
 * globals roughly in reverse order and deletes the home. runUntilIdle, advance and letTimePass
 * drive both loops and the clock, so timers fire in time order without real waiting.
 */
#include "Platform/Testing/PlatformTestScope.h"

#include <stdlib.h>

#include <cstdio>

#include <string>
#include <system_error>

#include "Platform/Foundation/Sandbox.h"
#include "Platform/Net/Reachability.h"
#include "Platform/UIKit/View.h"

namespace platform::testing {

namespace {

std::filesystem::path makeTemporaryHome() {
    // mkdtemp fills in the six trailing X characters in place, so the pattern string becomes the
    // created folder's path; on failure the errno value is thrown as a system_error.
    std::string pattern = (std::filesystem::temp_directory_path() / "jj-test-home-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot create a test home folder");
    }
    return pattern;
}

}  // namespace

// Every scope's manual clock starts at this fixed wall time, so output that depends on the time is
// the same on each run.
WallTime PlatformTestScope::startTime() {
    // 2026-12-01 02:00:00 UTC is 10:00:00 in Asia/Shanghai.
    return WallTime(std::chrono::seconds(1796090400));
}

PlatformTestScope::PlatformTestScope()
    : clock_(std::make_shared<ManualClock>(startTime())),
      runLoop_(std::make_shared<RunLoop>()),
      background_(DispatchQueue::makeManual("global (test)")),
      home_(makeTemporaryHome()),
      notifications_(std::make_shared<NotificationCenter>()),
      log_(std::make_shared<LogRecord>()),
      previousClock_(Clock::currentShared()),
      previousRunLoop_(RunLoop::mainShared()),
      previousHome_(Sandbox::homeIfSet()),
      previousConfig_(Config::currentShared()),
      previousNotifications_(NotificationCenter::defaultShared()),
      previousLogDebug_(Log::debugEnabled()),
      previousLogInfo_(Log::infoEnabled()),
      http_(std::make_shared<FakeHttpClient>()),
      previousReachability_(Reachability::currentOverride()) {
    Clock::install(clock_);
    RunLoop::installMain(runLoop_);
    previousBackground_ = DispatchQueue::installGlobal(background_);
    Sandbox::setHome(home_);
    // The returned store is the one the destructor installs again.
    previousDefaults_ = UserDefaults::installStandard(nullptr);  // opened in the new home on first use
    NotificationCenter::installDefault(notifications_);
    Log::setDebugEnabled(false);
    Log::setInfoEnabled(true);
    // Each log line is echoed to stderr and appended to log_ under the mutex that logLines() also
    // takes, so reading and logging never overlap.
    previousLogSink_ = Log::setSink([record = log_](LogLevel, const std::string& line) {
        std::fprintf(stderr, "[log] %s\n", line.c_str());
        std::lock_guard lock(record->mutex);
        record->lines.push_back(line);
    });
    previousScreen_ = Screen::mainShared();
    previousMeasurer_ = TextMeasurer::currentShared();
    previousImages_ = ImageCatalog::sharedPtr();
    previousAnimations_ = AnimationLog::sharedPtr();
    Screen::installMain(screen_);
    TextMeasurer::install(nullptr);
    ImageCatalog::install(images_);
    AnimationLog::install(animations_);
    previousHttp_ = HttpClient::install(http_);
    previousImageLoader_ =
        ImageLoader::install(std::make_shared<ImageLoader>(ImageLoader::standardOptions()));
    // Reachability is forced on and its probes run on the manual background queue, so network
    // checks move only when the test drives that queue.
    Reachability::setOverride(true);
    previousProbeQueue_ = Reachability::installProbeQueue(background_);
    previousHud_ = ProgressHUD::sharedPtr();
    previousBanner_ = Banner::sharedPtr();
    ProgressHUD::install(nullptr);
    Banner::install(nullptr);
    previousApplication_ = Application::sharedPtr();
    Application::install(nullptr);
    previousStoryboards_ = StoryboardRegistry::sharedPtr();
    StoryboardRegistry::install(nullptr);
}

std::vector<std::string> PlatformTestScope::logLines() const {
    std::lock_guard lock(log_->mutex);
    return log_->lines;
}

PlatformTestScope::~PlatformTestScope() {
    StoryboardRegistry::install(previousStoryboards_);
    Application::install(previousApplication_);
    Banner::install(previousBanner_);
    ProgressHUD::install(previousHud_);
    AnimationLog::install(previousAnimations_);
    ImageCatalog::install(previousImages_);
    TextMeasurer::install(previousMeasurer_);
    Screen::installMain(previousScreen_);
    Reachability::installProbeQueue(previousProbeQueue_);
    Reachability::setOverride(previousReachability_);
    ImageLoader::install(previousImageLoader_);
    HttpClient::install(previousHttp_);
    Log::setSink(previousLogSink_);
    Log::setDebugEnabled(previousLogDebug_);
    Log::setInfoEnabled(previousLogInfo_);
    NotificationCenter::installDefault(previousNotifications_);
    UserDefaults::installStandard(previousDefaults_);
    Config::install(previousConfig_);
    // The home is restored or reset before the temporary folder is removed; removal errors are
    // ignored so the destructor does not throw.
    if (previousHome_) {
        Sandbox::setHome(*previousHome_);
    } else {
        Sandbox::resetHome();
    }
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
    // The background queue, the main RunLoop and the clock are restored last, mirroring their
    // being installed first.
    DispatchQueue::installGlobal(previousBackground_);
    RunLoop::installMain(previousRunLoop_);
    Clock::install(previousClock_);
}

void PlatformTestScope::runUntilIdle() {
    // Both loops are drained in turn until a full pass runs no work, because work on one loop can
    // post to the other.
    while (runLoop_->runUntilIdle() + background_->loop().runUntilIdle() > 0) {
    }
}

void PlatformTestScope::advance(Duration duration) {
    // Timers fire in time order: each pass drains both loops, then moves the clock to the nearest
    // timer of either loop, and stops when none falls within the target.
    const Duration target = clock_->monotonicNow() + duration;
    for (;;) {
        runUntilIdle();
        std::optional<Duration> next = runLoop_->timeUntilNextTimer();
        if (auto background = background_->loop().timeUntilNextTimer();
            background && (!next || *background < *next)) {
            next = background;
        }
        // Example: target 10s ahead, timers due in 3s and 12s. The clock moves 3s and that timer
        // runs; the other is then 9s away, and 3+9 exceeds 10, so the loop stops and the clock is
        // moved the remaining 7s.
        if (!next || clock_->monotonicNow() + *next > target) break;
        clock_->advance(*next);
    }
    const Duration now = clock_->monotonicNow();
    if (target > now) clock_->advance(target - now);
    // A final drain runs the work made due by the last clock move.
    runUntilIdle();
}

void PlatformTestScope::letTimePass(Duration duration) {
    // A real clock cannot be jumped, so the main RunLoop is run for the span in real time instead.
    if (Clock::current().isManual()) {
        advance(duration);
    } else {
        RunLoop::main().runFor(duration);
    }
}

void PlatformTestScope::letMovesEnd(const View& root) {
    // Each span that waitUntilAtRest asks for passes through letTimePass, so a manual clock jumps
    // ahead instead of sleeping.
    waitUntilAtRest(root, [this](Duration span) { letTimePass(span); });
}

}  // namespace platform::testing
