#pragma once

#include <memory>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/CashierRoutes.h"
#include "Platform/UIKit/Label.h"

// The page shown while an order paid through the web cashier is still unpaid. The cashier
// opens it with the order, the amount and whether the order is a claim or a wealth-tool
// purchase.
// Minimal form: its title and what it was handed; the purchase issue builds the page.
class PayWaitController : public BaseViewController, public CashierOrderScreen {
public:
    void takeOrder(const CashierOrder& order) override {
        orderId = order.orderId;
        moneyString = order.moneyString;
        isP2P = order.isP2P;
        isJJB = order.isJJB;
    }
    void viewDidLoad() override;

    std::string orderId;
    std::string moneyString;
    bool isP2P = false;
    bool isJJB = false;

private:
    std::shared_ptr<platform::Label> descLable;
};
