#pragma once

#include "Classes/common/BaseViewController.h"

// The storyboard launch screen: root of the "LaunchVC" navigation scene, which the gesture
// screens make the window's root before they push the login screen onto it. It hides the
// stack's bar while it shows.
class LaunchViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Pushes the older registration screen.
    void registerGoAct();
};
