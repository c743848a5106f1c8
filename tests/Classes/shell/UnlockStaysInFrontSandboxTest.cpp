// End to end against the local Sandbox (the real HTTP client over checked TLS, the app started
// through its delegate, on a 375-point phone): a user binds their card on the payment service's
// cashier and leaves the app at once; the cashier answers slowly, and its return address loads
// after the user came back, while the unlock shows. The unlock stays in front until the right
// pattern; then 我的 shows, with the card bound once.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "Classes/funding/cardListTableViewController.h"
#include "Classes/funding/realBindCardViewController.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/Session.h"
#include "Classes/shell/MainTabBarController.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/ViewSearch.h"
#include "Sandbox/src/TestServer.h"
#include "support/AppStart.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"
#include "support/ShellTestSupport.h"
#include "tests/Classes/lock/GestureTestSupport.h"
#include "tests/Classes/login/SessionTestSupport.h"

using namespace std::chrono_literals;
using platform::testing::ScreenDriver;

// A namespace of its own: the test files are compiled together.
namespace unlockfrontsandbox {

constexpr const char* kMobile = "13800000002";  // no card, no verified identity
constexpr const char* kPattern = "1235789";
constexpr const char* kName = "李小鲸";
constexpr const char* kIdNumber = "11010519491231002X";
constexpr const char* kCardNo = "6201020000007788";  // 中国工商银行

// Runs the app for `duration` of real time.
void runFor(std::chrono::milliseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    testsupport::LiveSandbox::pumpUntil([end] { return std::chrono::steady_clock::now() >= end; });
}

TEST(UnlockStaysInFrontSandboxTest, ACashierReturnThatLoadsWhileTheUnlockShowsWaitsForTheRightPattern) {
    shelltest::ShellScope scope;
    scope.platform.screen().setSize({375, 667});
    testsupport::LiveSandbox live;
    testsupport::logInDemoUser(live, kMobile);
    Session::setMobile(kMobile);
    ASSERT_TRUE(GestureStore::setCurrentPattern(kPattern));
    GestureStore::switchLockOn();

    const auto delegate = testsupport::startApp();
    ScreenDriver app(scope.platform, delegate->window());
    ASSERT_NO_FATAL_FAILURE(gesturetest::drawOnShownGrid(app, kPattern));
    ASSERT_TRUE(app.tap("我的"));
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("138****0002") && sessiontest::hudIdle(); }));

    // 我的 → 充值: without a card, the real-name binding form, then the cashier "实名绑卡".
    ASSERT_TRUE(app.tap("充值"));
    ASSERT_TRUE(live.pumpUntil([&] { return app.visible<realBindCardViewController>() != nullptr; }));
    ASSERT_TRUE(app.typeInto("请输入姓名", kName));
    ASSERT_TRUE(app.typeInto("请输入身份证号", kIdNumber));
    ASSERT_TRUE(app.tap("选择银行卡"));
    const auto picker = app.visible<cardListTableViewController>();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(live.pumpUntil([&] { return picker->tableView()->numberOfRowsInSection(0) > 0; }));
    ASSERT_TRUE(app.tapCell(*picker->tableView(), {0, 0}));
    app.runUntilIdle();
    ASSERT_TRUE(app.typeInto("请输入银行卡号", kCardNo));
    ASSERT_TRUE(app.tap(realBindCardViewController::kGoTitle));
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("确认绑卡") && app.findTextField("短信验证码"); }))
        << sessiontest::shownTexts(app);
    ASSERT_TRUE(app.typeInto("短信验证码", live.server().lastSmsCode(kMobile)));

    // The payment service binds the card, then answers 7 s late, and its 处理中 page comes 7 s
    // late too: each well inside the web view's 10 s, also on a busy machine whose connection
    // takes a while, and together late enough that the return address loads (at about 15 s)
    // while the unlock shows.
    live.server().setNextAnswer("llpay/confirm.htm", sandbox::NextAnswer::actedThenDelayed(7000ms));
    live.server().setNextAnswer("llpay/processing.htm", sandbox::NextAnswer::delayed(7000ms));
    ASSERT_TRUE(app.tap("确认绑卡"));
    auto& application = platform::Application::shared();
    application.enterBackground();
    runFor(11200ms);
    application.enterForeground();
    app.runUntilIdle();
    const auto unlock = std::dynamic_pointer_cast<GestureViewController>(app.window().frontViewController());
    ASSERT_TRUE(unlock) << "locked on return";

    // The 处理中 page's one-second refresh loads the return address beneath the unlock.
    ASSERT_TRUE(live.pumpUntil([&] { return !live.server().requests("pay/return_url.htm").empty(); }));
    ASSERT_TRUE(live.settle());
    runFor(500ms);
    EXPECT_EQ(app.window().frontViewController(), unlock) << "the unlock stays in front";
    EXPECT_EQ(delegate->window()->topPresentedViewController(), unlock);
    for (const auto& view : platform::showingViews(app.window())) {
        EXPECT_TRUE(view.get() == &app.window() || view == unlock->view() ||
                    view->isDescendantOf(*unlock->view()))
            << "nothing shows over the unlock";
    }

    ASSERT_NO_FATAL_FAILURE(gesturetest::drawOnShownGrid(app, kPattern));
    const auto shell =
        std::dynamic_pointer_cast<MainTabBarController>(delegate->window()->topPresentedViewController());
    ASSERT_TRUE(shell) << "the hand-off's tab shell, once the user is let in";
    EXPECT_EQ(shell->selectedIndex(), 2u) << "on 我的";
    EXPECT_TRUE(live.pumpUntil([&] { return app.shows("138****0002"); })) << sessiontest::shownTexts(app);

    // The card was bound once: one ticket's code, one confirmation.
    ASSERT_TRUE(live.settle());
    size_t cashierCodes = 0;
    for (const auto& sms : live.server().smsCodes(kMobile))
        cashierCodes += sms.purpose.starts_with("cashier:") ? 1 : 0;
    EXPECT_EQ(cashierCodes, 1u);
    EXPECT_EQ(live.server().requests("llpay/confirm.htm").size(), 1u);
}

}  // namespace unlockfrontsandbox
