#include "Classes/lock/GestureViewController.h"

#include <utility>

#include "Classes/common/AppNotifications.h"
#include "Classes/common/Tools.h"
#include "Classes/lock/GestureLockExits.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/Session.h"
#include "Platform/Foundation/NotificationCenter.h"

void GestureViewController::viewDidLoad() {
    GestureLockScreen::viewDidLoad();
    count = 5;
    const std::string mobile = Session::mobile();
    lockView->phoneLB()->setText(Tools::formatPhoneNum(mobile));
    lockView->phoneLB()->setHidden(false);
    lockView->faceView()->setHidden(false);
    lockView->titleLB()->setText("");
    lockView->traceView()->setHidden(true);
    lockView->forgetBtn()->setHidden(false);
    lockView->otherLoginBtn()->setHidden(false);
}

// Leaving the window any other way than by the right pattern (a way out replaces the root, the
// session ended) lets go of what the screens beneath asked for: none of it opens later.
void GestureViewController::viewDidDisappear(bool animated) {
    GestureLockScreen::viewDidDisappear(animated);
    held_.clear();
}

void GestureViewController::LockViewDidClick(LockView&, const std::string& pwd) {
    if (GestureStore::matchesCurrentPattern(pwd)) {
        const auto handOffs = std::exchange(held_, {});
        // Presented on return, the screen goes; as the window's root it stays until the
        // application delegate chooses the root on "firstLaunch".
        dismissViewController(false);
        // Now on top of the chain, where the user lands.
        for (const auto& present : handOffs) present();
        platform::NotificationCenter::defaultCenter().post(AppNotification::firstLaunch);
        return;
    }
    if (pwd.empty()) return;
    if (count-- == 1) return GestureLockExits::DoneBtnClick();
    showRefusal("验证失败，还可以尝试" + std::to_string(count) + "次");
}

void GestureViewController::LockViewResetDidClick(LockView&) {
    GestureLockExits::LockViewResetDidClick(*this, weakSelf<TipsViewDelegate>());
}

void GestureViewController::LockViewLoginDidClick(LockView&) {
    GestureLockExits::LockViewLoginDidClick();
}

void GestureViewController::DoneBtnClick(TipsView&) {
    GestureLockExits::DoneBtnClick();
}

bool GestureViewController::keepsFront() const {
    return presentingViewController() != nullptr;
}

void GestureViewController::holdUntilLetIn(std::function<void()> present) {
    held_.push_back(std::move(present));
}

void GestureViewController::leaveWithEndedSession() {
    held_.clear();
    dismissViewController(false);
}

std::shared_ptr<platform::ViewController> GestureViewController::makeForCurrentSession() const {
    return std::make_shared<GestureViewController>();
}
