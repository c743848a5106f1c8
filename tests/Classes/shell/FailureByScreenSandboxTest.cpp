// Failures a new user meets on the login, registration and claim screens, made by the local
// Sandbox's fault controls and met through the real libcurl client over HTTPS.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "Classes/claim/ProductDetailController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/login/RegisterProViewController.h"
#include "Classes/net/APISDK.h"
#include "Classes/products/ProductListController.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Platform/UIKit/Storyboard.h"
#include "Sandbox/src/TestServer.h"
#include "support/LiveSandbox.h"
#include "tests/Classes/claim/DetailTestSupport.h"
#include "tests/Classes/login/SessionTestSupport.h"

using namespace std::chrono_literals;
using platform::IndexPath;
using platform::ProgressHUD;
using platform::Value;
using sandbox::NextAnswer;

namespace {

constexpr const char* kSandboxBusy = "系统忙，请稍后再试";
constexpr const char* kClaimSn = "JJ20261201003";  // 100 yuan minimum, steps of 100, no code

class FailureByScreenSandboxTest : public ::testing::Test {
protected:
    // The demo user 13800000001 (verified, a card, a trade password) logs in.
    void logIn() {
        ASSERT_TRUE(live.fetchDefaultToken());
        std::optional<Reply> login;
        APISDK::loginWithMobile("13800000001", "jj123456", [&login](const Reply& result) { login = result; });
        ASSERT_TRUE(live.pumpUntil([&] { return login.has_value(); }));
        ASSERT_TRUE(login->isDictionary());
        scope.platform.defaults().setObject(login->dictionary()["msg"]["token"].copy(),
                                            SessionKey::loginToken);
    }

    // Until no spinner shows (a toast replaced it, or nothing shows).
    bool pumpUntilNoSpinner() {
        return live.pumpUntil([] {
            const auto* item = ProgressHUD::current();
            return !item || item->kind != ProgressHUD::Kind::Spinner;
        });
    }

    // Types an amount on the claim page and taps its buy button.
    static void buy(platform::testing::ScreenDriver& app, ProductDetailController& detail,
                    const char* amount) {
        const auto field = detailtest::amountField(app);
        ASSERT_NE(field, nullptr);
        field->setText("");
        app.type(*field, amount);
        field->resignFirstResponder();
        detail.tableView()->scrollToRowAtIndexPath(IndexPath{ProductDetailController::kBuy, 0},
                                                   platform::TableViewScrollPosition::Bottom, false);
        app.runUntilIdle();
        const auto button = detailtest::buyButton(app);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(app.tap(*button));
    }

    // Whether the claim page shows a claim: its minimum stands in the amount field.
    static bool showsClaim(platform::testing::ScreenDriver& app) {
        const auto field = detailtest::amountField(app);
        return field && !field->placeholder().empty();
    }

    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    sandbox::TestServer& server = live.server();
};

}  // namespace

// A claim opened from the list whose detail the server refuses: the refusal stays to be read
// after the push, and the buy asks for the claim again before it judges anything.
TEST_F(FailureByScreenSandboxTest, ARefusedClaimIsSaidOverThePushAndTheBuyAsksForItAgain) {
    logIn();
    auto list = platform::Storyboard::named(kMainStoryboard)
                    ->instantiate<ProductListController>("ProductListController");
    platform::testing::ScreenDriver app(scope.platform, std::make_shared<MainNavigationController>(list));
    ASSERT_TRUE(live.pumpUntil([&] { return !list->productList.empty(); }));
    size_t row = 0;
    while (row < list->productList.size() && list->productList[row].claimSn != kClaimSn) ++row;
    ASSERT_LT(row, list->productList.size());

    server.setNextAnswer("claim/detail.htm",
                         NextAnswer::withBody(Value{{"success", 0}, {"msg", "该债权已下架"}}));
    ASSERT_TRUE(
        app.tapCell(*app.findFirstIn<platform::TableView>(*list->view()), IndexPath{int64_t(row), 0}));
    const auto detail = app.visible<ProductDetailController>();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(live.pumpUntil(
        [&] { return !server.requests("claim/detail.htm").empty() && ProgressHUD::current(); }));
    // The list has gone from sight by now: its leaving took nothing of the new page's.
    ASSERT_TRUE(live.pumpUntil(
        [&] { return list->appearance() == platform::ViewController::Appearance::Disappeared; }));
    ASSERT_NE(app.hud(), nullptr);
    EXPECT_EQ(app.hud()->status, "该债权已下架");
    EXPECT_FALSE(showsClaim(app));

    ProgressHUD::dismiss();  // the toast's time, without waiting for it
    buy(app, *detail, "1000");
    EXPECT_FALSE(app.shows("请输入产品的抢购邀请码")) << "no code asked for a claim not known";
    ASSERT_TRUE(live.pumpUntil([&] { return app.visible<PaymentControllerViewController>() != nullptr; }))
        << (app.hud() ? app.hud()->status : "");
    EXPECT_EQ(app.visible<PaymentControllerViewController>()->amount, "1000");
    EXPECT_EQ(server.requests("claim/detail.htm").size(), 2u);
}

