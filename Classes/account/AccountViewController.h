#pragma once

#include <memory>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/CashierRoutes.h"
#include "Classes/lock/GestureSettingsOrigin.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Switch.h"

// The account centre (navigation title "账户中心"). Minimal form: only its gesture-lock row
// (the switch and the change-gesture row), which the gesture screens start from and come back
// to; the account issue replaces it.
class AccountViewController : public BaseViewController,
                              public CashierReturnPoint,
                              public GestureSettingsOrigin {
public:
    void viewDidLoad() override;

    // The user flipped the gesture switch.
    void gestureSwitch();
    // "setGesture" arrived: the lock is on.
    void reloadTable();
    // The row for changing the gesture.
    void changeGesture();

    std::shared_ptr<platform::Switch> gestureSW;
    std::shared_ptr<platform::Button> changeGestureRow;
};
