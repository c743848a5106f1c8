#pragma once

#include "Classes/common/BaseViewController.h"
#include "Classes/common/CashierRoutes.h"

// The trade-record list (storyboard "Main", scene "TradRecordController"). Minimal form: its
// navigation title only; the records issue replaces it.
class TradRecordController : public BaseViewController, public CashierOrderScreen {
public:
    void takeOrder(const CashierOrder& order) override { isBind = order.isBind; }
    void viewDidLoad() override;

    // Set by the web cashier: its back action then returns to a new tab shell on 我的.
    bool isBind = false;
};
