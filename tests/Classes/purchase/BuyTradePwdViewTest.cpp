// The trade-password pop-up, shown by a page the way every purchase page shows it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Classes/purchase/BuyTradePwdView.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/TextField.h"
#include "tests/Classes/login/SessionTestSupport.h"

using namespace std::chrono_literals;
using platform::Value;
using sessiontest::hud;

namespace {

constexpr const char* kTradeVerifyCodePath = "mobileCode/ios/tradeVerify.htm";

// A page with a pay button that shows a fresh pop-up; it notes what the pop-up tells it.
class PayingPage : public platform::ViewController, public BuyTradePwdViewDelegate {
public:
    void viewDidLoad() override {
        ViewController::viewDidLoad();
        auto pay = std::make_shared<platform::Button>(platform::Rect{20, 500, 335, 44});
        pay->setTitle("立即支付");
        pay->addTarget(sharedSelf<PayingPage>(), &PayingPage::payClick,
                       platform::ControlEvent::TouchUpInside);
        view()->addSubview(pay);
    }
    // Every tap builds a new pop-up and replaces tradeView; the pop-up only holds the page weakly.
    void payClick() { tradeView = BuyTradePwdView::showIn(*view(), weakSelf<BuyTradePwdViewDelegate>()); }
    void ModfiyNameView(BuyTradePwdView& view, platform::Control&) override {
        // Records one "password|code" entry per confirm the pop-up passes on.
        confirmed.push_back(view.tradePassword() + "|" + view.verifyCode());
    }
    void forgetPwd_withBuyTradePwdView(BuyTradePwdView&, platform::Control&) override { ++forgotten; }

    std::shared_ptr<BuyTradePwdView> tradeView;
    std::vector<std::string> confirmed;  // "password|code" per call
    int forgotten = 0;
};

struct Shown {
    // page is built before app in the initializer list, as app needs it; scope is declared before
    // both, so its platform is ready.
    Shown() : page(std::make_shared<PayingPage>()), app(scope.platform, page) {
        EXPECT_TRUE(app.tap("立即支付"));
    }
    // The password field of the mode showing.
    std::shared_ptr<platform::TextField> passwordField() {
        return app.findTextField(BuyTradePwdView::kPasswordPlaceholder);
    }
    // Requires a pop-up to exist, to be in the view tree and to show its forgot link, so a pop-up
    // that was removed counts as closed.
    bool popUpShows() { return page->tradeView && page->tradeView->superview() && app.shows("忘记密码？"); }

    shelltest::ShellScope scope;
    std::shared_ptr<PayingPage> page;
    platform::testing::ScreenDriver app;
};

}  // namespace

TEST(BuyTradePwdViewTest, PlainModeHandsTheSecurePasswordOverUncheckedAndStays) {
    Shown shown;
    ASSERT_TRUE(shown.popUpShows());
    EXPECT_FALSE(shown.page->tradeView->isVerifying());
    EXPECT_FALSE(shown.app.findTextField(BuyTradePwdView::kCodePlaceholder));
    ASSERT_TRUE(shown.passwordField()->isSecureTextEntry());

    // Empty, the password still goes to the page: it is the server that judges it.
    ASSERT_TRUE(shown.app.tap("确定"));
    ASSERT_TRUE(shown.app.type(*shown.passwordField(), "12"));
    ASSERT_TRUE(shown.app.tap("确定"));
    // The empty tap gives "|", then typing 12 gives "12|"; the verify code is empty in plain mode.
    EXPECT_EQ(shown.page->confirmed, (std::vector<std::string>{"|", "12|"}));
    EXPECT_EQ(hud(), "");
    // Confirming also ends editing of the password field while the pop-up stays open.
    EXPECT_FALSE(shown.passwordField()->isEditing());
    EXPECT_TRUE(shown.popUpShows());
}

TEST(BuyTradePwdViewTest, VerificationModeChecksTheCodeThenThePasswordLength) {
    const struct {
        const char* code;
        std::string password;
        const char* shown;  // "" when the page is called
    } cases[] = {
        {"", "123456", "error:请输入验证码"},
        {"12", "", "error:请输入验证码"},
        {"123", "12345", "error:请输入正确交易密码"},
        {"123", std::string(19, '7'), "error:请输入正确交易密码"},
        {"123", "123456", ""},
        {"123456", std::string(18, '7'), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " / " + c.password);
        Shown shown;
        shown.page->tradeView->showVerfiyView();
        ASSERT_TRUE(shown.page->tradeView->isVerifying());
        const auto code = shown.app.findTextField(BuyTradePwdView::kCodePlaceholder);
        ASSERT_TRUE(code);
        const auto password = shown.passwordField();
        ASSERT_TRUE(password->isSecureTextEntry());
        code->setText(c.code);
        password->setText(c.password);
        ASSERT_TRUE(shown.app.tap("确定"));
        EXPECT_EQ(hud(), c.shown);
        const std::vector<std::string> expected =
            *c.shown ? std::vector<std::string>{} : std::vector<std::string>{c.password + "|" + c.code};
        EXPECT_EQ(shown.page->confirmed, expected);
        EXPECT_TRUE(shown.popUpShows());
    }
}

