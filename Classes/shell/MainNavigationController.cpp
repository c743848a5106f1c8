#include "Classes/shell/MainNavigationController.h"

#include "Classes/common/AppNotifications.h"
#include "Classes/login/EndedSessionStack.h"
#include "Classes/session/Session.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/Image.h"

using EndedSessionStack::Keep;

MainNavigationController::MainNavigationController() {
    watchSession();
}

MainNavigationController::MainNavigationController(std::shared_ptr<platform::ViewController> root)
    : NavigationController(std::move(root)) {
    watchSession();
}

void MainNavigationController::watchSession() {
    // The tokens go with the stack, so the handlers never outlive it.
    auto& center = platform::NotificationCenter::defaultCenter();
    ended_ = center.addObserver(std::string(AppNotification::sessionEnded),
                                [this](const platform::Notification&) { sessionDidEnd(); });
    left_ = center.addObserver(std::string(AppNotification::endedSessionLeft),
                               [this](const platform::Notification&) { leaveEndedSession(); });
}

void MainNavigationController::viewDidLoad() {
    NavigationController::viewDidLoad();
    navigationBar().setTranslucent(false);
    navigationBar().setBackgroundImage(platform::Image::named(kBarImageName));
}

void MainNavigationController::pushViewController(std::shared_ptr<platform::ViewController> controller,
                                                  bool animated) {
    if (controller && !viewControllers().empty()) controller->setHidesBottomBarWhenPushed(true);
    NavigationController::pushViewController(std::move(controller), animated);
}

void MainNavigationController::sessionDidEnd() {
    if (Session::isLoggedIn()) return;
    endHeard_ = true;
    cut(Keep::moneyScreenInFront);
}

void MainNavigationController::leaveEndedSession() {
    if (!endHeard_ || Session::isLoggedIn()) return;
    cut(Keep::nothing);
}

void MainNavigationController::stackChangedAfterEnd() {
    if (!endHeard_ || Session::isLoggedIn()) return;
    // A money result that the kept screen's request brought, pushed over it: the user never left
    // the kept screen, so the result takes its place above the login. Anything else (a page the
    // user opened, the kept screen popped) leaves the login alone. A kept screen's own way out
    // that would open a money result asks for the login first (the web cashier's back:
    // requireLogin), so a money result pushed over a kept screen is one that a request brought.
    const auto& stack = viewControllers();
    const auto kept = kept_.lock();
    const bool resultOfKept = kept && stack.size() >= 2 && stack[stack.size() - 2] == kept &&
                              EndedSessionStack::moneyScreenInFront(stack);
    cut(resultOfKept ? Keep::moneyScreenInFront : Keep::nothing);
}

void MainNavigationController::cut(EndedSessionStack::Keep keep) {
    cutting_ = true;
    kept_.reset();
    if (keep == Keep::moneyScreenInFront) kept_ = EndedSessionStack::moneyScreenInFront(viewControllers());
    EndedSessionStack::cutStack(*this, keep);
    cutting_ = false;
}

void MainNavigationController::viewControllersDidChange() {
    // The login put in an entry's place, and what stays above it, hide the tab bar as a pushed
    // page does.
    const auto& stack = viewControllers();
    for (size_t index = 1; index < stack.size(); ++index) stack[index]->setHidesBottomBarWhenPushed(true);
    if (!endHeard_ || cutting_ || Session::isLoggedIn()) return;
    // Once the change is over, the stack decides what of it may stay.
    platform::RunLoop::main().post([weak = weakSelf<MainNavigationController>()] {
        if (const auto stack = weak.lock()) stack->stackChangedAfterEnd();
    });
}
