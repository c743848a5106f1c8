#pragma once

#include "Classes/shell/BaseViewController.h"

// The investment tab's container, root of the 理财 tab (storyboard "Main", scene
// "MasterViewController"). Minimal form: its flag and title only; the investment tab issue
// replaces it.
class MasterViewController : public BaseViewController {
public:
    // Start on the second segment (the claim list).
    bool isPushTwo() const { return isPushTwo_; }
    void setIsPushTwo(bool pushTwo) { isPushTwo_ = pushTwo; }

private:
    bool isPushTwo_ = false;
};
