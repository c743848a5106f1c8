// Answers with figures beyond what the client computes with, injected by the local Sandbox's
// control path and met through the real libcurl client over HTTPS: the asset overview and the
// 鲸鲸宝 transfer in say "系统忙，请稍后再试", keep nothing of them, and go on with the next good
// answer, whose binary-float tails are read as the figures meant.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Classes/account/MyAccountController.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/ui/PiechartDetchView.h"
#include "Classes/wealth/JJBInViewController.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Sandbox/src/TestServer.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"
#include "support/ShellTestSupport.h"

using platform::ProgressHUD;
using platform::Value;
using sandbox::NextAnswer;

namespace {

constexpr const char* kFiguresBusy = "系统忙，请稍后再试";

// How many error toasts with the busy text were shown so far.
size_t busyToasts() {
    const auto& shown = ProgressHUD::history();
    return size_t(std::count_if(shown.begin(), shown.end(), [](const ProgressHUD::Item& item) {
        return item.kind == ProgressHUD::Kind::Error && item.status == kFiguresBusy;
    }));
}

}  // namespace

TEST(HostileFiguresSandboxTest, TheAssetOverviewSaysSoAndShowsTheNextGoodAnswer) {
    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    testsupport::logInDemoUser(live);
    live.server().setNextAnswer("user/assetInfo.htm",
                                NextAnswer::withBody(Value{{"success", 1},
                                                           {"msg",
                                                            {{"totalIncomeF", "82.12"},
                                                             {"totalAmountF", "105,380.50"},
                                                             {"balanceF", "52,380.50"},
                                                             {"jjbAmountF", "5,000,000,000,000.50"},
                                                             {"p2pAmountF", "10,000.00"},
                                                             {"fpAmountF", "30,000.00"},
                                                             {"claimsTransferAmountF", "8,000.00"}}}}));
    auto overview = std::make_shared<MyAccountController>();
    auto stack = std::make_shared<MainNavigationController>(std::make_shared<platform::ViewController>());
    platform::testing::ScreenDriver app(scope.platform, stack);
    stack->pushViewController(overview, false);
    ASSERT_TRUE(live.pumpUntil([] { return busyToasts() == 1; }));
    app.runUntilIdle();
    EXPECT_TRUE(app.findAll<PiechartDetchView>().empty());
    EXPECT_FALSE(app.shows("105,380.50")) << "nothing of the malformed answer is shown";

    // The client goes on: the next appearance asks again and shows the server's own figures.
    stack->popViewController(false);
    stack->pushViewController(std::make_shared<MyAccountController>(), false);
    ASSERT_TRUE(live.pumpUntil([&] { return !app.findAll<PiechartDetchView>().empty(); }));
    EXPECT_TRUE(app.shows("5,038.78")) << "the server's 鲸鲸宝 figure";
    EXPECT_EQ(busyToasts(), 1u);
}

TEST(HostileFiguresSandboxTest, TheTransferInSaysSoAndALaterTapAsksForTheProductAgain) {
    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    testsupport::logInDemoUser(live);
    live.server().setNextAnswer("jjb/into.htm",
                                NextAnswer::withBody(Value{{"success", 1},
                                                           {"msg",
                                                            {{"yieldRate", "4.85"},
                                                             {"minBidAmountCN", "100.00"},
                                                             {"stepAmountCN", "100.00"},
                                                             {"calcDate", "2026-12-02"},
                                                             {"minBidAmount", "1000000000000.5"},
                                                             {"stepAmount", 100}}}}));
    auto stack = std::make_shared<MainNavigationController>(std::make_shared<platform::ViewController>());
    platform::testing::ScreenDriver app(scope.platform, stack);
    stack->pushViewController(std::make_shared<JJBInViewController>(), false);
    ASSERT_TRUE(live.pumpUntil([] { return busyToasts() == 1; }));
    EXPECT_FALSE(app.shows("4.85％"));

    // A later tap judges the amount against no kept figure: it says so and asks again, and the
    // next tap goes on with the product, whose figures have a server's binary-float tail.
    live.server().setNextAnswer("jjb/into.htm",
                                NextAnswer::withBody(Value{{"success", 1},
                                                           {"msg",
                                                            {{"yieldRate", 4.8500000000000005},
                                                             {"orderCountCN", "12,806"},
                                                             {"minBidAmountCN", "100.00"},
                                                             {"stepAmountCN", "100.00"},
                                                             {"calcDate", "2026-12-02"},
                                                             {"minBidAmount", 100.00000000000001},
                                                             {"stepAmount", 100},
                                                             {"ratio", 0.1 + 0.2}}}}));
    ASSERT_TRUE(app.typeInto("建议转入100元以上", "1000"));
    ASSERT_TRUE(app.tap("立即转入"));
    ASSERT_TRUE(live.pumpUntil([&] { return busyToasts() == 2 && app.shows("4.85％"); }));
    EXPECT_TRUE(app.shows("12,806人"));
    EXPECT_EQ(live.server().requests("jjb/into.htm").size(), 2u);
    ASSERT_TRUE(app.tap("立即转入"));
    ASSERT_TRUE(live.pumpUntil([&] { return app.visible<PaymentControllerViewController>() != nullptr; }));
    EXPECT_EQ(app.visible<PaymentControllerViewController>()->amount, "1000");
}
