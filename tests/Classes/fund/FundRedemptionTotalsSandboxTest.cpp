// The demo user redeems the holding whose period is in its second raise through the client's
// screens, against the local Sandbox over HTTPS: from 我的's 基金账户, the holding's detail and
// the redemption form. The redemption record is of the amount the form offered, and 我的 shows
// 总资产 and 基金账户 as before, to the cent: a holding and a redemption on its way count their
// amount alike.
#include <gtest/gtest.h>

#include <optional>

#include "Classes/account/PersonalViewController.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/fund/FoundationAccountController.h"
#include "Classes/fund/RansomController.h"
#include "Classes/fund/RansomRecordController.h"
#include "Classes/fund/RansomSuccessController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "FundAccountSandboxSupport.h"
#include "FundTestSupport.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/ViewSearch.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"
#include "tests/Sandbox/SandboxClient.h"

namespace {

// The texts that show inside `view`, as a user reads them.
std::vector<std::string> textsIn(const platform::View& view) {
    std::vector<std::string> texts;
    for (const auto& shown : platform::showingViews(view))
        for (auto& text : platform::shownTexts(*shown)) texts.push_back(std::move(text));
    return texts;
}

}  // namespace

TEST(FundRedemptionTotalsSandboxTest, ARedemptionLeavesTheTotalAssetsAndTheFundAccountAsTheyWere) {
    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    testsupport::logInDemoUser(live);
    // What 我的 shows, as the Sandbox answers it before the redemption.
    sandbox::testing::SandboxClient client{live.server()};
    client.token = scope.platform.defaults().stringForKey(SessionKey::loginToken);
    const auto figures = [&] { return client.post("user/account/view.htm", {}, "1.0").value()["msg"]; };
    const platform::Value before = figures();
    const std::string total = before["totalAmountF"].get<std::string>(),
                      funds = before["fpAmountF"].get<std::string>();

    const auto stack = std::make_shared<MainNavigationController>(
        platform::Storyboard::named(kMainStoryboard)
            ->instantiate<PersonalViewController>("PersonalViewController"));
    platform::testing::ScreenDriver app(scope.platform, stack);
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows(total) || !fundingtest::hud().empty(); }))
        << fundingtest::hud();
    EXPECT_TRUE(app.shows(funds));

    // 基金账户, the holding raising a second time, its detail's 申请赎回.
    const auto fundQuarter = app.find("基金账户");
    ASSERT_TRUE(fundQuarter);
    const platform::Rect b = fundQuarter->bounds();
    app.tapAt(fundQuarter->convertPointToView({b.midX(), b.midY()}, nullptr));
    ASSERT_TRUE(live.pumpUntil([&] { return app.visible<FoundationAccountController>() != nullptr; }));
    const auto account = app.visible<FoundationAccountController>();
    const auto holdings = fundaccounttest::listOf(*account, 0);
    ASSERT_TRUE(live.pumpUntil([&] {
        return holdings->numberOfSections() > 1 || !fundingtest::hud().empty();
    })) << fundingtest::hud();
    fundaccounttest::openRedeemableHolding(app, *holdings);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(app.tap("申请赎回"));
    app.runUntilIdle();

    // The form's 可赎回金额, then the redemption.
    const auto form = app.visible<RansomController>();
    ASSERT_NE(form, nullptr);
    std::optional<std::string> offered;
    for (const auto& text : textsIn(*form->view()))
        if (text.ends_with("元")) offered = text.substr(0, text.size() - std::string("元").size());
    ASSERT_TRUE(offered);
    EXPECT_EQ(*offered, "20,000.00");
    ASSERT_TRUE(app.typeInto(RansomController::kPasswordPlaceholder, "123456"));
    ASSERT_TRUE(app.tap("确认赎回"));
    ASSERT_TRUE(live.pumpUntil([&] { return app.visible<RansomSuccessController>() != nullptr; }))
        << fundingtest::hud();
    app.runUntilIdle();
    ASSERT_TRUE(app.tap("确定"));
    app.runUntilIdle();
    ASSERT_EQ(app.visibleViewController(), account);

    // The redemption record: the amount the form offered, its money on its way.
    ASSERT_TRUE(app.tap("赎回纪录"));
    const auto redemptions = fundaccounttest::listOf(*account, 2);
    ASSERT_TRUE(live.pumpUntil([&] { return redemptions->numberOfSections() > 0; }));
    platform::RefreshHeader::of(*redemptions)->beginRefreshing();
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("待回款"); }));
    app.runUntilIdle();
    const auto newest = redemptions->cellForRowAtIndexPath({0, 0});
    ASSERT_TRUE(newest);
    const auto shown = textsIn(*newest->contentView());
    EXPECT_NE(std::find(shown.begin(), shown.end(), *offered), shown.end()) << "the record of " << *offered;
    EXPECT_NE(std::find(shown.begin(), shown.end(), "待回款"), shown.end());

    // 我的 opened again, so that every figure it shows is what it is told now: the same total
    // and fund account.
    stack->setViewControllers({platform::Storyboard::named(kMainStoryboard)
                                   ->instantiate<PersonalViewController>("PersonalViewController")});
    app.runUntilIdle();
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows(total) || !fundingtest::hud().empty(); }))
        << fundingtest::hud();
    EXPECT_TRUE(app.shows(funds));
    const platform::Value after = figures();
    for (const char* figure : {"totalAmountF", "fpAmountF", "balanceF"})
        EXPECT_EQ(after[figure], before[figure]) << figure;
    EXPECT_EQ(fundingtest::hud(), "");
}
