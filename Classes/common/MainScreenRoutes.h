#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ViewController;
}

// The app's main screens, as the login and registration screens reach them once the user is
// in. Those screens sit in a folder below the ones that define the main screens (the shell,
// the home page), so they ask for them by storyboard scene and hand over the arrival through
// ArrivalScreen; the shell and the home page register the scenes.
inline constexpr const char* kTabShellScene = "MainTabBarController";
inline constexpr const char* kOlderHomeScene = "HomeViewController";
// The login and registration screens, for the web pages below the login folder.
inline constexpr const char* kLoginProScene = "LoginProViewController";
inline constexpr const char* kRegisterProScene = "RegisterProViewController";

// How the user arrives: just logged in, just registered, and the registration gift's coupon
// and text when the server gave them.
struct MainScreenArrival {
    bool isLogin = false;
    bool isRegister = false;
    std::optional<std::string> eCouponId;
    std::optional<std::string> reason;
    // Open on 理财 (isPushSecond) or on 我的 (isPushThird, which wins).
    bool isPushSecond = false;
    bool isPushThird = false;
    // From the launch pages' skip button: offer the launch gift.
    bool isLaunch = false;
};

// A main screen that takes the arrival before it loads.
class ArrivalScreen {
public:
    virtual ~ArrivalScreen() = default;
    virtual void arrive(const MainScreenArrival& arrival) = 0;
};

// A new tab shell (MainTabBarController).
std::shared_ptr<platform::ViewController> makeTabShell(const MainScreenArrival& arrival = {});

// A new older home container (HomeViewController).
std::shared_ptr<platform::ViewController> makeOlderHomeContainer(const MainScreenArrival& arrival);
