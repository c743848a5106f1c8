#pragma once

#include "Classes/common/BaseViewController.h"

// The asset overview ("账户资产"). Minimal form: its navigation title only; its totals and chart come with
// the page's own issue.
class MyAccountController : public BaseViewController {
public:
    void viewDidLoad() override;
};
