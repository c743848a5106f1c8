#pragma once

#include "Classes/common/BaseViewController.h"
#include "Platform/Foundation/Value.h"

// The activity centre (storyboard "Main", scene "ActiveController"). The opener may hand over
// the last banner answer in `activeDic`. Minimal form: its title only; its own issue builds the
// page.
class ActiveController : public BaseViewController {
public:
    void viewDidLoad() override;

    platform::Value activeDic;
};