TEST(BuyTradePwdViewTest, ATapBesideThePanelOrCancelClosesItWithoutThePageAPanelTapOnlyEndsEditing) {
    {
        Shown shown;
        ASSERT_TRUE(shown.app.type(*shown.passwordField(), "123456"));
        // A point outside the panel, on the dimmed background.
        shown.app.tapAt({10, 640});  // the dimmed background
        EXPECT_FALSE(shown.popUpShows());
        EXPECT_TRUE(shown.page->confirmed.empty());
    }
    {
        Shown shown;
        ASSERT_TRUE(shown.app.type(*shown.passwordField(), "123456"));
        // Tapping the title ends editing but keeps the text and the pop-up.
        ASSERT_TRUE(shown.app.tap("交易密码"));  // the panel's title
        EXPECT_TRUE(shown.popUpShows());
        EXPECT_FALSE(shown.passwordField()->isEditing());
        EXPECT_EQ(shown.passwordField()->text(), "123456");
        ASSERT_TRUE(shown.app.tap("取消"));
        EXPECT_FALSE(shown.popUpShows());
        EXPECT_TRUE(shown.page->confirmed.empty());
        EXPECT_EQ(shown.page->forgotten, 0);
    }
}

TEST(BuyTradePwdViewTest, ForgotTellsThePageAndEveryPayTapMakesAFreshPlainPopUp) {
    Shown shown;
    ASSERT_TRUE(shown.app.tap("忘记密码？"));
    EXPECT_EQ(shown.page->forgotten, 1);
    EXPECT_TRUE(shown.page->confirmed.empty());

    const auto first = shown.page->tradeView;
    first->showVerfiyView();
    shown.app.findTextField(BuyTradePwdView::kCodePlaceholder)->setText("1234");
    ASSERT_TRUE(shown.app.tap("取消"));
    ASSERT_TRUE(shown.app.tap("立即支付"));
    // The pay tap made a new pop-up instead of reusing the cancelled one, which was in
    // verification mode with a code typed.
    ASSERT_NE(shown.page->tradeView, first);
    EXPECT_FALSE(shown.page->tradeView->isVerifying());
    EXPECT_EQ(shown.page->tradeView->verifyCode(), "");
    EXPECT_EQ(shown.passwordField()->text(), "");
}

TEST(BuyTradePwdViewTest, TheCodeIsAskedForOncePerTapAndAnyAnswerStartsTheWaitWithoutAMessage) {
    Shown shown;
    auto& http = shown.scope.platform.http();
    http.respond(kTradeVerifyCodePath,
                 shelltest::envelope(sessiontest::refusal("验证码发送过于频繁")).after(2s));
    shown.page->tradeView->showVerfiyView();
    ASSERT_TRUE(shown.app.tap("获取验证码"));
    ASSERT_TRUE(shown.app.tap("获取验证码"));  // still on its way: not sent again
    ASSERT_EQ(http.requestsTo(kTradeVerifyCodePath).size(), 1u);
    const auto sent = http.requestsTo(kTradeVerifyCodePath).at(0);
    EXPECT_TRUE(sent.field("sign"));
    // The request carries a sign but no mobile number.
    EXPECT_FALSE(sent.field("mobilePhone"));
    shown.app.advance(2s);
    // Even a refusal starts the 60s wait, and its text is not shown.
    EXPECT_EQ(hud(), "");
    EXPECT_TRUE(shown.page->tradeView->isCountingDown());
    EXPECT_FALSE(shown.app.shows("获取验证码"));
    shown.app.advance(1s);
    // One second into the wait the button reads 59; after 59s more it is back to 获取验证码.
    EXPECT_TRUE(shown.app.shows("59"));
    shown.app.advance(59s);
    EXPECT_TRUE(shown.app.shows("获取验证码"));

    // A request that got no answer starts no wait.
    http.respond(kTradeVerifyCodePath,
                 platform::FakeHttpClient::Answer::failure(platform::HttpError::Connection));
    ASSERT_TRUE(shown.app.tap("获取验证码"));
    shown.app.runUntilIdle();
    EXPECT_FALSE(shown.page->tradeView->isCountingDown());
    EXPECT_EQ(hud(), "error:系统忙，请稍后再试");
}

TEST(BuyTradePwdViewTest, TheCountdownEndsWithThePopUp) {
    Shown shown;
    shown.scope.platform.http().respond(kTradeVerifyCodePath,
                                        shelltest::envelope(sessiontest::accepted("ok")));
    shown.page->tradeView->showVerfiyView();
    ASSERT_TRUE(shown.app.tap("获取验证码"));
    shown.app.runUntilIdle();
    // A weak pointer lets the test see the first pop-up freed without keeping it alive.
    std::weak_ptr<BuyTradePwdView> first = shown.page->tradeView;
    ASSERT_TRUE(first.lock()->isCountingDown());
    ASSERT_TRUE(shown.app.tap("取消"));
    ASSERT_TRUE(shown.app.tap("立即支付"));
    // After Cancel and a new pay tap nothing else holds the first pop-up, so it is gone.
    EXPECT_TRUE(first.expired());
    // 61s passes the end of the first pop-up's 60s wait.
    shown.app.advance(61s);  // no timer of the first pop-up fires into freed memory
    EXPECT_FALSE(shown.page->tradeView->isCountingDown());
}
