// The roads of the web pages' forms: the payment service's cashier confirming a recharge, a card
// binding with the real name, and the card part of a claim, 鲸鲸宝 or fund purchase.
#include <gtest/gtest.h>

#include "Classes/account/TradRecordController.h"
#include "Classes/fund/BuySuccessController.h"
#include "Classes/funding/CashierCheckController.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/funding/TiXianViewController.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/funding/cardListTableViewController.h"
#include "Classes/funding/realBindCardViewController.h"
#include "Classes/purchase/BuyReturnController.h"
#include "Classes/purchase/PayWaitController.h"
#include "Classes/purchase/PurchaseRoutes.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/wealth/JJBResultViewController.h"
#include "Faults/FaultRoads.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/UIKit/NavigationBar.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/TableView.h"

namespace faults {

namespace {

// The cashier's page with the code the service sent for its ticket typed in.
void typeCashierCode(Harness& h, const std::string& mobile) {
    ASSERT_TRUE(h.pumpUntil([&] {
        return h.app().visible<WAPRechargeViewController>() && h.app().findTextField(kCashierCodePlaceholder);
    })) << ::testing::PrintToString(h.app().visibleTexts());
    ASSERT_TRUE(h.settle());
    h.type(kCashierCodePlaceholder, h.server().lastSmsCode(mobile));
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

// A user without a card or a verified identity: the name, the identity number and a card of the
// bank picked on 实名绑卡, bound on the cashier.
void toBindingCashier(Harness& h) {
    h.push(makeRealBindCardViewController("", ""));
    ASSERT_TRUE(h.pumpUntil([&] { return h.app().visible<realBindCardViewController>() != nullptr; }));
    ASSERT_TRUE(h.settle());
    h.type("请输入姓名", "王小明");
    h.type("请输入身份证号", "11010519491231002X");
    h.tap("选择银行卡");
    const auto picker = h.app().visible<cardListTableViewController>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(h.pumpUntil([&] { return picker->tableView()->numberOfRowsInSection(0) > 0; }));
    ASSERT_TRUE(h.app().tapCell(*picker->tableView(), {0, 0}));
    ASSERT_TRUE(h.waitFor("中国工商银行"));
    h.type("请输入银行卡号", "6201020000007788");
    h.tap(realBindCardViewController::kGoTitle);
    typeCashierCode(h, "13800000002");
}

// The order page's pay sheet for a user with 500.00: the order made, the trade password given,
// the other 500.00 by card on the cashier.
void payOrderToCashier(Harness& h) {
    waitUntilOrderReady(h);
    if (::testing::Test::HasFatalFailure()) return;
    makeOrderAndTypePassword(h);
    if (::testing::Test::HasFatalFailure()) return;
    h.tap("确认");
    ASSERT_TRUE(h.waitFor("银行卡支付：500.00 元")) << ::testing::PrintToString(h.app().visibleTexts());
    typeCashierCode(h, "13800000500");
}

// 1000 of a claim.
void toClaimCashier(Harness& h) {
    openOrderPage(h, "1003", "1000");
    if (::testing::Test::HasFatalFailure()) return;
    payOrderToCashier(h);
}

// 1000 into 鲸鲸宝.
void toWealthCashier(Harness& h) {
    h.push(makeJJBPaymentControllerViewController("1000", *platform::Decimal::parse("500.00")));
    payOrderToCashier(h);
}

bool onPayWait(Harness& h, bool wealthTool) {
    const auto wait = h.app().visible<PayWaitController>();
    return wait && wait->isJJB == wealthTool && wait->isP2P == !wealthTool;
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
        WebFormRoad{
            .name = "BindingCashier",
            .user = "13800000002",
            .ticketPath = "pay/recharge/bindcard.htm",
            .orderPaths = {},
            .formPath = "llpay/confirm.htm",
            .submitTitle = "确认绑卡",
            .prepare = toBindingCashier,
            // Opened without the account centre beneath: the page that checks the binding, or,
            // once the binding shows done, a new tab shell on 我的.
            .showsEnd =
                [](Harness& h) {
                    if (h.app().visible<CashierCheckController>()) return true;
                    const auto presented = h.app().presentedControllers();
                    const auto shell =
                        presented.empty() ? nullptr
                                          : std::dynamic_pointer_cast<MainTabBarController>(presented.back());
                    return shell && shell->selectedIndex() == 2;
                },
        },
        WebFormRoad{
            .name = "ClaimCashier",
            .user = "13800000500",
            .ticketPath = "pay/recharge.htm",
            .orderPaths = {"claim/bidCommit.htm", "claim/wapCashierDesk.htm"},
            .formPath = "llpay/confirm.htm",
            .submitTitle = "确认支付",
            .prepare = toClaimCashier,
            // The pay-wait page, or the claim's result once paid.
            .showsEnd =
                [](Harness& h) { return onPayWait(h, false) || h.app().visible<BuyReturnController>(); },
        },
        WebFormRoad{
            .name = "WealthToolCashier",
            .user = "13800000500",
            .ticketPath = "pay/recharge.htm",
            .orderPaths = {"jjb/orderConfirm.htm", "claim/wapCashierDesk.htm"},
            .formPath = "llpay/confirm.htm",
            .submitTitle = "确认支付",
            .prepare = toWealthCashier,
            .showsEnd =
                [](Harness& h) { return onPayWait(h, true) || h.app().visible<JJBResultViewController>(); },
        },
    };
}

}  // namespace faults
