#pragma once

#include "Classes/common/BaseViewController.h"

// The invitation web page. Minimal form: its title only; its own issue builds the page.
class YaoqingWebViewController : public BaseViewController {
public:
    void viewDidLoad() override;
};
