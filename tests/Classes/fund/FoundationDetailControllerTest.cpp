// A fund plan period's detail page, driven through the screen on the fake HTTP client: what it
// shows, and the purchase checks in their order.
#include "Classes/fund/FoundationDetailController.h"

#include <gtest/gtest.h>

#include "Classes/fund/FoundationBuyViewController.h"
#include "Classes/fund/FoundationintrodouceController.h"
#include "Classes/funding/RZViewController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/session/SessionKeys.h"
#include "FundTestSupport.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/TableView.h"

using platform::Value;
using sessiontest::hud;

namespace {

// Requests are picked out by this path, so tests can read the fields the page sent for the period
// and count how often it was asked.
constexpr const char* kFundDetailPath = FoundationDetailController::kPath;

// Every answer the page and the purchase page need is registered before the screen is pushed, so
// whatever they ask as they open already has an answer.
struct FundDetail {
    // A user logged in (verified or not), or nobody; the period's record as given.
    explicit FundDetail(shelltest::ShellScope& scope, std::optional<bool> certified = true,
                        const Value& record = fundtest::record())
        : http(scope.platform.http()) {
        // With no value nobody is logged in: there is no token and no account answer. true or
        // false only chooses whether the account data says the user is verified.
        if (certified) {
            scope.platform.defaults().setObject(Value("login-token"), SessionKey::loginToken);
            http.respond(fundtest::kAccountPath, fundtest::answer(fundtest::account(*certified)));
        }
        // A one-off answer queued before the fixture is built still reaches the first request, as
        // the failed-detail test shows; this standing answer covers the rest.
        http.respond(kFundDetailPath, fundtest::answer(Value{{"success", 1}, {"msg", record}}));
        // What the purchase page asks when it opens.
        http.respond(FoundationBuyViewController::kOrderInfoPath,
                     fundtest::answer(Value{{"success", 1}, {"msg", {{"cashBalance", 0}}}}));
        // An empty card list, so a purchase page opened by a test finds no bound card.
        http.respond("bank/getBankMessage.htm",
                     fundtest::answer(Value{{"success", 1}, {"msg", Value::array()}}));
        // Both ids are set before the push; the first test checks them as request fields.
        screen = std::make_shared<FoundationDetailController>();
        screen->productId = "101";
        screen->periodNo = "002";
        pushed.emplace(scope, screen);
        // Half a second of fake time lets the detail and account answers arrive before any test
        // reads the screen.
        app().advance(std::chrono::milliseconds(500));
    }

    platform::testing::ScreenDriver& app() { return pushed->app; }
    // This is null when no Button carries the invest title, as after a failed detail.
    std::shared_ptr<platform::Button> investButton() {
        return std::dynamic_pointer_cast<platform::Button>(
            app().find(FoundationDetailController::kInvestTitle));
    }
    // Types the amount and taps 立即投资.
    void invest(const std::string& amount) {
        // The amount field is found by its placeholder; once typed into, it is found by its text,
        // as in the verification test.
        ASSERT_TRUE(app().typeInto("￥1,000起投", amount));
        // runUntilIdle lets the checks run and any page they open be pushed before the test reads
        // the top of the stack.
        ASSERT_TRUE(app().tap(*investButton()));
        app().runUntilIdle();
    }
    template <class Screen>
    std::shared_ptr<Screen> top() {
        // This is null unless the top controller is of type Screen, so the chained test below
        // picks out at most one page.
        return std::dynamic_pointer_cast<Screen>(pushed->stack->topViewController());
    }

    platform::FakeHttpClient& http;
    std::shared_ptr<FoundationDetailController> screen;
    std::optional<fundtest::Pushed> pushed;
};

}  // namespace

