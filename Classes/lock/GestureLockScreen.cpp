#include "Classes/lock/GestureLockScreen.h"

#include <chrono>

#include "Classes/lock/GestureSettingsOrigin.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/session/Session.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Storyboard.h"

namespace {
constexpr double kShakeSeconds = 0.6;
}

void GestureLockScreen::viewDidLoad() {
    BaseViewController::viewDidLoad();
    lockView = platform::Nib::loadLast<LockView>("LockView", sharedSelf<platform::Responder>());
    lockView->delegate = weakSelf<LockViewDelegate>();
    // The screen's own room rather than the whole screen's: below a navigation bar a view of
    // the screen's height would reach under its bottom edge, hiding the ways out there.
    lockView->setFrame(view()->bounds());
    view()->addSubview(lockView);
}

void GestureLockScreen::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (lockView && lockView->frame() != view()->bounds()) lockView->setFrame(view()->bounds());
}

void GestureLockScreen::showRefusal(const std::string& text) {
    const auto title = lockView->titleLB();
    title->setText(text);
    title->setTextColor(platform::Color::red());
    title->addAnimation("shake", kShakeSeconds);
    stopTimer_ = platform::RunLoop::main().postAfter(std::chrono::milliseconds(600),
                                                     [self = weakSelf<GestureLockScreen>()] {
                                                         if (auto screen = self.lock()) screen->stop();
                                                     });
}

void GestureLockScreen::stop() {
    if (lockView) lockView->titleLB()->removeAnimation("shake");
}

std::shared_ptr<platform::ViewController> GestureLockScreen::settingsOrigin() const {
    const auto navigation = navigationController();
    if (!navigation) return nullptr;
    for (const auto& screen : navigation->viewControllers()) {
        if (std::dynamic_pointer_cast<GestureSettingsOrigin>(screen)) return screen;
    }
    return nullptr;
}

bool GestureLockScreen::ownerLoggedIn() {
    if (Session::isLoggedIn()) return true;
    // Going back from the login then leads past the settings, which hold nothing to do any more.
    if (const auto origin = settingsOrigin()) {
        giveWayToLogin(*origin);
    } else {
        giveWayToLogin(*this);
    }
    return false;
}
