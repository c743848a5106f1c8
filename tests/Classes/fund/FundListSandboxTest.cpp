// The fund plan list against the local Sandbox over HTTPS: the public pages arrive without a
// session, and load-more appends until the last page.
#include <gtest/gtest.h>

#include "Classes/fund/FoundationViewController.h"
#include "FundTestSupport.h"
#include "Platform/UIKit/TableView.h"
#include "support/LiveSandbox.h"

TEST(FundListSandboxTest, TheDemoPlansPageInWithoutASession) {
    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    const auto list = std::make_shared<FoundationViewController>();
    fundtest::Pushed pushed(scope, list);
    const auto rows = [&] {
        const auto table = pushed.app.findFirstIn<platform::TableView>(*list->view());
        return table ? table->numberOfSections() : 0;
    };
    ASSERT_TRUE(live.pumpUntil([&] { return rows() > 0 || !fundingtest::hud().empty(); }))
        << fundingtest::hud();
    EXPECT_EQ(rows(), 10);
    EXPECT_TRUE(pushed.app.shows("鲸鲸七日盈第006期"));
    EXPECT_TRUE(pushed.app.shows("1000元"));

    list->footerRereshing();
    ASSERT_TRUE(live.pumpUntil([&] { return rows() == 12 || !fundingtest::hud().empty(); }))
        << fundingtest::hud();
    list->footerRereshing();  // the page after the last: empty
    ASSERT_TRUE(
        live.pumpUntil([&] { return live.server().requests(FoundationViewController::kPath).size() == 3; }));
    // The empty page has come in, not only gone out; and whatever one more pull sends has reached
    // the server before it is counted.
    ASSERT_TRUE(live.settle());
    list->footerRereshing();
    ASSERT_TRUE(live.settle());
    EXPECT_EQ(live.server().requests(FoundationViewController::kPath).size(), 3u);
    EXPECT_EQ(rows(), 12);
    EXPECT_EQ(fundingtest::hud(), "");
}
