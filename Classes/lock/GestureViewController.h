#pragma once

#include <functional>
#include <vector>

#include "Classes/common/TabShellPresentation.h"
#include "Classes/lock/GestureLockScreen.h"
#include "Classes/lock/TipsView.h"

// The unlock screen shown at start-up (as the window's root) and on return to the app
// (presented over everything): the user draws the current pattern, with five tries per
// screen. It has no navigation bar of its own.
//
// Presented on return, it keeps the front until the right pattern: what the screens beneath ask
// to present meanwhile waits here and runs once, after the screen has taken itself away and
// before "firstLaunch"; a way out (another account, a forgotten gesture, the fifth failure) or
// the end of the session drops it.
class GestureViewController : public GestureLockScreen, public TipsViewDelegate, public FrontKeepingScreen {
public:
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

    // LockViewDelegate
    void LockViewDidClick(LockView& view, const std::string& pwd) override;
    void LockViewResetDidClick(LockView& view) override;
    void LockViewLoginDidClick(LockView& view) override;
    // TipsViewDelegate
    void DoneBtnClick(TipsView& view) override;

    // FrontKeepingScreen
    bool keepsFront() const override;
    void holdUntilLetIn(std::function<void()> present) override;
    void leaveWithEndedSession() override;
    std::shared_ptr<platform::ViewController> makeForCurrentSession() const override;

    // Tries left.
    int count = 5;

private:
    std::vector<std::function<void()>> held_;
};
