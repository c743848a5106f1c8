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
    cut(Keep::moneyOutcome);
}

void MainNavigationController::leaveEndedSession() {
    if (!endHeard_ || Session::isLoggedIn()) return;
    cut(Keep::nothing);
}

void MainNavigationController::cut(EndedSessionStack::Keep keep) {
    cutting_ = true;
    EndedSessionStack::cutStack(*this, keep);
    cutting_ = false;
}

void MainNavigationController::viewControllersDidChange() {
    if (!endHeard_ || cutting_ || Session::isLoggedIn()) return;
    // A page came onto the stack of the ended session, or the user left what the end kept: once
    // the change is over, the login takes their place.
    platform::RunLoop::main().post([weak = weakSelf<MainNavigationController>()] {
        if (const auto stack = weak.lock()) stack->leaveEndedSession();
    });
}
