#include "Classes/lock/GestureLockScreen.h"

#include <chrono>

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
