#pragma once

#include <memory>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/lock/LockView.h"
#include "Platform/Foundation/RunLoop.h"

// What the gesture screens share: the pattern view from the interface file "LockView" over
// what the screen shows (below its navigation bar, when it has one), with the screen as its
// delegate, and the red, shaken title line of a refused drawing.
class GestureLockScreen : public BaseViewController, public LockViewDelegate {
public:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // Ends the title line's shake.
    void stop();

protected:
    std::shared_ptr<LockView> lockView;

    // The screen the gesture settings were opened from (the account centre), the first on this
    // screen's navigation stack; null when none is.
    std::shared_ptr<platform::ViewController> settingsOrigin() const;
    // For the screens that set, change or switch off the lock: true while someone is logged in.
    // Once the session has ended the lock is no one's to change: the stack gives way to the
    // login no higher than the screen the gesture settings were opened from, and false.
    bool ownerLoggedIn();

    // Shows `text` in red on the title line and shakes it for 0.6 seconds.
    void showRefusal(const std::string& text);

private:
    platform::ScopedTimer stopTimer_;
};
