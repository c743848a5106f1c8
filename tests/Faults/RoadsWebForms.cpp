// The roads of the web pages' forms: the payment service's cashier confirming a recharge, and
// the card part of a fund purchase.
#include <gtest/gtest.h>

#include "Classes/account/TradRecordController.h"
#include "Classes/fund/BuySuccessController.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/funding/TiXianViewController.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Faults/FaultRoads.h"
#include "Platform/UIKit/NavigationBar.h"
#include "Platform/UIKit/NavigationController.h"

namespace faults {

namespace {

constexpr const char* kCodePlaceholder = "短信验证码";

// The cashier's page with the code the service sent for its ticket typed in.
void typeCashierCode(Harness& h, const std::string& mobile) {
    ASSERT_TRUE(h.pumpUntil([&] {
        return h.app().visible<WAPRechargeViewController>() && h.app().findTextField(kCodePlaceholder);
    })) << ::testing::PrintToString(h.app().visibleTexts());
    ASSERT_TRUE(h.settle());
    h.type(kCodePlaceholder, h.server().lastSmsCode(mobile));
}

void toRechargeCashier(Harness& h) {
    h.push(makeTiXianViewController());
    ASSERT_TRUE(h.waitFor("尾号1234储蓄卡"));
    ASSERT_TRUE(h.settle());
    h.type("请输入充值金额", "100");
    h.tap(TiXianViewController::kDoneTitle);
    typeCashierCode(h, "13800000001");
}

// 1000 of a fund period for a user with 500.00: the other 500.00 by card, on the cashier.
void toFundCashier(Harness& h) {
    openFundPurchaseToPassword(h);
    if (::testing::Test::HasFatalFailure()) return;
    h.tap("确定");
    typeCashierCode(h, "13800000500");
}

}  // namespace

void tapBarBack(Harness& h) {
    const auto navigation = h.app().visibleViewController()->navigationController();
    ASSERT_NE(navigation, nullptr);
    const auto top = navigation->topViewController();
    const auto item = top->navigationItem().leftBarButtonItem();
    const auto button = item ? item->view() : navigation->navigationBar().backButton();
    ASSERT_NE(button, nullptr) << "no back button";
    h.tap(*button);
}

std::vector<WebFormRoad> webFormRoads() {
    return {
        WebFormRoad{
            .name = "RechargeCashier",
            .user = "13800000001",
            .ticketPath = "pay/recharge.htm",
            .orderPaths = {},
            .formPath = "llpay/confirm.htm",
            .submitTitle = "确认支付",
            .prepare = toRechargeCashier,
            .showsEnd =
                [](Harness& h) {
                    const auto records = h.app().visible<TradRecordController>();
                    return records && records->isBind;
                },
        },
        WebFormRoad{
            .name = "FundCashier",
            .user = "13800000500",
            .ticketPath = "pay/recharge.htm",
            .orderPaths = {"fp/bid/bidConfirm.htm"},
            .formPath = "llpay/confirm.htm",
            .submitTitle = "确认支付",
            .prepare = toFundCashier,
            // The fund result of the order the card part paid: the server acted on the confirm.
            .showsEnd =
                [](Harness& h) {
                    return h.app().visible<BuySuccessController>() != nullptr && h.app().shows("购买成功");
                },
        },
    };
}

}  // namespace faults
