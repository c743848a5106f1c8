#pragma once

#include <memory>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/CashierRoutes.h"
#include "Platform/UIKit/Label.h"

// The result of one fund purchase, for the order handed over.
// Minimal form: its title and the order; the fund issue builds the page.
class BuySuccessController : public BaseViewController, public CashierOrderScreen {
public:
    void takeOrder(const CashierOrder& order) override { orderId = order.orderId; }
    void viewDidLoad() override;

    std::string orderId;

private:
    std::shared_ptr<platform::Label> orderLabel;
};
