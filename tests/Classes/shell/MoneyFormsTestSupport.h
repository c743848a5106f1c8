#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "Classes/fund/FoundationBuyViewController.h"
#include "Classes/fund/FoundationDetailController.h"
#include "Classes/purchase/BuyTradePwdView.h"
#include "Classes/wealth/JJBOutViewController.h"
#include "Platform/Foundation/Value.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "support/ShellTestSupport.h"
#include "tests/Classes/fund/FundTestSupport.h"

// Money forms of the running app filled as a user fills them, up to the tap that sends them; the
// caller answers that request and taps. Their loads are answered at once on the fake server.
namespace moneyformtest {

// Pushes `page` on the stack the user looks at, as its opener does; the push has ended.
inline void push(platform::testing::ScreenDriver& app, std::shared_ptr<platform::ViewController> page) {
    app.visibleViewController()->navigationController()->pushViewController(std::move(page), true);
    app.advance(std::chrono::seconds(1));
}

// From a fund period's detail, 1000 of it paid from a balance of 5000: 确认付款 and the trade
// password typed into its pop-up, whose 确定 sends the order.
inline void fillFundPurchase(platform::FakeHttpClient& http, platform::testing::ScreenDriver& app,
                             const std::string& tradePassword) {
    using platform::Value;
    http.respond(FoundationDetailController::kPath,
                 shelltest::envelope(Value{{"success", 1}, {"msg", fundtest::record()}}));
    http.respond(fundtest::kAccountPath, fundtest::answer(fundtest::account(true)));
    http.respond("bank/getBankMessage.htm",
                 shelltest::envelope(Value{
                     {"success", 1},
                     {"msg", Value::array({Value{{"cardNo", "6203080000001234"}, {"unbindStatus", 0}}})}}));
    http.respond(FoundationBuyViewController::kOrderInfoPath,
                 shelltest::envelope(Value{{"success", 1}, {"msg", {{"cashBalance", "5000"}}}}));
    auto detail = std::make_shared<FoundationDetailController>();
    detail->productId = "101";
    detail->periodNo = "002";
    push(app, detail);
    auto buy = std::make_shared<FoundationBuyViewController>();
    buy->amount = "1000";
    buy->foundationDic = fundtest::record();
    push(app, buy);
    ASSERT_TRUE(app.tap(FoundationBuyViewController::kPayTitle));
    ASSERT_TRUE(app.typeInto(BuyTradePwdView::kPasswordPlaceholder, tradePassword));
}

// 100 out of 鲸鲸宝 (5000 available) to the balance: the amount and the trade password typed,
// which 确认转出 sends.
inline void fillTransferOut(platform::FakeHttpClient& http, platform::testing::ScreenDriver& app,
                            const std::string& tradePassword) {
    using platform::Value;
    http.respond(JJBOutViewController::kAvailablePath,
                 shelltest::envelope(Value{
                     {"success", 1}, {"msg", {{"amountCanOut", 5000}, {"amountCanOutCN", "5,000.00"}}}}));
    push(app, std::make_shared<JJBOutViewController>());
    ASSERT_TRUE(app.typeInto("请输入转出金额", "100"));
    ASSERT_TRUE(app.typeInto("请输入交易密码", tradePassword));
}

}  // namespace moneyformtest
