#pragma once

#include "Classes/common/BaseViewController.h"

// The logged-out placeholder of the older home container's 我的 page: it offers login and
// registration.
class HoldLoginController : public BaseViewController {
public:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void loginAcion();
    void registAction();
};
