#pragma once

#include "Classes/fund/FundOrderListController.h"

// 赎回纪录: the user's redemptions; a row opens the redeemed order's detail.
class RansomFoundationController : public FundOrderListController {
public:
    static constexpr const char* kPath = "fp/order/repurchase.htm";
    RansomFoundationController() : FundOrderListController(FundOrderKind::redemptions, kPath) {}
};
