#pragma once

#include "Classes/common/BaseViewController.h"

// The rewards list (我的奖励), opened from the older account table. Minimal form: its title only.
class MyInviteTVC : public BaseViewController {
public:
    static constexpr const char* kStoryboard = "SecondStoryboard";
    static constexpr const char* kIdentifier = "MyInviteTVC";

    void viewDidLoad() override;
};
