// The demo user's asset overview against the local Sandbox over HTTPS (the real libcurl client,
// certificate checks on): from the 我的 tab's 总资产 to the figures and the ring of the holdings.
#include <gtest/gtest.h>

#include "Classes/account/MyAccountController.h"
#include "Classes/account/PersonalViewController.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/ui/PiechartDetchView.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Storyboard.h"
#include "support/DemoLogin.h"
#include "support/ShellTestSupport.h"
#include "tests/Classes/login/SessionTestSupport.h"

TEST(AssetOverviewSandboxTest, TheDemoUsersTotalAssetsOpenTheOverviewWithTheRingOfTheHoldings) {
    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    testsupport::logInDemoUser(live);
    const auto tab = platform::Storyboard::named(kMainStoryboard)
                         ->instantiate<PersonalViewController>("PersonalViewController");
    auto stack = std::make_shared<MainNavigationController>(tab);
    platform::testing::ScreenDriver app(scope.platform, stack);
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("156,419.28") || !sessiontest::hud().empty(); }))
        << sessiontest::hud();

    const auto total = app.find("总资产");
    ASSERT_NE(total, nullptr);
    const platform::Rect b = total->bounds();
    app.tapAt(total->convertPointToView({b.midX(), b.midY()}, nullptr));
    app.runUntilIdle();
    ASSERT_NE(app.visible<MyAccountController>(), nullptr);
    ASSERT_TRUE(live.pumpUntil([&] {
        return !app.findAll<PiechartDetchView>().empty() || !sessiontest::hud().empty();
    })) << sessiontest::hud();
    EXPECT_EQ(sessiontest::hud(), "");

    // The balance, 鲸鲸宝, first-hand claims, funds and a claim bought by transfer: they add up to
    // the 我的 tab's total; the income is the claims', the 鲸鲸宝's and the funds'.
    for (const char* figure :
         {"156,419.28", "2,690.94", "52,380.50", "5,038.78", "61,000.00", "30,000.00", "8,000.00"})
        EXPECT_TRUE(app.shows(figure)) << figure;
    const auto charts = app.findAll<PiechartDetchView>();
    ASSERT_EQ(charts.size(), 1u);
    const auto& layers = charts[0]->layerArray();
    ASSERT_EQ(layers.size(), 4u);
    const double holdings = 5038.78 + 61000 + 30000 + 8000;
    const double ends[] = {5038.78 / holdings, 66038.78 / holdings, 96038.78 / holdings, 1.0};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(layers[i]->strokeEnd(), ends[i], 1e-6) << i;
}

TEST(AssetOverviewSandboxTest, ANewUsersOverviewIsAllZeroWithTheGreyRingAlone) {
    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    testsupport::logInDemoUser(live, "13800000002");
    auto stack = std::make_shared<MainNavigationController>(std::make_shared<MyAccountController>());
    platform::testing::ScreenDriver app(scope.platform, stack);
    ASSERT_TRUE(live.pumpUntil([&] {
        return !app.findAll<PiechartDetchView>().empty() || !sessiontest::hud().empty();
    })) << sessiontest::hud();
    EXPECT_EQ(app.findAllWithText("0.00").size(), 7u);
    EXPECT_TRUE(app.findFirst<PiechartDetchView>()->layerArray().empty());
}
