/*
 * Holds the single application in a ProcessSlot and plays the platform's part. Its life cycle is a
 * small state machine, it keeps a weak list of windows, and it passes URL and notification events
 * to the delegate. Each life-cycle method checks the current state and does nothing from the wrong
 * one, so hosts may call them in any order. enterBackground and enterForeground chain through
 * resignActive and becomeActive to give the full sequence of delegate calls.
 */
#include "Platform/UIKit/Application.h"

#include <algorithm>

#include "Platform/Foundation/ProcessSlot.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/PopupView.h"
#include "Platform/UIKit/Window.h"

namespace platform {

namespace {

// A function-local static, built on first use.
detail::ProcessSlot<Application>& applicationSlot() {
    static detail::ProcessSlot<Application> s;
    return s;
}

}  // namespace

Application::Application() = default;
Application::~Application() = default;

Application& Application::shared() {
    return *applicationSlot().get();
}

std::shared_ptr<Application> Application::sharedPtr() {
    return applicationSlot().get();
}

void Application::install(std::shared_ptr<Application> application) {
    applicationSlot().install(std::move(application));
}

// --- Windows ---

void Application::noteWindow(const std::shared_ptr<Window>& window, bool makeKey) {
    // A null window changes nothing, not even the key window.
    if (!window) return;
    // Drops destroyed windows first so they neither count as known nor linger in the list.
    windows_.erase(
        std::remove_if(windows_.begin(), windows_.end(), [](const auto& w) { return w.expired(); }),
        windows_.end());
    const bool known =
        std::any_of(windows_.begin(), windows_.end(), [&](const auto& w) { return w.lock() == window; });
    // A known window keeps its place; a new one goes to the end.
    if (!known) windows_.push_back(window);
    if (makeKey) keyWindow_ = window;
}

std::vector<std::shared_ptr<Window>> Application::windows() const {
    std::vector<std::shared_ptr<Window>> live;
    for (const auto& w : windows_) {
        if (auto window = w.lock()) live.push_back(std::move(window));
    }
    return live;
}

std::shared_ptr<Window> Application::firstWindow() const {
    for (const auto& w : windows_) {
        if (auto window = w.lock()) return window;
    }
    return nullptr;
}

// --- Life cycle ---

bool Application::launch(const Value& launchOptions) {
    if (state_ != State::NotRunning) return true;
    state_ = State::Inactive;
    // A local copy keeps the delegate alive even if it replaces itself during the call.
    const auto d = delegate_;
    // With no delegate, launching counts as accepted.
    const bool answer = d ? d->didFinishLaunchingWithOptions(*this, launchOptions) : true;
    // The state was set to Inactive above, so this moves it to Active and tells the delegate.
    becomeActive();
    return answer;
}

void Application::resignActive() {
    if (state_ != State::Active) return;
    state_ = State::Inactive;
    if (const auto d = delegate_) d->applicationWillResignActive(*this);
}

void Application::becomeActive() {
    if (state_ != State::Inactive) return;
    state_ = State::Active;
    if (const auto d = delegate_) d->applicationDidBecomeActive(*this);
}

void Application::enterBackground() {
    // From Active this resigns first; from Background or NotRunning the check below returns with
    // no call.
    resignActive();
    if (state_ != State::Inactive) return;
    state_ = State::Background;
    if (const auto d = delegate_) d->applicationDidEnterBackground(*this);
}

void Application::enterForeground() {
    if (state_ != State::Background) return;
    state_ = State::Inactive;
    if (const auto d = delegate_) d->applicationWillEnterForeground(*this);
    // Chains on to Active, so the delegate hears will enter foreground, then did become active.
    becomeActive();
}

void Application::terminate() {
    if (state_ == State::NotRunning) return;
    // Told while still in its running state, whether Active, Inactive or Background.
    if (const auto d = delegate_) d->applicationWillTerminate(*this);
    state_ = State::NotRunning;
}

// --- URLs ---

bool Application::deliverIncomingURL(const std::string& url, const std::string& sourceApplication,
                                     const Value& annotation) {
    const auto d = delegate_;
    // Without a delegate the URL is not handled.
    return d ? d->openURL(*this, url, sourceApplication, annotation) : false;
}

bool Application::openURL(const std::string& url) {
    // Recorded even when the handler then answers false.
    openedURLs_.push_back(url);
    if (!openURLHandler_) return true;
    // Called through a copy, so the handler may replace itself.
    const auto handler = openURLHandler_;
    return handler(url);
}

// --- Remote notifications ---

void Application::registerUserNotificationSettings(const UserNotificationSettings& settings) {
    // The mask is stored now; the delegate hears of the settings later.
    registeredTypes_ = settings.types;
    // The platform answers later, once the user has been asked.
    RunLoop::main().post([settings] {
        // Looked up when the posted block runs, so if a fresh application was installed meanwhile,
        // its delegate is the one told.
        auto& application = Application::shared();
        if (const auto d = application.delegate())
            d->didRegisterUserNotificationSettings(application, settings);
    });
}

void Application::registerForRemoteNotifications() {
    // Only sets the flag; the token comes when the host calls deliverDeviceToken.
    registeredForRemote_ = true;
}

void Application::registerForRemoteNotificationTypes(int types) {
    registeredTypes_ = types;
    registeredForRemote_ = true;
}

void Application::deliverDeviceToken(const std::string& deviceToken) {
    if (const auto d = delegate_) d->didRegisterForRemoteNotificationsWithDeviceToken(*this, deviceToken);
}

void Application::failRemoteNotificationRegistration(const std::string& error) {
    if (const auto d = delegate_) d->didFailToRegisterForRemoteNotificationsWithError(*this, error);
}

void Application::deliverRemoteNotification(const Value& userInfo) {
    if (const auto d = delegate_)
        d->didReceiveRemoteNotification(*this, userInfo, [](BackgroundFetchResult) {});
}

}  // namespace platform
