// The 我的 tab of the logged-in demo user against the local Sandbox over HTTPS.
#include <gtest/gtest.h>

#include <optional>

#include "Classes/account/MyTableFourCell.h"
#include "Classes/account/PersonalViewController.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/fund/FoundationAccountController.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/MainTabBarController.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TableView.h"
#include "support/DemoLogin.h"
#include "support/ShellTestSupport.h"
#include "tests/Classes/login/SessionTestSupport.h"

namespace {

// The logged-in demo user's 我的 tab on its stack, once its loads have shown the figures.
class MyTableSandboxTest : public ::testing::Test {
protected:
    // The demo user logs in against the live sandbox, and the storyboard's PersonalViewController
    // is wrapped in MainNavigationController, as the tab shell does.
    void SetUp() override {
        testsupport::logInDemoUser(live);
        app.emplace(scope.platform, std::make_shared<MainNavigationController>(
                                        platform::Storyboard::named(kMainStoryboard)
                                            ->instantiate<PersonalViewController>("PersonalViewController")));
        // Waits for the sandbox total or any HUD message, and the message is printed when the wait
        // fails.
        ASSERT_TRUE(live.pumpUntil([&] { return app->shows("156,419.28") || !sessiontest::hud().empty(); }))
            << sessiontest::hud();
    }

    // Members are built in this order and destroyed in reverse, so the driver goes before the
    // sandbox and the scope.
    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    // Optional, so the driver can be built in SetUp once the login has finished.
    std::optional<platform::testing::ScreenDriver> app;
};

TEST_F(MyTableSandboxTest, TheDemoUsersTabShowsTheServersFiguresAndOpensTheFundAccount) {
    // The demo account's figures from the sandbox, including the name and the masked phone.
    for (const char* shown : {"林海燕", "138****0001", "52,380.50", "5,038.78", "69,000.00", "30,000.00"})
        EXPECT_TRUE(app->shows(shown)) << shown;
    EXPECT_EQ(sessiontest::hud(), "");

    // 基金账户 opens the fund account with the server's totals.
    const auto fundQuarter = app->find("基金账户");
    ASSERT_TRUE(fundQuarter);
    const platform::Rect b = fundQuarter->bounds();
    // A finger-like tap at the quarter's centre in window coordinates.
    app->tapAt(fundQuarter->convertPointToView({b.midX(), b.midY()}, nullptr));
    // Waits for the fund screen or a HUD message; the message is printed when the screen never
    // comes.
    ASSERT_TRUE(live.pumpUntil([&] {
        return app->visible<FoundationAccountController>() || !sessiontest::hud().empty();
    })) << sessiontest::hud();
    EXPECT_EQ(app->visible<FoundationAccountController>()->totalAmount, "30,000.00");
    EXPECT_EQ(app->visible<FoundationAccountController>()->accumulativeInterest, "22.39");
    // After the screen settles, its totals must also show on screen, not only in its fields.
    app->runUntilIdle();
    EXPECT_TRUE(app->shows("30,000.00"));
    EXPECT_TRUE(app->shows("22.39"));
}

TEST_F(MyTableSandboxTest, TheCharityShopsOwnWayBackOpensTheFirstTab) {
    const auto table = app->findFirst<platform::TableView>();
    ASSERT_TRUE(table);
    // Section 3 is scrolled to the top so its MyTableFourCell exists before it is looked up.
    table->scrollToRowAtIndexPath({3, 0}, platform::TableViewScrollPosition::Top, false);
    app->runUntilIdle();
    const auto services = app->findFirst<MyTableFourCell>();
    ASSERT_TRUE(services);
    ASSERT_TRUE(app->tap(*services->charityButton()));
    // The shop page has loaded once 店铺首页 shows.
    ASSERT_TRUE(live.pumpUntil([&] { return app->shows("店铺首页"); }));

    // The shop lives on an outside host; its own "#goToIosFunction" still leads back.
    ASSERT_TRUE(app->tap("店铺首页"));
    ASSERT_TRUE(live.pumpUntil([&] { return !app->presentedControllers().empty(); }));
    // The shop's way back presents MainTabBarController, the last of the presented controllers.
    EXPECT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(app->presentedControllers().back()));
}

}  // namespace
