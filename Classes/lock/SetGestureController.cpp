#include "Classes/lock/SetGestureController.h"

#include <chrono>

#include "Classes/common/AppNotifications.h"
#include "Classes/session/GestureStore.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"

void SetGestureController::viewDidLoad() {
    GestureLockScreen::viewDidLoad();
    setTitleForNavigation("设置手势密码")->setTextColor(platform::Color::black());
    lockView->forgetBtn()->setHidden(true);
}

void SetGestureController::viewWillAppear(bool animated) {
    GestureLockScreen::viewWillAppear(animated);
    // Without its background image the bar would show the dark colour a screen behind gave it,
    // under the black title: a plain light bar instead, with red buttons.
    if (auto navigation = navigationController())
        bar_.show(navigation->navigationBarPtr(), platform::Color::red());
}

void SetGestureController::viewWillDisappear(bool animated) {
    GestureLockScreen::viewWillDisappear(animated);
    bar_.restore();
}

platform::StatusBarStyle SetGestureController::preferredStatusBarStyle() const {
    return platform::StatusBarStyle::Default;
}

void SetGestureController::LockViewDidClick(LockView&, const std::string& pwd) {
    if (pwd == "-1") {  // the redraw button
        firstPwd.clear();
        return;
    }
    if (pwd.empty()) return;
    if (!ownerLoggedIn()) return;
    if (pwd.size() < kMinimumPoints) return showRefusal("至少连续四个点，请重新输入");
    if (firstPwd.empty()) {
        firstPwd = pwd;
        lockView->titleLB()->setText("再次绘制解锁图案");
        lockView->titleLB()->setTextColor(platform::Color::white());
        return;
    }
    if (pwd == firstPwd) {
        if (!GestureStore::setCurrentPattern(pwd)) {
            // Nothing was stored: the user draws again from the start.
            firstPwd.clear();
            return showRefusal("设置失败，请重新绘制");
        }
        platform::NotificationCenter::defaultCenter().post(AppNotification::setGesture);
        popTimer_ = platform::RunLoop::main().postAfter(std::chrono::milliseconds(500),
                                                        [self = weakSelf<SetGestureController>()] {
                                                            if (auto screen = self.lock()) screen->pop();
                                                        });
        return;
    }
    lockView->resetBtn()->setHidden(false);
    showRefusal("与上一次不一致，请重新绘制");
}

void SetGestureController::pop() {
    const auto navigation = navigationController();
    if (const auto origin = settingsOrigin(); navigation && origin)
        navigation->popToViewController(*origin, true);
    // Said as the page closes, so that it belongs to the settings beneath and stays its time.
    platform::ProgressHUD::showSuccessWithStatus("设置成功");
}
