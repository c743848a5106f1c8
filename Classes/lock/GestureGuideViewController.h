#pragma once

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"

// The introduction to the gesture lock; its button leads to the set screen. The storyboard
// scene "GestureGuideViewController" of "Main".
class GestureGuideViewController : public BaseViewController, public LoginRequiredScreen {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Pushes a new set screen.
    void createGestureAction();
};