TEST(FoundationDetailControllerTest, ThePeriodIsAskedWithoutTokenAndShownWithItsRing) {
    shelltest::ShellScope scope;
    FundDetail detail(scope);
    const auto sent = scope.platform.http().requestsTo(kFundDetailPath).at(0);
    EXPECT_EQ(sent.field("productId"), "101");
    EXPECT_EQ(sent.field("periodNo"), "002");
    EXPECT_EQ(sent.field("version"), "1.0");
    // The page asks for the detail with no token even though the fixture stored one.
    EXPECT_FALSE(sent.field("token").has_value());
    EXPECT_FALSE(sent.field("sign").has_value());
    for (const char* text : {"4.50％", "7天", "￥200,000", "1,000元", "13%", "产品详情", "投资金额",
                             "剩余可投  174,000元", "递增金额  100", "鲸鲸七日盈第002期", "( JJ7D002 )"})
        EXPECT_TRUE(detail.app().shows(text)) << text;
    ASSERT_TRUE(detail.investButton());
    EXPECT_TRUE(detail.investButton()->isEnabled());
}

TEST(FoundationDetailControllerTest, OnlyARemainingOfExactlyZeroDisablesTheButton) {
    // 0 and "0.00" disable the button and "0.5" keeps it enabled, so a small non-zero remainder
    // can still be bought; the expected value is worked out per case.
    for (const Value& remaining : {Value(0), Value("0.00"), Value("0.5")}) {
        SCOPED_TRACE(remaining.dump());
        shelltest::ShellScope scope;
        FundDetail detail(scope, true, fundtest::record(remaining));
        ASSERT_TRUE(detail.investButton());
        EXPECT_EQ(detail.investButton()->isEnabled(), remaining != Value("0.00") && remaining != Value(0));
    }
}

// The cases are in check order. Nobody logged in goes to login even with "abc", and an unverified
// user goes to verification before the amount is read. Then 900 is under the 1000 minimum, 1050
// and 1000.5 are not multiples of 100, 174100 is over the 174000 remaining, and both 174000 and
// 1100 open the purchase.
TEST(FoundationDetailControllerTest, TheChecksGoLoginThenRealNameThenAmount) {
    const struct {
        std::optional<bool> certified;
        const char* amount;
        const char* toast;
        const char* opens;  // "login", "realName", "purchase" or "" (stays)
    } cases[] = {
        {std::nullopt, "abc", "", "login"},
        {false, "abc", "", "realName"},
        {true, "abc", "error:金额应不小于起投金额!", ""},
        {true, "900", "error:金额应不小于起投金额!", ""},
        {true, "1050", "error:金额应为递增金额的倍数!", ""},
        {true, "174100", "error:金额不能超过剩余可投金额!", ""},
        {true, "1000.5", "error:金额应为递增金额的倍数!", ""},
        {true, "174000", "", "purchase"},
        {true, "1100", "", "purchase"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " " + c.opens);
        shelltest::ShellScope scope;
        FundDetail detail(scope, c.certified);
        detail.invest(c.amount);
        EXPECT_EQ(hud(), c.toast);
        const std::string opens = detail.top<LoginProViewController>()        ? "login"
                                  : detail.top<RZViewController>()            ? "realName"
                                  : detail.top<FoundationBuyViewController>() ? "purchase"
                                                                              : "";
        EXPECT_EQ(opens, c.opens);
        // The purchase page gets the amount exactly as typed and the period's record.
        if (const auto purchase = detail.top<FoundationBuyViewController>()) {
            EXPECT_EQ(purchase->amount, c.amount);
            EXPECT_EQ(platform::ValueRef(purchase->foundationDic)["periodNo"].text(), "002");
        }
    }
}

TEST(FoundationDetailControllerTest, AVerificationRunsTheAmountChecksAndCountsFromThenOn) {
    shelltest::ShellScope scope;
    FundDetail detail(scope, false);
    detail.invest("1050");
    const auto verification = detail.top<RZViewController>();
    ASSERT_TRUE(verification);
    // The verification page closes, then says it succeeded.
    detail.pushed->stack->popViewController(false);
    // After success the amount checks run at once: 1050 is still refused, so verification does not
    // skip them.
    verification->block(true);
    detail.app().runUntilIdle();
    EXPECT_EQ(hud(), "error:金额应为递增金额的倍数!");
    EXPECT_FALSE(detail.top<FoundationBuyViewController>());

    // The account data still says no; the user is verified all the same.
    const auto field = detail.app().findTextField("1050");
    ASSERT_TRUE(field);
    // The account answer still says unverified, yet 1100 now opens the purchase, so the page
    // remembers a success it was told of.
    field->setText("1100");
    ASSERT_TRUE(detail.app().tap(*detail.investButton()));
    detail.app().runUntilIdle();
    EXPECT_TRUE(detail.top<FoundationBuyViewController>());
}