// The account data dropped at the load: the buy asks for it again instead of telling a user
// with a card to bind one.
TEST_F(FailureByScreenSandboxTest, AccountDataDroppedAtTheLoadIsAskedForAgainByTheBuy) {
    logIn();
    server.setNextAnswer("account/userInfo.htm", NextAnswer::dropped());
    auto detail = platform::Storyboard::named(kMainStoryboard)
                      ->instantiate<ProductDetailController>("ProductDetailController");
    detail->Fid = "1003";
    detail->fromPageVCName = "oldClaimVC";
    platform::testing::ScreenDriver app(scope.platform, std::make_shared<MainNavigationController>(detail));
    // The claim has come and the dropped account request has ended with the road's toast.
    ASSERT_TRUE(live.pumpUntil([&] {
        const auto* item = ProgressHUD::current();
        return showsClaim(app) && item && item->kind == ProgressHUD::Kind::Error;
    }));
    EXPECT_EQ(app.hud()->status, kSandboxBusy);
    ProgressHUD::dismiss();

    buy(app, *detail, "1000");
    EXPECT_FALSE(app.shows("去绑卡"));
    ASSERT_TRUE(live.pumpUntil([&] { return app.visible<PaymentControllerViewController>() != nullptr; }))
        << (app.hud() ? app.hud()->status : "");
    EXPECT_FALSE(app.shows("去绑卡"));
    EXPECT_EQ(server.requests("account/userInfo.htm").size(), 2u);
}

// A login answer that says success without a token logs nobody in; a dropped SMS code request
// gives the button back at once and reached the server once.
TEST_F(FailureByScreenSandboxTest, ALoginWithoutATokenIsRefusedAndADroppedCodeRequestEndsTheWait) {
    ASSERT_TRUE(live.fetchDefaultToken());
    auto& defaults = scope.platform.defaults();
    {
        sessiontest::PushedScreen login(scope, std::make_shared<LoginProViewController>());
        auto& app = login.app;
        server.setNextAnswer("enter/login.htm",
                             NextAnswer::withBody(Value{
                                 {"success", 1}, {"msg", {{"mobilePhone", "13800000001"}, {"token", ""}}}}));
        ASSERT_TRUE(app.typeInto("手机号", "13800000001"));
        ASSERT_TRUE(app.typeInto("登录密码", "jj123456"));
        ASSERT_TRUE(app.tap("登录"));
        ASSERT_TRUE(pumpUntilNoSpinner());
        EXPECT_EQ(sessiontest::hud(), std::string("error:") + kSandboxBusy);
        EXPECT_TRUE(app.presentedControllers().empty()) << "the login screen stays";
        EXPECT_FALSE(defaults.objectForKey(SessionKey::loginToken));
        EXPECT_FALSE(defaults.objectForKey(SessionKey::kUserMobile));

        ProgressHUD::dismiss();
        ASSERT_TRUE(app.tap("登录"));  // the form is free: a real login now
        ASSERT_TRUE(live.pumpUntil(
            [&] { return !app.presentedControllers().empty() || sessiontest::hud().starts_with("error"); }));
        EXPECT_FALSE(defaults.stringForKey(SessionKey::loginToken).empty());
        EXPECT_EQ(server.requests("enter/login.htm").size(), 2u);
    }
    ProgressHUD::dismiss();
    {
        sessiontest::PushedScreen registration(scope, std::make_shared<RegisterProViewController>());
        auto& app = registration.app;
        server.setNextAnswer("mobileCode/ios/register.htm", NextAnswer::dropped());
        ASSERT_TRUE(app.typeInto("手机号", "13800000124"));
        ASSERT_TRUE(app.tap("点击获取"));
        ASSERT_TRUE(pumpUntilNoSpinner());
        EXPECT_EQ(sessiontest::hud(), std::string("error:") + kSandboxBusy);
        EXPECT_TRUE(app.shows("点击获取")) << "the wait ended with the failure";
        EXPECT_EQ(server.requests("mobileCode/ios/register.htm").size(), 1u) << "never sent again on its own";
        EXPECT_TRUE(server.lastSmsCode("13800000124").empty());

        ProgressHUD::dismiss();
        ASSERT_TRUE(app.tap("点击获取"));
        ASSERT_TRUE(pumpUntilNoSpinner());
        EXPECT_EQ(sessiontest::hud(), "success:验证码已发，请注意查收！/mask");
        EXPECT_FALSE(server.lastSmsCode("13800000124").empty());
    }
}
