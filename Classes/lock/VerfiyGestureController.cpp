/*
 * Checks a drawn pattern against the stored one and then acts by type. Type 0 calls vBlock,
 * switches the lock off, clears the stored pattern and pops. Type 1 pushes SetGestureController so
 * that a new pattern can be drawn. A wrong pattern shows a refusal, while an empty stroke or an
 * ended session does nothing here. The forgot and other-account buttons, and the confirming
 * dialog, are passed on to GestureLockExits, with this screen as the dialog's delegate.
 */
#include "Classes/lock/VerfiyGestureController.h"

#include "Classes/lock/GestureLockExits.h"
#include "Classes/lock/SetGestureController.h"
#include "Classes/session/GestureStore.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/NavigationController.h"

void VerfiyGestureController::viewDidLoad() {
    GestureLockScreen::viewDidLoad();
    setTitleForNavigation("验证手势密码")->setTextColor(platform::Color::black());
    // This sets the application's status-bar style directly, alongside preferredStatusBarStyle.
    platform::Application::shared().setStatusBarStyle(platform::StatusBarStyle::Default);
    lockView->titleLB()->setText("绘制原手势密码");
    lockView->forgetBtn()->setHidden(false);
    lockView->otherLoginBtn()->setHidden(false);
}

void VerfiyGestureController::viewWillAppear(bool animated) {
    GestureLockScreen::viewWillAppear(animated);
    // Without its background image the bar would show the dark colour a screen behind gave it,
    // under the black title: a plain light bar instead, with blue buttons.
    if (auto navigation = navigationController())
        bar_.show(navigation->navigationBarPtr(), Palette::kBrandBlue);
}

void VerfiyGestureController::viewWillDisappear(bool animated) {
    GestureLockScreen::viewWillDisappear(animated);
    bar_.restore();
}

platform::StatusBarStyle VerfiyGestureController::preferredStatusBarStyle() const {
    return platform::StatusBarStyle::Default;
}

void VerfiyGestureController::LockViewDidClick(LockView&, const std::string& pwd) {
    // A stroke that touched no point is ignored without a refusal.
    if (pwd.empty()) return;
    if (!ownerLoggedIn()) return;
    if (GestureStore::matchesCurrentPattern(pwd)) {
        // With any other type, a correct pattern only returns.
        if (type == 0) {
            // vBlock runs, if set, before the lock is switched off and the screen pops.
            if (vBlock) vBlock(true);
            GestureStore::switchLockOff();
            GestureStore::clearGesturePwd();
            if (auto navigation = navigationController()) navigation->popViewController(true);
        } else if (type == 1) {
            if (auto navigation = navigationController()) {
                // This screen stays under the new one; SetGestureController's pop later returns to
                // the settings origin.
                navigation->pushViewController(std::make_shared<SetGestureController>(), true);
            }
        }
        return;
    }
    showRefusal("密码不正确请重新输入");
}

void VerfiyGestureController::LockViewResetDidClick(LockView&) {
    // This screen is passed as a weak TipsViewDelegate, so the dialog's confirm comes back to
    // DoneBtnClick.
    GestureLockExits::LockViewResetDidClick(*this, weakSelf<TipsViewDelegate>());
}

void VerfiyGestureController::LockViewLoginDidClick(LockView&) {
    GestureLockExits::LockViewLoginDidClick();
}

void VerfiyGestureController::DoneBtnClick(TipsView&) {
    GestureLockExits::DoneBtnClick();
}
