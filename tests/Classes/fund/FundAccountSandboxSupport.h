#pragma once
// The demo user's fund account against the local Sandbox: its lists, and the holding whose
// period raises a second time, the one a holder may redeem. Call the steps from a test body: a
// failed step fails the test.
#include <gtest/gtest.h>

#include <memory>

#include "Classes/fund/FoundationAccountController.h"
#include "Classes/fund/RansomRecordController.h"
#include "FundTestSupport.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/TableView.h"
#include "support/LiveSandbox.h"

namespace fundaccounttest {

// The list of a tab of the fund account page (0 holdings, 1 purchases, 2 redemptions).
inline std::shared_ptr<platform::TableView> listOf(FoundationAccountController& account, size_t tab) {
    for (const auto& view : account.pageAt(tab)->view()->subviews())
        if (auto table = std::dynamic_pointer_cast<platform::TableView>(view)) return table;
    return nullptr;
}

// From the holdings, loaded, the demo's redeemable holding (the first of the second date group:
// 20,000.00 bought four days ago in period 005, whose first raise did not fill): its detail,
// once its income log came, every day of it a raise's.
inline void openRedeemableHolding(platform::testing::ScreenDriver& app, platform::TableView& holdings) {
    ASSERT_TRUE(app.tapCell(holdings, {1, 0}));
    app.runUntilIdle();
    const auto detail = app.visible<RansomRecordController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->orderId, "FO2026112401");
    ASSERT_TRUE(testsupport::LiveSandbox::pumpUntil([&] { return app.shows("募集期收益"); }));
    EXPECT_FALSE(app.shows("封闭期收益"));
}

}  // namespace fundaccounttest
