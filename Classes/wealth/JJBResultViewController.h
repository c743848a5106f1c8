#pragma once

#include <memory>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/CashierRoutes.h"
#include "Platform/UIKit/Label.h"

// The result of one wealth-tool transfer, in (`iszhuanru`) or out (`iszhuanchu`), for the
// order handed over.
// Minimal form: its title and the order; the wealth-tool issue builds the page.
class JJBResultViewController : public BaseViewController, public CashierOrderScreen {
public:
    void takeOrder(const CashierOrder& order) override {
        orderId = order.orderId;
        iszhuanru = order.iszhuanru;
    }
    void viewDidLoad() override;

    std::string orderId;
    bool iszhuanru = false;
    bool iszhuanchu = false;

private:
    std::shared_ptr<platform::Label> orderLabel;
};
