#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/PopupQueue.h"
#include "Platform/UIKit/StatusBar.h"

namespace platform {

class Application;
class Window;

// What the app registered for in the notification settings (a mask: badge 1, sound 2, alert 4).
struct UserNotificationSettings {
    int types = 0;
};

// What a background fetch for a remote notification brought.
enum class BackgroundFetchResult { NewData, NoData, Failed };

// The app's side of the application's life: start, activity, background, end, incoming URLs
// and remote notifications. Every member is optional.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;

    // The delegate's main window, if it keeps one.
    virtual std::shared_ptr<Window> window() const { return nullptr; }

    virtual bool didFinishLaunchingWithOptions(Application& application, const Value& launchOptions) {
        (void)application, (void)launchOptions;
        return true;
    }
    virtual void applicationWillResignActive(Application& application) { (void)application; }
    virtual void applicationDidEnterBackground(Application& application) { (void)application; }
    virtual void applicationWillEnterForeground(Application& application) { (void)application; }
    virtual void applicationDidBecomeActive(Application& application) { (void)application; }
    virtual void applicationWillTerminate(Application& application) { (void)application; }

    // A URL another app opened this app with. By default handled as handleOpenURL.
    virtual bool openURL(Application& application, const std::string& url,
                         const std::string& sourceApplication, const Value& annotation) {
        (void)sourceApplication, (void)annotation;
        return handleOpenURL(application, url);
    }
    virtual bool handleOpenURL(Application& application, const std::string& url) {
        (void)application, (void)url;
        return false;
    }

    virtual void didRegisterUserNotificationSettings(Application& application,
                                                     const UserNotificationSettings& settings) {
        (void)application, (void)settings;
    }
    virtual void didRegisterForRemoteNotificationsWithDeviceToken(Application& application,
                                                                  const std::string& deviceToken) {
        (void)application, (void)deviceToken;
    }
    virtual void didFailToRegisterForRemoteNotificationsWithError(Application& application,
                                                                  const std::string& error) {
        (void)application, (void)error;
    }
    virtual void didReceiveRemoteNotification(Application& application, const Value& userInfo) {
        (void)application, (void)userInfo;
    }
    // The form with a completion; by default it runs the other form and reports no new data.
    virtual void didReceiveRemoteNotification(Application& application, const Value& userInfo,
                                              const std::function<void(BackgroundFetchResult)>& completion) {
        didReceiveRemoteNotification(application, userInfo);
        if (completion) completion(BackgroundFetchResult::NoData);
    }
};

// The running app as the platform sees it: its delegate, its windows and which is key, its
// state in the life cycle, the icon badge, the status bar, outgoing URLs, and the alerts and
// action sheets waiting to show. One per process (`Application::shared()`); every test gets a
// fresh one.
//
// The host (the desktop program, or a test) drives the life cycle with launch(),
// enterBackground(), enterForeground(), ... and delivers incoming URLs and notifications;
// each call reaches the delegate as the platform would.
class Application {
public:
    enum class State { NotRunning, Active, Inactive, Background };

    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& shared();
    static std::shared_ptr<Application> sharedPtr();
    // Installing nothing puts a fresh application in place.
    static void install(std::shared_ptr<Application> application);

    // The application keeps its delegate.
    std::shared_ptr<ApplicationDelegate> delegate() const { return delegate_; }
    void setDelegate(std::shared_ptr<ApplicationDelegate> delegate) { delegate_ = std::move(delegate); }

    // --- Windows ---
    // The windows made key or visible, in the order they first were (gone ones dropped).
    std::vector<std::shared_ptr<Window>> windows() const;
    // The first of them (the HUD helpers show there), or null.
    std::shared_ptr<Window> firstWindow() const;
    std::shared_ptr<Window> keyWindow() const { return keyWindow_.lock(); }

    // --- Life cycle (driven by the host) ---
    State state() const { return state_; }
    // Starts the app: didFinishLaunchingWithOptions, then applicationDidBecomeActive.
    bool launch(const Value& launchOptions = Value::object());
    // A system panel pulled over the app, or the first half of going to the background.
    void resignActive();
    // Back from a system panel: applicationDidBecomeActive.
    void becomeActive();
    // The user leaves the app: will resign active (when active), then did enter background.
    void enterBackground();
    // The user comes back: will enter foreground, then did become active.
    void enterForeground();
    void terminate();

    // --- URLs ---
    // Another app opened this app with `url`: the delegate's answer.
    bool deliverIncomingURL(const std::string& url, const std::string& sourceApplication = {},
                            const Value& annotation = Value());
    // Asks the system to open a URL outside the app (a phone call, the store page, a web
    // site). It is recorded and handed to the host's handler, whose answer is returned (true
    // when the host set none).
    bool openURL(const std::string& url);
    const std::vector<std::string>& openedURLs() const { return openedURLs_; }
    void setOpenURLHandler(std::function<bool(const std::string&)> handler) {
        openURLHandler_ = std::move(handler);
    }

    // --- Remote notifications ---
    void registerUserNotificationSettings(const UserNotificationSettings& settings);
    void registerForRemoteNotifications();
    // The older registration by types (mask as in UserNotificationSettings).
    void registerForRemoteNotificationTypes(int types);
    bool isRegisteredForRemoteNotifications() const { return registeredForRemote_; }
    int registeredNotificationTypes() const { return registeredTypes_; }
    // What the system answers (the host or a test plays the system).
    void deliverDeviceToken(const std::string& deviceToken);
    void failRemoteNotificationRegistration(const std::string& error);
    void deliverRemoteNotification(const Value& userInfo);

    // --- Icon badge and status bar ---
    int64_t applicationIconBadgeNumber() const { return badge_; }
    void setApplicationIconBadgeNumber(int64_t number) { badge_ = number < 0 ? 0 : number; }
    StatusBarStyle statusBarStyle() const { return statusBarStyle_; }
    void setStatusBarStyle(StatusBarStyle style, bool animated = false) {
        (void)animated, statusBarStyle_ = style;
    }

    // --- Alerts and action sheets: one shows at a time, on the key window ---
    PopupQueue& popups() { return popups_; }

private:
    friend class Window;
    void noteWindow(const std::shared_ptr<Window>& window, bool makeKey);

    std::shared_ptr<ApplicationDelegate> delegate_;
    std::vector<std::weak_ptr<Window>> windows_;
    std::weak_ptr<Window> keyWindow_;
    State state_ = State::NotRunning;
    std::vector<std::string> openedURLs_;
    std::function<bool(const std::string&)> openURLHandler_;
    bool registeredForRemote_ = false;
    int registeredTypes_ = 0;
    int64_t badge_ = 0;
    StatusBarStyle statusBarStyle_ = StatusBarStyle::Default;
    PopupQueue popups_;
};

}  // namespace platform
