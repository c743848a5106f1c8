#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "Classes/login/LoginProViewController.h"
#include "Classes/net/APISDK.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/MainTabBarController.h"
#include "Faults/FaultRoads.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/CurlHttpClient.h"
#include "Platform/UIKit/TextField.h"
#include "support/AppStart.h"

namespace faults {

bool leftForItsResult(Harness& h, bool formShows) {
    return !formShows && h.app().visible<LoginProViewController>() == nullptr;
}

using namespace std::chrono_literals;

std::vector<Fault> allFaults() {
    return {Fault::dropped, Fault::delayed,        Fault::html,          Fault::http500, Fault::refused,
            Fault::code5,   Fault::code6LoggedOut, Fault::code6LoggedIn, Fault::code7,   Fault::code8,
            Fault::msgText, Fault::nulls,          Fault::keysMissing};
}

std::set<Fault> silentLoad() {
    return {Fault::dropped, Fault::delayed,        Fault::html,          Fault::http500, Fault::refused,
            Fault::code5,   Fault::code6LoggedOut, Fault::code6LoggedIn, Fault::code7,   Fault::code8};
}

std::string nameOf(Fault fault) {
    switch (fault) {
        case Fault::dropped:
            return "Dropped";
        case Fault::delayed:
            return "PastTheTimeOut";
        case Fault::html:
            return "Html";
        case Fault::http500:
            return "Http500";
        case Fault::refused:
            return "Refused";
        case Fault::code5:
            return "Code5";
        case Fault::code6LoggedOut:
            return "Code6Logined0";
        case Fault::code6LoggedIn:
            return "Code6Logined1";
        case Fault::code7:
            return "Code7";
        case Fault::code8:
            return "Code8";
        case Fault::msgText:
            return "MsgAText";
        case Fault::nulls:
            return "Nulls";
        case Fault::keysMissing:
            return "KeysMissing";
    }
    return "Unknown";
}

namespace {

// The path part of an address relative to its area ("/api/", "/site/", "/m/").
bool addresses(const std::string& url, const std::string& path) {
    const std::string bare = url.substr(0, url.find_first_of("?#"));
    return bare.size() > path.size() && bare.compare(bare.size() - path.size(), path.size(), path) == 0 &&
           bare[bare.size() - path.size() - 1] == '/';
}

}  // namespace

// The real HTTP client with a count of what is in flight and of what went where, and the wait
// for one path's answer cut short so that a late answer does not make the test slow.
struct Harness::Watch final : platform::HttpClient {
    explicit Watch(std::shared_ptr<platform::HttpClient> inner) : inner(std::move(inner)) {}

    void send(platform::HttpRequest request, Completion completion) override {
        note(request);
        ++*inFlight;
        const bool hold = holds(request.url);
        inner->send(std::move(request),
                    [inFlight = inFlight, keep = hold ? held : nullptr,
                     completion = std::move(completion)](const platform::HttpResponse& response) {
                        const auto deliver = [inFlight, completion, response] {
                            --*inFlight;
                            completion(response);
                        };
                        if (keep) return keep->push_back(deliver);
                        deliver();
                    });
    }
    platform::HttpResponse sendBlocking(const platform::HttpRequest& request) override {
        platform::HttpRequest copy = request;
        note(copy);
        return inner->sendBlocking(copy);
    }
    void note(platform::HttpRequest& request) {
        std::lock_guard lock(mutex);
        sent.push_back(request.url);
        // Counted from the moment the request went out: a connection and a handshake that a
        // busy machine makes slow must not keep a late answer's request from going out.
        if (!cappedPath.empty() && addresses(request.url, cappedPath)) request.answerTimeout = cap;
    }
    bool holds(const std::string& url) const {
        std::lock_guard lock(mutex);
        return !heldPath.empty() && addresses(url, heldPath);
    }
    size_t count(const std::string& path) const {
        std::lock_guard lock(mutex);
        return size_t(
            std::count_if(sent.begin(), sent.end(), [&](const auto& url) { return addresses(url, path); }));
    }

