#pragma once

#include "Classes/lock/GestureLockScreen.h"
#include "Classes/lock/TipsView.h"

// The unlock screen shown at start-up (as the window's root) and on return to the app
// (presented over everything): the user draws the current pattern, with five tries per
// screen. It has no navigation bar of its own.
class GestureViewController : public GestureLockScreen, public TipsViewDelegate {
public:
    void viewDidLoad() override;

    // LockViewDelegate
    void LockViewDidClick(LockView& view, const std::string& pwd) override;
    void LockViewResetDidClick(LockView& view) override;
    void LockViewLoginDidClick(LockView& view) override;
    // TipsViewDelegate
    void DoneBtnClick(TipsView& view) override;

    // Tries left.
    int count = 5;
};
