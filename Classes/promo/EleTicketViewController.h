#pragma once

#include "Classes/common/BaseViewController.h"

// The user's e-coupons (电子券): vouchers of outside merchants as coloured cards, read-only.
class EleTicketViewController : public BaseViewController {
public:
    void viewDidLoad() override;
};
