// The web cashier and the lock end to end: the app started through its delegate against the
// local Sandbox over HTTPS (the real libcurl client, certificate checks on), a user of the lock
// who leaves the cashier for longer than the lock allows, and the Sandbox's own word on what
// the cashier loaded, sent and booked.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "Classes/account/TradRecordController.h"
#include "Classes/funding/TiXianViewController.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/model/ClaimDetail.h"
#include "Classes/net/APISDK.h"
#include "Classes/purchase/BuyReturnController.h"
#include "Classes/purchase/PayWaitController.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Classes/purchase/PurchaseRoutes.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/TextHUD.h"
#include "support/AppStart.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"
#include "support/PaySheetReading.h"
#include "support/StoppableClock.h"
#include "tests/Classes/lock/GestureTestSupport.h"
#include "tests/Sandbox/SandboxClient.h"

using namespace std::chrono_literals;
using platform::testing::ScreenDriver;
using testsupport::LiveSandbox;

// A namespace of its own: the test files are compiled together.
namespace cashierlocksandbox {

constexpr const char* kPattern = "36987";
constexpr const char* kCodeField = "短信验证码";
constexpr const char* kConfirm = "确认支付";
constexpr const char* kTicketPath = "pay/recharge.htm";
constexpr const char* kConfirmPath = "llpay/confirm.htm";

class CashierLockSandboxTest : public ::testing::Test {
protected:
    CashierLockSandboxTest() {
        registerStoryboardScenes();
        scope.images().registerImage("backImage", {12, 20});
    }

    // The demo user logged in as the app keeps the session, their gesture set in an earlier run,
    // then the app started as the system starts it and unlocked at its launch.
    std::unique_ptr<ScreenDriver> startLocked(const std::string& mobile) {
        testsupport::logInDemoUser(live, mobile);
        Session::setMobile(mobile);
        EXPECT_TRUE(GestureStore::setCurrentPattern(kPattern));
        GestureStore::switchLockOn();
        // Real time from here on, which the absence stops for a moment.
        platform::Clock::install(clock);
        delegate = testsupport::startApp();
        auto app = std::make_unique<ScreenDriver>(scope, delegate->window());
        EXPECT_TRUE(app->visible<GestureViewController>()) << "the launch unlock";
        gesturetest::drawOnShownGrid(*app, kPattern);
        EXPECT_TRUE(LiveSandbox::pumpUntil([&] {
            return std::dynamic_pointer_cast<MainTabBarController>(
                       delegate->window()->rootViewController()) != nullptr;
        }));
        return app;
    }

    // The app in the background for `away`, back, and the unlock it finds taken away with the
    // right pattern.
    void awayAndUnlock(ScreenDriver& app, std::chrono::seconds away) {
        testsupport::awayWithTheClockStopped(*clock, app, away);
        ASSERT_TRUE(app.visible<GestureViewController>()) << "locked on return";
        gesturetest::drawOnShownGrid(app, kPattern);
        clock->start();
        ASSERT_FALSE(app.visible<GestureViewController>());
    }

    // Types the code the Sandbox sent for the cashier's ticket (read from its control path).
    void typeTheCode(ScreenDriver& app, const std::string& mobile) {
        ASSERT_TRUE(LiveSandbox::pumpUntil([&] {
            return app.visible<WAPRechargeViewController>() && app.findTextField(kCodeField) &&
                   app.shows(kConfirm);
        })) << ::testing::PrintToString(app.visibleTexts());
        ASSERT_TRUE(live.settle());
        ASSERT_TRUE(app.typeInto(kCodeField, live.server().lastSmsCode(mobile)));
    }

    // The Sandbox's figures for the user the app is logged in as.
    sandbox::testing::SandboxClient& server() {
        client.token = platform::UserDefaults::standard().stringForKey(SessionKey::loginToken);
        return client;
    }
    std::string balance() {
        const auto answer = server().post("claim/payDetail.htm", {{"claimsSn", "JJ20261201003"}});
        return answer ? (*answer)["cashBalanceF"].get<std::string>() : "";
    }
    size_t cashierCodes(const std::string& mobile) {
        size_t codes = 0;
        for (const auto& sms : live.server().smsCodes(mobile)) codes += sms.purpose.rfind("cashier:", 0) == 0;
        return codes;
    }

