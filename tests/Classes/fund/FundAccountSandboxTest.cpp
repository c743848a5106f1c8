// The fund account against the local Sandbox over HTTPS: the demo user's holdings, an order's
// income log, and a redemption that shows up in the redemption list after a pull-down and is
// never sent again from its form.
#include <gtest/gtest.h>

#include "Classes/fund/RansomController.h"
#include "Classes/fund/RansomRecordController.h"
#include "Classes/fund/RansomSuccessController.h"
#include "FundAccountSandboxSupport.h"
#include "FundAccountTestSupport.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"

TEST(FundAccountSandboxTest, TheDemoUserRedeemsAHoldingAndFindsItInTheRedemptionList) {
    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    testsupport::logInDemoUser(live);
    auto account = std::dynamic_pointer_cast<FoundationAccountController>(
        makeFoundationAccountController("33,000.00", "35.14"));
    fundtest::Pushed pushed(scope, account);
    auto& app = pushed.app;
    const auto holdings = fundaccounttest::listOf(*account, 0);
    ASSERT_TRUE(live.pumpUntil([&] {
        return holdings->numberOfSections() > 0 || !fundingtest::hud().empty();
    })) << fundingtest::hud();
    EXPECT_TRUE(app.shows("募集中"));
    EXPECT_TRUE(app.shows("封闭期"));

    ASSERT_TRUE(app.tap("赎回纪录"));
    const auto redemptions = fundaccounttest::listOf(*account, 2);
    const auto redeemed = [&] {
        int64_t rows = 0;
        for (int64_t section = 0; section < redemptions->numberOfSections(); ++section)
            rows += redemptions->numberOfRowsInSection(section);
        return rows;
    };
    ASSERT_TRUE(live.pumpUntil([&] { return redeemed() > 0; }));
    const int64_t redeemedBefore = redeemed();
    ASSERT_TRUE(app.tap("我持有的"));

    // The redeemable order, bought four days ago in a raise that did not fill, now raising a
    // second time.
    fundaccounttest::openRedeemableHolding(app, *holdings);
    if (HasFatalFailure()) return;
    const auto detail = app.visible<RansomRecordController>();
    ASSERT_TRUE(app.shows("申请赎回"));

    ASSERT_TRUE(app.tap("申请赎回"));
    app.runUntilIdle();
    ASSERT_NE(app.visible<RansomController>(), nullptr);
    ASSERT_TRUE(app.typeInto("请输入六位纯数字交易密码", "123456"));
    ASSERT_TRUE(app.tap("确认赎回"));
    ASSERT_TRUE(live.pumpUntil([&] { return app.visible<RansomSuccessController>() != nullptr; }))
        << fundingtest::hud();
    app.runUntilIdle();
    EXPECT_TRUE(app.shows("赎回请求提交成功"));
    EXPECT_FALSE(app.shows("1970-01-01"));

    // Back on the form the order was redeemed from: no password, and a tap sends nothing.
    ASSERT_TRUE(app.tap("返回"));
    app.runUntilIdle();
    const auto form = app.visible<RansomController>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(app.findTextField("请输入六位纯数字交易密码")->text(), "");
    ASSERT_TRUE(app.typeInto("请输入六位纯数字交易密码", "123456"));
    app.tap("确认赎回");
    EXPECT_TRUE(app.textHUDs().empty()) << "no redemption on its way";
    // Whatever the tap sent has reached the server before it is counted.
    ASSERT_TRUE(live.settle());
    EXPECT_EQ(app.visibleViewController(), form);
    EXPECT_EQ(live.server().requests(RansomController::kPath).size(), 1u);

    // The result's way back to the fund account, or the navigation bar's past the detail.
    ASSERT_TRUE(app.tap("返回"));
    app.runUntilIdle();
    EXPECT_EQ(app.visibleViewController(), detail);
    ASSERT_TRUE(app.tap("返回"));
    app.runUntilIdle();
    EXPECT_EQ(app.visibleViewController(), account);
    ASSERT_TRUE(app.tap("赎回纪录"));
    EXPECT_EQ(redeemed(), redeemedBefore) << "no reload until pulled";
    platform::RefreshHeader::of(*redemptions)->beginRefreshing();
    ASSERT_TRUE(live.pumpUntil([&] { return redeemed() == redeemedBefore + 1; }));
    app.runUntilIdle();
    EXPECT_TRUE(app.shows("20,000.00"));
    EXPECT_TRUE(app.shows("待回款"));
}
