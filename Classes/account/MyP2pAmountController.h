#pragma once

#include "Classes/common/BaseViewController.h"

// The P2P assets page ("债权资产"). Minimal form: its navigation title only; its totals and holding lists
// come with the page's own issue.
class MyP2pAmountController : public BaseViewController {
public:
    void viewDidLoad() override;
};