// The verification closes as its answer comes and hands the page its "done": the amount's check
// that follows is the page's, said on it once the verification has gone.
TEST(FoundationDetailControllerTest, AfterAnAcceptedVerificationTheAmountsRefusalIsSaidOnThePage) {
    shelltest::ShellScope scope;
    // The verification endpoint accepts, so tapping its confirm closes it and reports back to the
    // page.
    scope.platform.http().respond("pay/idCardVerfiy.htm",
                                  fundtest::answer(Value{{"success", 1}, {"msg", "ok"}}));
    FundDetail detail(scope, false);
    detail.invest("900");
    ASSERT_TRUE(detail.top<RZViewController>());
    detail.app().findTextField("请输入真实姓名")->setText("王小明");
    detail.app().findTextField("请输入身份证号码")->setText("11010519491231002X");
    ASSERT_TRUE(detail.app().tap(RZViewController::kOkTitle));
    detail.app().advance(std::chrono::seconds(1));
    // The minimum-amount toast is checked only once the detail page is visible again, where it
    // must appear.
    ASSERT_EQ(detail.app().visibleViewController(), detail.screen);
    EXPECT_EQ(hud(), "error:金额应不小于起投金额!");
    EXPECT_FALSE(detail.top<FoundationBuyViewController>());
}

TEST(FoundationDetailControllerTest, WithoutTheAccountDataTheButtonAsksAgainInsteadOfGuessing) {
    shelltest::ShellScope scope;
    // The first account request times out; after that the standing answer from the fixture
    // applies.
    scope.platform.http().respondOnce(
        fundtest::kAccountPath, platform::FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
    FundDetail detail(scope, true);
    EXPECT_EQ(scope.platform.http().requestsTo(fundtest::kAccountPath).size(), 1u);
    detail.invest("1100");
    // With no account data the tap asks again and shows the busy toast; it does not treat the user
    // as unverified and open verification.
    EXPECT_EQ(hud(), "error:系统忙，请稍后再试");
    EXPECT_FALSE(detail.top<RZViewController>());
    EXPECT_EQ(scope.platform.http().requestsTo(fundtest::kAccountPath).size(), 2u);
    ASSERT_TRUE(detail.app().tap(*detail.investButton()));
    detail.app().runUntilIdle();
    EXPECT_TRUE(detail.top<FoundationBuyViewController>());
}

TEST(FoundationDetailControllerTest, AFailedDetailLeavesNoButtonAndSaysSo) {
    shelltest::ShellScope scope;
    scope.platform.http().respondOnce(kFundDetailPath,
                                      fundtest::answer(Value{{"success", 0}, {"msg", "该产品不存在"}}));
    FundDetail detail(scope);
    EXPECT_FALSE(detail.investButton());
    EXPECT_EQ(hud(), "error:该产品不存在");
}

TEST(FoundationDetailControllerTest, ProductDetailsOpensTheIntroductionForThisPeriod) {
    shelltest::ShellScope scope;
    FundDetail detail(scope);
    ASSERT_TRUE(detail.app().tap("产品详情"));
    detail.app().runUntilIdle();
    EXPECT_TRUE(detail.top<FoundationintrodouceController>());
    // The introduction page reads the period from defaults, so the tap stores both ids there
    // before pushing it.
    EXPECT_EQ(scope.platform.defaults().stringForKey(SessionKey::productId), "101");
    EXPECT_EQ(scope.platform.defaults().stringForKey(SessionKey::periodNo), "002");
}
