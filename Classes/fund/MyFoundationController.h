#pragma once

#include "Classes/fund/FundOrderListController.h"

// 我持有的: the fund orders the user holds; a row opens its detail, where a redeemable order
// can be redeemed.
class MyFoundationController : public FundOrderListController {
public:
    static constexpr const char* kPath = "fp/order/hold.htm";
    MyFoundationController() : FundOrderListController(FundOrderKind::holdings, kPath) {}
};
