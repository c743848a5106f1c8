#pragma once

#include "Classes/common/BaseViewController.h"

// The lucky-wheel web page. Minimal form: its title only; its own issue builds the page.
class ZhuanpanWebViewController : public BaseViewController {
public:
    void viewDidLoad() override;
};
