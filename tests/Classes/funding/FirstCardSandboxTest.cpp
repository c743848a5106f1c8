// A verified user's first card, end to end as the user goes, through the real screens and the
// real HTTP client against the local Sandbox over HTTPS: a made-up card number bound on the
// web cashier, a recharge to it, and two withdrawals, the first naming the card's branch and the
// second finding it fixed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Classes/account/PersonalViewController.h"
#include "Classes/account/TradRecordController.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/funding/ChargeReturnViewController.h"
#include "Classes/funding/ChargeViewController.h"
#include "Classes/funding/CityTableViewController.h"
#include "Classes/funding/TiXianViewController.h"
#include "Classes/funding/TradePwdView.h"
#include "Classes/funding/cardListTableViewController.h"
#include "Classes/funding/realBindCardViewController.h"
#include "Classes/net/APISDK.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/MainTabBarController.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/TextField.h"
#include "support/LiveSandbox.h"
#include "support/ShellTestSupport.h"
#include "tests/Classes/login/SessionTestSupport.h"

using platform::testing::ScreenDriver;

namespace {

// The demo user who is verified and has no card yet, and the number the user makes up: 19
// digits beginning with a card-bin of 中国工商银行.
constexpr const char* kMobile = "13800000003";
constexpr const char* kMaskedMobile = "138****0003";
constexpr const char* kMadeUpCardNo = "6222021234567890123";
constexpr const char* kCardShown = "尾号0123储蓄卡";
constexpr const char* kTradePassword = "123456";
constexpr const char* kBranch = "中国工商银行杭州市高新支行";

class FirstCardSandboxTest : public ::testing::Test {
protected:
    static bool pumpUntil(const std::function<bool()>& done) {
        return testsupport::LiveSandbox::pumpUntil(done);
    }
    static std::string hud() { return sessiontest::hud(); }
    static bool hudIdle() { return sessiontest::hudIdle(); }
    std::string shownTexts() { return sessiontest::shownTexts(*app); }

