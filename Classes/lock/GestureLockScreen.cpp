#include "Classes/lock/GestureLockScreen.h"

#include <chrono>

#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Storyboard.h"

namespace {
constexpr double kShakeSeconds = 0.6;
}

void GestureLockScreen::viewDidLoad() {
    BaseViewController::viewDidLoad();
    lockView = platform::Nib::loadLast<LockView>("LockView", sharedSelf<platform::Responder>());
    lockView->delegate = weakSelf<LockViewDelegate>();
    lockView->setFrame(platform::Screen::main().bounds());
    view()->addSubview(lockView);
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
