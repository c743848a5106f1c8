#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/Net/ImageLoader.h"
#include "Platform/Services/ServiceClients.h"
#include "Platform/UIKit/AnimationLog.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Banner.h"
#include "Platform/UIKit/ImageCatalog.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TextMeasurer.h"

namespace platform {
class View;
}

namespace platform::testing {

// Gives one test fresh process-wide objects and puts the previous ones back afterwards:
// a ManualClock standing at 2026-12-01 10:00:00 China Standard Time, a new main RunLoop, a
// manual global DispatchQueue driven together with the main loop, a new empty sandbox home
// folder (removed afterwards) with empty standard user defaults in it, a
// new default notification centre, and a log that is recorded (and still printed) with the
// debug setting off, a 375 x 667 main screen, the fixed-metrics text measurer, an empty image
// catalog and animation log, a FakeHttpClient as the shared HTTP client, a fresh ImageLoader
// caching in the home, the network reported reachable (a test that lets it be probed gets the server asked on
// the manual background queue), a fresh Application (no windows, no alerts) and an empty storyboard registry.
// The installed configuration is put back too, so a test may install its own. Every module that adds a
// process-wide object resets it here too.
class PlatformTestScope {
public:
    PlatformTestScope();
    ~PlatformTestScope();
    PlatformTestScope(const PlatformTestScope&) = delete;
    PlatformTestScope& operator=(const PlatformTestScope&) = delete;

    ManualClock& clock() { return *clock_; }
    RunLoop& runLoop() { return *runLoop_; }
    DispatchQueue& backgroundQueue() { return *background_; }
    // The sandbox home folder of this test.
    const std::filesystem::path& home() const { return home_; }
    UserDefaults& defaults() { return UserDefaults::standard(); }
    NotificationCenter& notifications() { return *notifications_; }
    // The log lines written during this test (secrets already masked).
    std::vector<std::string> logLines() const;
    // The main screen (set its size to try other devices), the bundle's image sizes and the
    // animations started during this test.
    Screen& screen() { return *screen_; }
    ImageCatalog& images() { return *images_; }
    AnimationLog& animations() { return *animations_; }
    FakeHttpClient& http() { return *http_; }

    // Runs what is ready on the main loop and the background queue, then lets `duration` pass
    // on the manual clock, firing the timers of both in deadline order as it goes.
    void advance(Duration duration);
    // Runs what is ready on the main loop and the background queue until neither has work.
    void runUntilIdle();
    // Lets `duration` pass on the clock in force: the manual clock as advance does, or, in a test
    // against a live server, the real one, the main loop serving the network meanwhile.
    void letTimePass(Duration duration);
    // Lets time pass (letTimePass) until no view in `root` moves and, for a window, no page of
    // it is in transition (waitUntilAtRest). Nothing runs when nothing moves.
    void letMovesEnd(const View& root);

    // The wall time every scope starts at.
    static WallTime startTime();

private:
    std::shared_ptr<ManualClock> clock_;
    std::shared_ptr<RunLoop> runLoop_;
    std::shared_ptr<DispatchQueue> background_;
    std::filesystem::path home_;
    std::shared_ptr<NotificationCenter> notifications_;
    struct LogRecord {
        mutable std::mutex mutex;
        std::vector<std::string> lines;
    };
    std::shared_ptr<LogRecord> log_;
    std::shared_ptr<Clock> previousClock_;
    std::shared_ptr<RunLoop> previousRunLoop_;
    std::shared_ptr<DispatchQueue> previousBackground_;
    std::optional<std::filesystem::path> previousHome_;
    std::shared_ptr<const Config> previousConfig_;
    std::shared_ptr<UserDefaults> previousDefaults_;
    std::shared_ptr<NotificationCenter> previousNotifications_;
    Log::Sink previousLogSink_;
    bool previousLogDebug_ = false;
    bool previousLogInfo_ = true;
    services::ScopedServiceClients services_;  // share, analytics, push and update-check clients
    std::shared_ptr<Screen> screen_ = std::make_shared<Screen>();
    std::shared_ptr<ImageCatalog> images_ = std::make_shared<ImageCatalog>();
    std::shared_ptr<AnimationLog> animations_ = std::make_shared<AnimationLog>();
    std::shared_ptr<Screen> previousScreen_;
    std::shared_ptr<TextMeasurer> previousMeasurer_;
    std::shared_ptr<ImageCatalog> previousImages_;
    std::shared_ptr<AnimationLog> previousAnimations_;
    std::shared_ptr<FakeHttpClient> http_;
    std::shared_ptr<HttpClient> previousHttp_;
    std::shared_ptr<ImageLoader> previousImageLoader_;
    std::optional<bool> previousReachability_;
    std::shared_ptr<DispatchQueue> previousProbeQueue_;
    std::shared_ptr<ProgressHUD> previousHud_;
    std::shared_ptr<Banner> previousBanner_;
    std::shared_ptr<Application> previousApplication_;
    std::shared_ptr<StoryboardRegistry> previousStoryboards_;
};

}  // namespace platform::testing
