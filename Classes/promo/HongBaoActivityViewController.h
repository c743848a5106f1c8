#pragma once

#include "Classes/common/BaseViewController.h"

// The send-a-red-packet page. Minimal form: its title only; its own issue builds the page.
class HongBaoActivityViewController : public BaseViewController {
public:
    void viewDidLoad() override;
};
