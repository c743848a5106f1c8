#pragma once

#include "Classes/common/BaseViewController.h"

// The account centre menu ("账户中心"). Minimal form: its navigation title only; its menu come with
// the page's own issue.
class MyAccountCenterController : public BaseViewController {
public:
    void viewDidLoad() override;
};
