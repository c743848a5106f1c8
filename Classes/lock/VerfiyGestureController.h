#pragma once

#include <functional>

#include "Classes/common/SessionScreens.h"
#include "Classes/lock/GestureLockScreen.h"
#include "Classes/lock/TipsView.h"
#include "Classes/ui/LightNavigationBar.h"

// Draw the current pattern before the lock is switched off (type 0) or the pattern changed
// (type 1). Set the type, and for type 0 the callback, before pushing the screen. Its black title
// stands on a plain light bar while it shows; the screens behind get their bar back when it goes.
// Once the session has ended, a drawing changes nothing and leads to the login screen.
class VerfiyGestureController : public GestureLockScreen,
                                public TipsViewDelegate,
                                public LoginRequiredScreen {
public:
    void setType(int64_t type) { this->type = type; }
    void setVBlock(std::function<void(bool)> block) { vBlock = std::move(block); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    platform::StatusBarStyle preferredStatusBarStyle() const override;

    // LockViewDelegate
    void LockViewDidClick(LockView& view, const std::string& pwd) override;
    void LockViewResetDidClick(LockView& view) override;
    void LockViewLoginDidClick(LockView& view) override;
    // TipsViewDelegate
    void DoneBtnClick(TipsView& view) override;

    // 0: verify to switch the lock off; 1: verify to change the pattern.
    int64_t type = 0;
    // Called with true after a correct pattern in type 0, before the screen pops itself.
    std::function<void(bool)> vBlock;

private:
    LightNavigationBar bar_;
};