    std::shared_ptr<platform::HttpClient> inner;
    // Shared with the completions, which may outlive this client in the main loop's queue.
    std::shared_ptr<std::atomic<int>> inFlight = std::make_shared<std::atomic<int>>(0);
    mutable std::mutex mutex;
    std::vector<std::string> sent;
    std::string cappedPath;
    platform::Duration cap{};
    // The path whose answers are kept from the screen, and those answers until the test
    // releases them (touched on the main loop only).
    std::string heldPath;
    std::shared_ptr<std::vector<std::function<void()>>> held =
        std::make_shared<std::vector<std::function<void()>>>();
};

Harness::Harness() {
    // The picture of the bar buttons a screen makes itself, at the size the programs read from
    // the app's images: without it such a button takes no tap.
    scope_.platform.images().registerImage("backImage", {12, 20});
    watch_ = std::make_shared<Watch>(platform::HttpClient::sharedPtr());
    platform::HttpClient::install(watch_);
    stack_ = std::make_shared<MainNavigationController>(std::make_shared<platform::ViewController>());
    app_ = std::make_unique<platform::testing::ScreenDriver>(scope_.platform, stack_);
}

Harness::~Harness() {
    // The window and its screens go first, then the client (whose transfers end), then the server.
    app_.reset();
    stack_.reset();
    delegate_.reset();
    platform::RunLoop::main().runUntilIdle();
}

void Harness::logIn(const std::string& mobile) {
    ASSERT_TRUE(live_.fetchDefaultToken());
    std::optional<Reply> login;
    APISDK::loginWithMobile(mobile, "jj123456", [&login](const Reply& result) { login = result; });
    ASSERT_TRUE(pumpUntil([&] { return login.has_value(); }));
    ASSERT_TRUE(login->isDictionary());
    ASSERT_TRUE(Session::storeLoginAnswer(login->dictionary()));
    platform::ProgressHUD::dismiss();
}

void Harness::startApp() {
    app_.reset();
    delegate_ = testsupport::startApp();
    app_ = std::make_unique<platform::testing::ScreenDriver>(scope_.platform, delegate_->window());
    const auto shell =
        std::dynamic_pointer_cast<MainTabBarController>(delegate_->window()->rootViewController());
    ASSERT_NE(shell, nullptr) << "the app did not open on its tab shell";
    stack_ = std::dynamic_pointer_cast<MainNavigationController>(shell->viewControllers().at(0));
    ASSERT_NE(stack_, nullptr);
    ASSERT_TRUE(settle());
}

void Harness::openRoad(const Road& road) {
    // The app asks for its default token at start; a user logs in on top of it.
    if (!road.user.empty()) {
        logIn(road.user);
        if (::testing::Test::HasFatalFailure()) return;
    } else {
        ASSERT_TRUE(live_.fetchDefaultToken());
    }
    if (road.prepare) {
        road.prepare(*this);
        if (::testing::Test::HasFatalFailure()) return;
    }
    ASSERT_TRUE(settle()) << "the screen never came to rest before the fault";
    platform::ProgressHUD::dismiss();
}

void Harness::push(std::shared_ptr<platform::ViewController> screen) {
    stack_->pushViewController(std::move(screen), false);
    app_->runUntilIdle();
}

bool Harness::pumpUntil(const std::function<bool()>& done, platform::Duration cap) {
    const auto end = std::chrono::steady_clock::now() + cap;
    auto nextSample = std::chrono::steady_clock::now();
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        platform::RunLoop::main().runFor(2ms);
        if (std::chrono::steady_clock::now() >= nextSample) {
            sampleTexts();
            nextSample = std::chrono::steady_clock::now() + 100ms;
        }
    }
    sampleTexts();
    return true;
}

bool Harness::settle() {
    constexpr auto kQuiet = 20ms;
    // Far above the longest wait a road makes (for failure only): a busy machine may take
    // seconds over each connection.
    constexpr auto kCap = testsupport::LiveSandbox::kPumpCap;
    const auto start = std::chrono::steady_clock::now();
    std::optional<std::chrono::steady_clock::time_point> quietSince;
    return pumpUntil([&] {
               const auto now = std::chrono::steady_clock::now();
               if (now - start > kCap) return true;
               if (watch_->inFlight->load() != 0) {
                   quietSince.reset();
                   return false;
               }
               if (!quietSince) quietSince = now;
               return now - *quietSince >= kQuiet;
           }) &&
           watch_->inFlight->load() == 0;
}

bool Harness::waitFor(const std::string& text) {
    return pumpUntil([&] { return app_->shows(text); });
}

void Harness::tap(const std::string& text) {
    const bool taken = app_->tap(text);
    if (tapsMayMiss_) return;
    ASSERT_TRUE(taken) << "nothing takes a tap on " << text << "; the screen shows "
                       << ::testing::PrintToString(app_->visibleTexts());
}

void Harness::tap(const platform::View& view) {
    const bool taken = app_->tap(view);
    if (tapsMayMiss_) return;
    ASSERT_TRUE(taken) << "nothing takes a tap on the view; the screen shows "
                       << ::testing::PrintToString(app_->visibleTexts());
}

void Harness::type(const std::string& placeholder, const std::string& text) {
    // The user waits out a toast whose mask covers the form.
    if (const auto* showing = platform::ProgressHUD::current();
        showing && showing->kind != platform::ProgressHUD::Kind::Spinner)
        platform::ProgressHUD::dismiss();
    const auto field = app_->findTextField(placeholder);
    ASSERT_NE(field, nullptr) << "no field " << placeholder;
    field->setText("");
    ASSERT_TRUE(app_->type(*field, text));
}

size_t Harness::sentTo(const std::string& path) const {
    return watch_->count(path);
}

int Harness::inFlight() const {
    return watch_->inFlight->load();
}

void Harness::capAnswerTime(const std::string& path, platform::Duration time) {
    std::lock_guard lock(watch_->mutex);
    watch_->cappedPath = path;
    watch_->cap = time;
}

void Harness::holdAnswers(const std::string& path) {
    std::lock_guard lock(watch_->mutex);
    watch_->heldPath = path;
}

size_t Harness::heldAnswers() const {
    return watch_->held->size();
}

void Harness::releaseAnswers() {
    {
        std::lock_guard lock(watch_->mutex);
        watch_->heldPath.clear();
    }
    for (auto& deliver : std::exchange(*watch_->held, {})) platform::RunLoop::main().post(std::move(deliver));
}

void Harness::sampleTexts() {
    for (auto& text : app_->visibleTexts()) seen_.insert(std::move(text));
}

}  // namespace faults
