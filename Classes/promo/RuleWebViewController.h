#pragma once

#include "Classes/common/BaseViewController.h"

// The newcomer-guide web page. Minimal form: its title only; its own issue builds the page.
class RuleWebViewController : public BaseViewController {
public:
    void viewDidLoad() override;
};
