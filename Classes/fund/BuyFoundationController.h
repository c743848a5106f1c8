#pragma once

#include "Classes/fund/FundOrderListController.h"

// 申购纪录: the user's fund purchases and how each ended; a row opens nothing.
class BuyFoundationController : public FundOrderListController {
public:
    static constexpr const char* kPath = "fp/order/record.htm";
    BuyFoundationController() : FundOrderListController(FundOrderKind::purchases, kPath) {}
};
