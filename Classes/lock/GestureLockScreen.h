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

    // Shows `text` in red on the title line and shakes it for 0.6 seconds.
    void showRefusal(const std::string& text);

private:
    platform::ScopedTimer stopTimer_;
};
