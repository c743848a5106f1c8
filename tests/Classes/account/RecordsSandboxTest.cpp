// The account's record screens against the local Sandbox over HTTPS, through the real API
// client, with the demo user.
#include <gtest/gtest.h>

#include "AccountTestSupport.h"
#include "Classes/account/RedeemDetailController.h"
#include "Classes/account/RedeemViewController.h"
#include "Classes/account/TradRecordController.h"
#include "Classes/promo/WAPAgreementController.h"
#include "Classes/session/Session.h"
#include "Platform/Net/FormEncoding.h"
#include "Platform/UIKit/TableView.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"

// Walks from the repayment list to one holding's receipt detail and on to its loan agreement,
// against the live sandbox with the demo user logged in.
TEST(RecordsSandboxTest, FromTheRepaymentsToAHoldingsReceiptsAndItsLoanAgreement) {
    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    testsupport::logInDemoUser(live);
    const auto list = fundingtest::scene<RedeemViewController>("Main", "RedeemViewController");
    accounttest::Pushed pushed(scope, list);
    auto& app = pushed.app;
    // The wait ends as soon as the holding appears or the HUD shows any text, so a refusal from
    // the server stops it early and its message is printed rather than a bare time-out.
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("JJ20261127210") || !accounttest::hud().empty(); }))
        << accounttest::hud();
    EXPECT_TRUE(app.shows("100.00")) << "the first month's interest";
    ASSERT_TRUE(app.tap("JJ20261127210"));
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("借款协议") || !accounttest::hud().empty(); }))
        << accounttest::hud();
    // Each of these header, plan and status texts must be on the receipt detail once its agreement
    // button has appeared.
    for (const char* text :
         {"收款明细", "10,000.00", "650.00", "12%", "个月", "第6期", "10,150.00", "正常待收", "0%"})
        EXPECT_TRUE(app.shows(text)) << text;

    ASSERT_TRUE(app.tap("借款协议"));
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("协议编号：JJ20261127210"); }));
    const auto contract = app.visible<WAPAgreementController>();
    ASSERT_TRUE(contract);
    // The token comes from the session the demo login filled. The contract URL must carry it
    // percent-encoded, while the form the server received carries it as it stands.
    const std::string token = Session::token().value_or("");
    ASSERT_FALSE(token.empty());
    EXPECT_NE(contract->urlStr.find("claims/contract/transfer.htm?channel=ios&version=1.0&token=" +
                                    platform::percentEncode(token) + "&claimSn=JJ20261127210"),
              std::string::npos)
        << contract->urlStr;
    // Exactly one request reached the contract path, and it was a POST whose form held the token
    // and the claim number.
    const auto asked = live.server().requests("claims/contract/transfer.htm");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].method, "POST");
    EXPECT_EQ(asked[0].param("token"), token);
    EXPECT_EQ(asked[0].param("claimSn"), "JJ20261127210");
}

// The demo user's movements arrive ten per page, so one load-more (footerRereshing) brings the
// table from 10 to 20 sections.
TEST(RecordsSandboxTest, TheDemoUsersMovementsPageIn) {
    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    testsupport::logInDemoUser(live);
    const auto records = fundingtest::scene<TradRecordController>("Main", "TradRecordController");
    accounttest::Pushed pushed(scope, records);
    // Counts the sections of the first table view found on the screen; each record is one section.
    const auto rows = [&] { return pushed.app.findFirst<platform::TableView>()->numberOfSections(); };
    ASSERT_TRUE(live.pumpUntil([&] { return rows() > 0 || !accounttest::hud().empty(); }))
        << accounttest::hud();
    EXPECT_EQ(rows(), 10);
    EXPECT_TRUE(pushed.app.shows("投资:鲸鲸七日盈第006期"));
    records->footerRereshing();
    ASSERT_TRUE(live.pumpUntil([&] { return rows() == 20 || !accounttest::hud().empty(); }))
        << accounttest::hud();
    // With rows shown, the no-records text must be absent.
    EXPECT_FALSE(pushed.app.shows(TradRecordController::kNoRecords));
}
