#pragma once

#include "Classes/common/BaseViewController.h"

// The wealth tool's product page, opened by the home page's demand-deposit floor. Minimal form: its title
// only; its own issue builds the page.
class JJBDetailViewController : public BaseViewController {
public:
    void viewDidLoad() override;
};
