#pragma once

#include <memory>

#include "Classes/login/EndedSessionStack.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UIKit/NavigationController.h"

// The app's navigation stacks (each tab's, the launch pages'): an opaque bar with the app's bar
// image, and the tab bar hidden for every screen above the tab's root.
//
// Once the session has ended (AppNotification::sessionEnded) every stack gives way to the login at
// its first entry that needs one, whether it shows or not, so that going back, a tab switch or
// the unlock going away never shows a page of the ended session; only the money screen the user
// is on stays above the login (EndedSessionStack::moneyScreenInFront). Until a login is stored
// again, a page that comes onto the stack gives way to the login too, and so does what was kept
// once the user leaves it or comes back after a long absence (AppNotification::endedSessionLeft);
// only a money result that the kept screen's request brings stays, in the kept screen's place.
class MainNavigationController : public platform::NavigationController {
public:
    MainNavigationController();
    explicit MainNavigationController(std::shared_ptr<platform::ViewController> root);

    // The background image of the app's navigation bars.
    static constexpr const char* kBarImageName = "nav_bar.png";

    void viewDidLoad() override;
    void pushViewController(std::shared_ptr<platform::ViewController> controller, bool animated) override;

protected:
    void viewControllersDidChange() override;

private:
    void watchSession();
    void sessionDidEnd();
    void leaveEndedSession();
    // The stack changed after the end: a page came onto it, or the user left what was kept.
    void stackChangedAfterEnd();
    // Gives way to the login, keeping `keep`; the change is no page coming onto the stack.
    void cut(EndedSessionStack::Keep keep);

    platform::ObserverToken ended_;
    platform::ObserverToken left_;
    // The stack heard the session end.
    bool endHeard_ = false;
    // The stack is being cut: the change is not a page coming onto it.
    bool cutting_ = false;
    // The money screen the cut left above the login, while it is there.
    std::weak_ptr<platform::ViewController> kept_;
};
