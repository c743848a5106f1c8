/*
 * Sends the user out of the gesture lock. Two exits clear session data and then make a fresh
 * "LaunchVC" navigation stack the window's root, with the login screen pushed on top. The reset
 * exit instead lays a full-screen tips view over the window. The window is the app delegate's, or
 * else the key window; with neither, no screen is shown, though any clearing has already happened.
 */
#include "Classes/shell/GestureLockExits.h"

#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/GestureStore.h"
#include "Classes/shell/LoginProViewController.h"
#include "Classes/shell/SessionKeys.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Classes/shell/TipsView.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Storyboard.h"

namespace {

// The application delegate's window, where the app shows.
std::shared_ptr<platform::Window> appWindow() {
    auto& application = platform::Application::shared();
    if (const auto delegate = application.delegate()) {
        if (auto window = delegate->window()) return window;
    }
    return application.keyWindow();
}

}  // namespace

void GestureLockExits::showLoginScreen() {
    const auto window = appWindow();
    if (!window) return;
    auto launch =
        platform::Storyboard::named(kMainStoryboard)->instantiate<platform::NavigationController>("LaunchVC");
    launch->navigationBar().setBackgroundImage(platform::Image::named("nav_bar.png"));
    // The launch stack becomes the root first, so the login pushed next sits above the launch
    // screen, and going back from it lands there.
    window->setRootViewController(launch);
    // Pushed without animation, so the login shows at once instead of the launch screen sliding
    // away.
    launch->pushViewController(std::make_shared<LoginProViewController>(), false);
}

void GestureLockExits::LockViewLoginDidClick() {
    // The gesture-set flag goes before the rest of the data, so the lock is not asked for again
    // after the next start.
    platform::UserDefaults::standard().removeObjectForKey(SessionKey::setGesture);
    AppDelegate::clearData();
    showLoginScreen();
}

void GestureLockExits::DoneBtnClick() {
    // The gesture password and the data are cleared only while a login token is stored; without
    // one, the login screen is simply shown.
    if (platform::UserDefaults::standard().objectForKey(SessionKey::loginToken)) {
        AppDelegate::clearGesturePwd();
        AppDelegate::clearData();
    }
    showLoginScreen();
}

void GestureLockExits::LockViewResetDidClick(const std::weak_ptr<TipsViewDelegate>& delegate) {
    const auto window = appWindow();
    if (!window) return;
    // The tips view is the last view that the "TipsView" interface file yields, sized to the whole
    // screen.
    auto tips = platform::Nib::loadLast<TipsView>("TipsView");
    tips->setFrame(platform::Screen::main().bounds());
    tips->delegate = delegate;
    window->addSubview(tips);
}
