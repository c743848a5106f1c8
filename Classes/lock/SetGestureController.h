#pragma once

#include <string>

#include "Classes/common/SessionScreens.h"
#include "Classes/lock/GestureLockScreen.h"
#include "Classes/ui/LightNavigationBar.h"

// Draw a new pattern twice. Once both drawings agree, the pattern is stored, "setGesture" is
// posted (the account centre then switches the lock on) and the screen pops back to the
// account centre half a second later. Its black title stands on a plain light bar while it
// shows; the screens behind get their bar back when it goes. Once the session has ended, a
// drawing stores nothing and leads to the login screen.
class SetGestureController : public GestureLockScreen, public LoginRequiredScreen {
public:
    static constexpr size_t kMinimumPoints = 4;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // Dark: the bar is light while the screen shows.
    platform::StatusBarStyle preferredStatusBarStyle() const override;

    // LockViewDelegate
    void LockViewDidClick(LockView& view, const std::string& pwd) override;

    // Back to the first account centre on the navigation stack.
    void pop();

    // The first drawing of at least four points, until the redraw button clears it.
    std::string firstPwd;

private:
    platform::ScopedTimer popTimer_;
    LightNavigationBar bar_;
};
