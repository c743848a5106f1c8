#pragma once

#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/CashierRoutes.h"

// The result page of a claim purchase. Going back returns to the claim detail page the
// purchase started from (the lowest one on the stack), which loads its claim again as it
// appears.
// Minimal form: its title and the way back; the purchase issue builds the page.
class BuyReturnController : public BaseViewController, public CashierOrderScreen {
public:
    void takeOrder(const CashierOrder& order) override { orderId = order.orderId; }
    void viewDidLoad() override;
    void backAction();

    // The order whose result shows (set by the web cashier).
    std::string orderId;
};