    void logIn() {
        ASSERT_TRUE(live.fetchDefaultToken());
        std::optional<Reply> login;
        APISDK::loginWithMobile(kMobile, "jj123456", [&login](const Reply& result) { login = result; });
        ASSERT_TRUE(pumpUntil([&] { return login.has_value(); }));
        ASSERT_TRUE(login->isDictionary());
        auto& defaults = scope.platform.defaults();
        defaults.setObject(login->dictionary()["msg"]["token"].copy(), SessionKey::loginToken);
        defaults.setObject(platform::Value(kMobile), SessionKey::kUserMobile);
        defaults.setObject(login->dictionary()["msg"]["isSetTradePassword"].copy(),
                           SessionKey::TradePassword);
    }
    // The 我的 tab in a fresh window, once it has shown the user.
    void openMine() {
        app.reset();
        auto mine = platform::Storyboard::named(kMainStoryboard)
                        ->instantiate<PersonalViewController>("PersonalViewController");
        app.emplace(scope.platform, std::make_shared<MainNavigationController>(mine));
        ASSERT_TRUE(pumpUntil([&] { return app->shows(kMaskedMobile) && hudIdle(); })) << hud();
    }
    // Types the code the payment service sent for this cashier page and confirms.
    void confirmOnCashier(const std::string& button) {
        ASSERT_TRUE(pumpUntil([&] { return app->shows(button) && app->findTextField("短信验证码"); }))
            << shownTexts();
        ASSERT_TRUE(app->typeInto("短信验证码", live.server().lastSmsCode(kMobile)));
        ASSERT_TRUE(app->tap(button));
    }
    // 我的 → 提现 with the card's place already shown, then the amount, the trade password and
    // the result page.
    void withdraw(const std::string& amount) {
        ASSERT_TRUE(app->typeInto(ChargeViewController::kAmountPlaceholder, amount));
        ASSERT_TRUE(pumpUntil([&] {
            const auto submit =
                std::dynamic_pointer_cast<platform::Button>(app->find(ChargeViewController::kSubmitTitle));
            return submit && submit->isEnabled() && app->shows("2.00 元") && hudIdle();
        })) << hud()
            << shownTexts();
        ASSERT_TRUE(app->tap(ChargeViewController::kSubmitTitle)) << hud() << shownTexts();
        ASSERT_TRUE(app->findFirst<TradePwdView>()) << hud() << shownTexts();
        ASSERT_TRUE(app->typeInto(TradePwdView::kPlaceholder, kTradePassword));
        ASSERT_TRUE(app->tap(TradePwdView::kConfirmTitle));
        ASSERT_TRUE(pumpUntil([&] { return app->visible<ChargeReturnViewController>() != nullptr; }))
            << hud();
    }
    std::shared_ptr<ChargeViewController> openWithdrawal() {
        openMine();
        if (::testing::Test::HasFatalFailure()) return nullptr;
        EXPECT_TRUE(app->tap("提现"));
        EXPECT_TRUE(pumpUntil([&] {
            return app->visible<ChargeViewController>() && app->shows(kCardShown) && hudIdle();
        })) << hud()
            << shownTexts();
        return app->visible<ChargeViewController>();
    }

    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    std::optional<ScreenDriver> app;
};

TEST_F(FirstCardSandboxTest, AMadeUpCardIsBoundAndKeepsTheBranchItsFirstWithdrawalNamed) {
    logIn();
    if (HasFatalFailure()) return;

    // 我的 → 充值: the verified identity stands locked; the bank chosen and the number typed.
    openMine();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(app->tap("充值"));
    ASSERT_TRUE(pumpUntil([&] { return app->visible<realBindCardViewController>() != nullptr; })) << hud();
    EXPECT_TRUE(app->shows("周明")) << shownTexts();
    ASSERT_TRUE(app->tap("选择银行卡"));
    const auto picker = app->visible<cardListTableViewController>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(app->tapCell(*picker->tableView(), {0, 0}));
    app->runUntilIdle();
    ASSERT_TRUE(app->shows("中国工商银行"));
    ASSERT_TRUE(app->typeInto("请输入银行卡号", kMadeUpCardNo));
    ASSERT_TRUE(app->tap(realBindCardViewController::kGoTitle));
    ASSERT_TRUE(pumpUntil([&] { return app->shows("银行卡：中国工商银行 尾号0123"); }))
        << hud() << shownTexts();
    confirmOnCashier("确认绑卡");
    ASSERT_TRUE(pumpUntil([&] { return !app->presentedControllers().empty(); })) << hud();
    EXPECT_NE(std::dynamic_pointer_cast<MainTabBarController>(app->presentedControllers().back()), nullptr);

    // 我的 → 充值 now recharges the new card.
    openMine();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(app->tap("充值"));
    ASSERT_TRUE(pumpUntil([&] { return app->visible<TiXianViewController>() && app->shows(kCardShown); }))
        << shownTexts();
    ASSERT_TRUE(app->typeInto("请输入充值金额", "1000"));
    ASSERT_TRUE(app->tap(TiXianViewController::kDoneTitle));
    confirmOnCashier("确认支付");
    ASSERT_TRUE(pumpUntil([&] { return app->visible<TradRecordController>() != nullptr; })) << hud();

    // The first withdrawal: the new card has no branch yet; the user names one.
    auto page = openWithdrawal();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return app->shows("1,001.00"); }))
        << "the withdrawable amount " << shownTexts();
    EXPECT_TRUE(app->shows("省 市"));
    ASSERT_TRUE(app->tapCell(*page->tableView(), {ChargeViewController::kPlace, 0}));
    ASSERT_TRUE(pumpUntil([&] { return app->visible<CityTableViewController>() && app->shows("浙江省"); }))
        << hud() << shownTexts();
    ASSERT_TRUE(app->tap("浙江省"));
    ASSERT_TRUE(pumpUntil([&] { return app->shows("杭州市"); })) << shownTexts();
    ASSERT_TRUE(app->tap("杭州市"));
    ASSERT_TRUE(pumpUntil([&] {
        return app->visibleViewController() == page && app->shows("浙江省 杭州市");
    })) << shownTexts();
    ASSERT_TRUE(app->typeInto(ChargeViewController::kBranchPlaceholder, "高新"));
    ASSERT_TRUE(pumpUntil([&] { return app->shows(kBranch); })) << shownTexts();
    ASSERT_TRUE(app->tap(kBranch));
    withdraw("300");
    if (HasFatalFailure()) return;

    // The second withdrawal shows the card's province, city and branch, fixed, and sends them.
    page = openWithdrawal();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return app->shows("浙江省 杭州市"); })) << shownTexts();
    EXPECT_FALSE(app->shows("省 市"));
    const auto branch = app->findTextField(kBranch);
    ASSERT_NE(branch, nullptr) << shownTexts();
    EXPECT_FALSE(branch->isEnabled());
    withdraw("200");
    if (HasFatalFailure()) return;

    const auto sent = live.server().requests("pay/withdrawToLianLian.htm");
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& request : sent) {
        EXPECT_EQ(request.param("proviceCode"), "33");
        EXPECT_EQ(request.param("cityCode"), "3301");
        EXPECT_EQ(request.param("bankAddr"), kBranch);
    }
}

}  // namespace
