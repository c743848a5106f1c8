// The balance log of the demo user against the local Sandbox over HTTPS: the signed pages
// arrive, and load-more appends until the last page.
#include <gtest/gtest.h>

#include <optional>

#include "Classes/funding/MyBalanceController.h"
#include "Classes/net/APISDK.h"
#include "Classes/session/SessionKeys.h"
#include "FundingTestSupport.h"
#include "Platform/UIKit/TableView.h"
#include "support/LiveSandbox.h"

TEST(BalanceLogSandboxTest, TheDemoUsersLogPagesInAndEndsAtTheLastPage) {
    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    ASSERT_TRUE(live.fetchDefaultToken());
    std::optional<Reply> login;
    APISDK::loginWithMobile("13800000001", "jj123456", [&login](const Reply& result) { login = result; });
    ASSERT_TRUE(live.pumpUntil([&] { return login.has_value(); }));
    ASSERT_TRUE(login->isDictionary());
    scope.platform.defaults().setObject(login->dictionary()["msg"]["token"].copy(), SessionKey::loginToken);

    const auto log = std::make_shared<MyBalanceController>();
    fundingtest::Pushed pushed(scope, log);
    const auto rows = [&] { return log->tableView()->numberOfSections(); };
    ASSERT_TRUE(live.pumpUntil([&] { return rows() > 0 || !fundingtest::hud().empty(); }))
        << fundingtest::hud();
    EXPECT_EQ(rows(), 10);
    // Newest first: a fund purchase, then a fund period's end paying a holding back, its amount
    // and the income it earned on lines of their own.
    EXPECT_TRUE(pushed.app.shows("-5,000.00"));
    EXPECT_TRUE(pushed.app.shows("+3,000.00"));
    EXPECT_TRUE(pushed.app.shows("+2.96"));
    EXPECT_TRUE(pushed.app.shows("余额：52,380.50"));

    // Page after page to the last, which is not full.
    while (rows() % 10 == 0) {
        const int64_t before = rows();
        log->footerRereshing();
        ASSERT_TRUE(live.pumpUntil([&] { return rows() > before || !fundingtest::hud().empty(); }))
            << fundingtest::hud();
    }
    const size_t asked = live.server().requests("asset/tradeLogs.htm").size();
    log->footerRereshing();  // the page after the last: nothing more
    ASSERT_TRUE(
        live.pumpUntil([&] { return live.server().requests("asset/tradeLogs.htm").size() == asked + 1; }));
    pushed.app.runUntilIdle();
    const int64_t all = rows();
    log->footerRereshing();
    pushed.app.runUntilIdle();
    EXPECT_EQ(live.server().requests("asset/tradeLogs.htm").size(), asked + 1);
    EXPECT_EQ(rows(), all);
    EXPECT_EQ(fundingtest::hud(), "");
}