    platform::testing::PlatformTestScope scope;
    LiveSandbox live;
    // The clock the Sandbox runs on stays alive while its threads may read it.
    std::shared_ptr<platform::Clock> dayClock = platform::Clock::currentShared();
    std::shared_ptr<testsupport::StoppableClock> clock =
        std::make_shared<testsupport::StoppableClock>(*dayClock);
    sandbox::testing::SandboxClient client{live.server()};
    std::shared_ptr<AppDelegate> delegate;
};

// 我的 → 充值 100 on the default phone; the user reads the code in another app, comes back after
// more than ten seconds, unlocks and confirms: one page of the cashier, one code, one recharge.
TEST_F(CashierLockSandboxTest, ARechargeWhoseCodeWasReadElsewhereIsPaidOnceAfterTheUnlock) {
    constexpr const char* kMobile = "13800000001";
    scope.screen().setSize({375, 667});
    const auto app = startLocked(kMobile);
    ASSERT_FALSE(HasFatalFailure());
    const std::string before = balance();
    ASSERT_EQ(before, "52,380.50");

    ASSERT_TRUE(app->tap("我的"));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app->shows("充值"); }));
    ASSERT_TRUE(LiveSandbox::settle());
    ASSERT_TRUE(app->tap("充值"));
    ASSERT_TRUE(LiveSandbox::pumpUntil(
        [&] { return app->visible<TiXianViewController>() && app->shows("尾号1234储蓄卡"); }));
    ASSERT_TRUE(LiveSandbox::settle());
    ASSERT_TRUE(app->typeInto("请输入充值金额", "100"));
    ASSERT_TRUE(app->tap(TiXianViewController::kDoneTitle));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app->shows("充值金额：100.00 元"); }));
    ASSERT_NO_FATAL_FAILURE(typeTheCode(*app, kMobile));
    const std::string code = app->findTextField(kCodeField)->text();

    ASSERT_NO_FATAL_FAILURE(awayAndUnlock(*app, 11s));
    ASSERT_TRUE(app->visible<WAPRechargeViewController>());
    EXPECT_EQ(app->findTextField(kCodeField)->text(), code);
    ASSERT_TRUE(app->tap(kConfirm));
    EXPECT_TRUE(LiveSandbox::pumpUntil([&] { return app->visible<TradRecordController>() != nullptr; }))
        << ::testing::PrintToString(app->visibleTexts());
    ASSERT_TRUE(LiveSandbox::settle());

    EXPECT_EQ(live.server().requests(kTicketPath).size(), 1u) << "cashier pages loaded";
    EXPECT_EQ(cashierCodes(kMobile), 1u) << "cashier codes sent";
    EXPECT_EQ(live.server().requests(kConfirmPath).size(), 1u);
    EXPECT_EQ(balance(), "52,480.50") << "one recharge of 100.00 booked";
}

// On the smallest phone, in the shell the app started with (no flag): a claim's card part on the
// cashier, whose confirm the service took but whose answer was lost. Back after an absence, the
// old page shows and no ticket loads; leaving leads to the pay-wait page, and the order is paid,
// once.
TEST_F(CashierLockSandboxTest,
       AClaimsCardPartWhoseAnswerWasLostLoadsNoTicketAfterTheUnlockAndEndsOnThePayWait) {
    constexpr const char* kMobile = "13800000500";
    scope.screen().setSize({320, 568});
    const auto app = startLocked(kMobile);
    ASSERT_FALSE(HasFatalFailure());
    const auto shell =
        std::dynamic_pointer_cast<MainTabBarController>(delegate->window()->rootViewController());
    ASSERT_FALSE(shell->isPushSecond() || shell->isPushThird() || shell->isLaunch() || shell->isRegister());

    std::optional<Reply> detail;
    APISDK::getProductByPid("1003", [&detail](const Reply& result) { detail = result; });
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return detail.has_value(); }));
    ASSERT_TRUE(detail->record<ClaimDetail>());
    app->visibleViewController()->navigationController()->pushViewController(
        makePaymentControllerViewController(*detail->record<ClaimDetail>(), std::nullopt, "1000", ""), true);
    const auto pay = [&] {
        return std::dynamic_pointer_cast<platform::Button>(
            app->findByTag(PaymentControllerViewController::kPayBtnTag));
    };
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] {
        return pay() && pay()->currentTitle().rfind("实付:", 0) == 0 &&
               !testsupport::payLimitsShown(*app).empty();
    }));
    ASSERT_TRUE(LiveSandbox::settle());
    ASSERT_TRUE(app->tap(*pay()));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return testsupport::paySheetUp(*app) && !pay()->isEnabled(); }));
    ASSERT_TRUE(LiveSandbox::settle());
    ASSERT_TRUE(app->tap("确认支付"));
    ASSERT_TRUE(app->typeInto("请输入密码", "123456"));
    ASSERT_TRUE(app->tap("确认"));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app->shows("银行卡支付：500.00 元"); }))
        << ::testing::PrintToString(app->visibleTexts());
    ASSERT_NO_FATAL_FAILURE(typeTheCode(*app, kMobile));
    const auto cashier = app->visible<WAPRechargeViewController>();

    live.server().setNextAnswer(kConfirmPath, sandbox::NextAnswer::actedThenDropped());
    ASSERT_TRUE(app->tap(kConfirm));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app->textHUDs().size() == 1; }));
    EXPECT_EQ(app->textHUDs()[0]->labelText(), "请稍后重试");
    ASSERT_TRUE(LiveSandbox::settle());

    ASSERT_NO_FATAL_FAILURE(awayAndUnlock(*app, 11s));
    ASSERT_TRUE(LiveSandbox::settle());
    EXPECT_EQ(app->visibleViewController(), cashier);
    EXPECT_TRUE(app->shows(kConfirm)) << "the old page";
    EXPECT_EQ(live.server().requests(kTicketPath).size(), 1u)
        << "a new ticket after a payment the service took";

    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app->textHUDs().empty(); }));
    const auto back = cashier->navigationItem().leftBarButtonItem();
    ASSERT_TRUE(back && app->tap(*back->view()));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app->visible<PayWaitController>() != nullptr; }));
    ASSERT_TRUE(app->tap("已完成付款"));
    EXPECT_TRUE(LiveSandbox::pumpUntil([&] {
        return app->visible<BuyReturnController>() && app->shows("投标成功");
    })) << ::testing::PrintToString(app->visibleTexts());
    ASSERT_TRUE(LiveSandbox::settle());
    EXPECT_EQ(live.server().requests(kTicketPath).size(), 1u);
    EXPECT_EQ(live.server().requests(kConfirmPath).size(), 1u);
    EXPECT_EQ(cashierCodes(kMobile), 1u);
}

}  // namespace cashierlocksandbox
