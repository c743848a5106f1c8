/*
 * Leads the lock screens back to the login. Each exit clears the session as it requires, then
 * replaces the window's root with a new launch stack with a login screen on top. The reset path
 * instead lays the TipsView confirmation over the lock screen's window.
 */
#include "Classes/lock/GestureLockExits.h"

#include "Classes/common/StoryboardNames.h"
#include "Classes/lock/TipsView.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/Session.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/Window.h"

namespace {

// The application delegate's window, where the app shows.
std::shared_ptr<platform::Window> appWindow() {
    // The delegate's window is preferred, then the key window; null when neither exists, and
    // callers then do nothing.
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
    // A new stack is built on each call, so the old root and its screens are dropped when it
    // replaces them.
    auto launch =
        platform::Storyboard::named(kMainStoryboard)->instantiate<platform::NavigationController>("LaunchVC");
    window->setRootViewController(launch);
    launch->pushViewController(makeLoginProViewController(), false);
}

void GestureLockExits::LockViewLoginDidClick() {
    Session::clearData();  // the lock's flag goes with the session
    showLoginScreen();
}

void GestureLockExits::DoneBtnClick() {
    // The stored gesture is cleared only while someone is logged in; either way the login screen
    // follows.
    if (Session::isLoggedIn()) {
        GestureStore::clearGesturePwd();
        Session::clearData();
    }
    showLoginScreen();
}

void GestureLockExits::LockViewResetDidClick(platform::ViewController& lockScreen,
                                             const std::weak_ptr<TipsViewDelegate>& delegate) {
    // The window of the lock screen's loaded view is preferred; the app window stands in when the
    // view is not loaded or has no window.
    const auto shown = lockScreen.viewIfLoaded();
    auto window = shown ? shown->window() : nullptr;
    if (!window) window = appWindow();
    if (!window) return;
    auto tips = platform::Nib::loadLast<TipsView>("TipsView");
    tips->setFrame(platform::Screen::main().bounds());
    tips->delegate = delegate;
    window->layOverScreen(tips, lockScreen);
}
