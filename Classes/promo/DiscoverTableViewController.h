#pragma once

#include "Classes/common/BaseViewController.h"

// The discover page (发现), opened from the account centre menu. Minimal form: its title only.
class DiscoverTableViewController : public BaseViewController {
public:
    static constexpr const char* kIdentifier = "DiscoverTableViewController";

    void viewDidLoad() override;
};
