// The fund order detail, the redemption and its result, on the fake HTTP client.
#include "Classes/fund/RansomController.h"

#include <gtest/gtest.h>

#include "Classes/common/Tools.h"
#include "Classes/fund/RansomRecordController.h"
#include "Classes/fund/RansomSuccessController.h"
#include "Classes/ui/OutcomeCheckView.h"
#include "FundAccountTestSupport.h"
#include "Platform/Foundation/Log.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/TextField.h"

using platform::FakeHttpClient;
using platform::Value;

namespace {

// A holding opened from the fund account (kIsFromMy): 1,000.00 at 4.50 for 7 days, starting at
// kDec1 given as text, with no redemption date. canRepurchase decides 申请赎回: only "1" shows it; "0"
// and "" hide it, as the header test checks.
FundOrderDetailArguments holding(const std::string& canRepurchase) {
    return {"O1", "七日盈O1",    "1,000.00", "4.50", "7", std::to_string(fundaccounttest::kDec1),
            "",   canRepurchase, kIsFromMy};
}

// The fund account with the detail of an order pushed over it.
struct OrderDetail {
    // The arguments are set before the push, so the detail's first layout already uses them.
    // Running to idle lets the list requests go out and be answered.
    OrderDetail(shelltest::ShellScope& scope, const FundOrderDetailArguments& arguments) : account(scope) {
        screen = std::make_shared<RansomRecordController>();
        screen->setArguments(arguments);
        account.pushed.stack->pushViewController(screen, false);
        app().runUntilIdle();
    }
    platform::testing::ScreenDriver& app() { return account.app(); }

    fundaccounttest::Account account;
    std::shared_ptr<RansomRecordController> screen;
};

// Every list the fund account and the detail ask for answers an empty page, except the income log,
// which answers `log`. Call it before the screens open, because they ask as they appear.
void answerLists(shelltest::ShellScope& scope, const Value& log = fundaccounttest::groupsPage({})) {
    for (const char* path : {fundaccounttest::kHold, fundaccounttest::kRecord, fundaccounttest::kRepurchase})
        scope.platform.http().respond(path, fundtest::answer(fundaccounttest::kEmptyPage));
    scope.platform.http().respond(fundaccounttest::kLog, fundtest::answer(log));
}

// The redemption page of a redeemable order, reached through its detail.
struct Redemption : OrderDetail {
    // Starts from a redeemable holding, so 申请赎回 is there to tap; page stays null if the form never
    // shows, which the tests assert.
    explicit Redemption(shelltest::ShellScope& scope) : OrderDetail(scope, holding("1")) {
        EXPECT_TRUE(app().tap("申请赎回"));
        app().runUntilIdle();
        page = app().visible<RansomController>();
    }
    std::shared_ptr<RansomController> page;

    // Types the trade password and confirms, the server answering `answer`, and lets the
    // page's waiting end; from the confirm on, the fund's redemption list shows `listedAfter`
    // when given (the order found redeemed).
    void confirmAnswered(shelltest::ShellScope& scope, const FakeHttpClient::Answer& answer,
                         const Value* listedAfter) {
        // Both answers are set before the confirm, so a list asked for after a lost answer already
        // shows the order.
        scope.platform.http().respond(fundaccounttest::kRedeem, answer);
        if (listedAfter)
            scope.platform.http().respond(fundaccounttest::kRepurchase, fundtest::answer(*listedAfter));
        app().typeInto("请输入六位纯数字交易密码", "123456");
        ASSERT_TRUE(app().tap("确认赎回"));
        // A fixed 12 s of fake time: whatever the page waits on after the confirm has to end
        // within it.
        app().advance(std::chrono::seconds(12));
    }
};

// Taps the result page's own button, not the navigation bar's back button ("返回" too).
bool tapResultButton(platform::testing::ScreenDriver& app, const std::string& title) {
    // The result page's buttons are 355 wide (the 375 screen less 20). The bar's back button is
    // not, which tells two buttons with the same title apart.
    for (const auto& view : app.findAllWithText(title)) {
        if (view->frame().width() == 375 - 20) return app.tap(*view);
    }
    return false;
}

// Taps the navigation bar's back button, not the result page's own "返回".
bool tapNavigationBack(platform::testing::ScreenDriver& app) {
    // The reverse of tapResultButton: the first "返回" that is not 355 wide is taken as the bar's.
    for (const auto& view : app.findAllWithText("返回")) {
        if (view->frame().width() != 375 - 20) return app.tap(*view);
    }
    return false;
}

}  // namespace

// The header follows the arguments. Opened from the redemption list (kIsFromRansom), it captions
// the amount 赎回金额 and adds a 赎回时间 row for the date given, two days of milliseconds after the
// start.
TEST(RansomControllerTest, TheDetailHeaderFollowsWhereItWasOpenedFrom) {
    const struct {
        FundOrderDetailArguments arguments;
        const char* amountCaption;
        bool redeemButton;
        bool redemptionDate;
    } cases[] = {
        {holding("1"), "投资金额", true, false},
        {holding("0"), "投资金额", false, false},
        {holding(""), "投资金额", false, false},
        {{"O2", "七日盈O2", "1,000.86", "4.50", "7", std::to_string(fundaccounttest::kDec1),
          std::to_string(fundaccounttest::kDec1 + 2 * 86400000), "1", kIsFromRansom},
         "赎回金额",
         false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.orderId + " " + c.arguments.canRepurchase);
        shelltest::ShellScope scope;
        answerLists(scope);
        OrderDetail detail(scope, c.arguments);
        auto& app = detail.app();
        EXPECT_TRUE(app.shows(c.arguments.productName));
        EXPECT_TRUE(app.shows(c.amountCaption));
        EXPECT_TRUE(app.shows(c.arguments.amount));
        EXPECT_TRUE(app.shows("4.50％"));
        EXPECT_TRUE(app.shows("7天"));
        EXPECT_TRUE(app.shows("2026-12-01"));
        EXPECT_EQ(app.shows("申请赎回"), c.redeemButton);
        EXPECT_EQ(app.shows("赎回时间"), c.redemptionDate);
        EXPECT_EQ(app.shows("2026-12-03"), c.redemptionDate);
    }

    // A start date given as the text "(null)" keeps its 申购时间 caption with no date beside it.
    shelltest::ShellScope scope;
    answerLists(scope);
    FundOrderDetailArguments odd = holding("1");
    odd.startDate = "(null)";
    OrderDetail detail(scope, odd);
    EXPECT_TRUE(detail.app().shows("申购时间"));
    EXPECT_FALSE(detail.app().shows("1970-01-01")) << "a date not given stays blank";
}

// The income log request must carry the order id and page 0, plus a sign computed over every other
// field sent.
TEST(RansomControllerTest, TheIncomeLogIsSignedPagedAndShown) {
    shelltest::ShellScope scope;
    answerLists(scope);
    Value entries = Value::array();
    entries.push_back(
        {{"dataTime", fundaccounttest::kDec1}, {"interest", "0.12"}, {"description", "募集期收益"}});
    scope.platform.http().respond(
        fundaccounttest::kLog,
        fundtest::answer(Value{{"success", 1}, {"msg", {{"page", {{"totalPage", 1}}}, {"data", entries}}}}));
    OrderDetail detail(scope, holding("1"));
    const auto sent = scope.platform.http().requestsTo(fundaccounttest::kLog);
    ASSERT_EQ(sent.size(), 1u);
    Value fields = Value::object();
    // The fields are copied into a Value so the sign can be removed and the rest signed again with
    // Tools::signPara; a match shows the sign covers exactly what was sent.
    for (const auto& [key, value] : sent[0].fields) fields[key] = value;
    EXPECT_EQ(fields["orderId"], "O1");
    EXPECT_EQ(fields["pageNum"], "0");
    const std::string sign = fields["sign"].get<std::string>();
    fields.erase("sign");
    EXPECT_EQ(sign, Tools::signPara(fields)) << "every field sent is signed";
    EXPECT_TRUE(detail.app().shows("0.12"));
    EXPECT_TRUE(detail.app().shows("募集期收益"));
}

TEST(RansomControllerTest, EveryAnswerToARedemption) {
    using Answer = FakeHttpClient::Answer;
    // stays: the form remains, with its password. success and failure: the result page, with
    // accepted true or false.
    enum class Ends { stays, success, failure };
    // As the cases show, success 1 gives the accepted result and 0 the failed one. 101 and other
    // codes keep the form and toast msg, with 系统忙，请稍后再试 when msg is missing or the request never
    // went out.
    const struct {
        const char* name;
        const char* password;
        std::optional<Answer> answer;
        Ends ends;
        std::vector<std::string> shown;  // on the page the user ends on
        const char* toast;
    } cases[] = {
        {"no password", "", {}, Ends::stays, {}, "请输入六位纯数字交易密码！"},
        {"accepted",
         "q7",
         fundtest::answer(Value{{"success", 1},
                                {"msg",
                                 {{"createTime", fundaccounttest::kDec1},
                                  {"expectedTime", std::to_string(fundaccounttest::kDec1 + 2 * 86400000)}}}}),
         Ends::success,
         {"赎回请求提交成功", "2026-12-01", "2026-12-03(前)", "确定"},
         nullptr},
        {"accepted without dates",
         "123456",
         fundtest::answer(Value{{"success", 1}, {"msg", {{"createTime", 0}}}}),
         Ends::success,
         {"赎回请求提交成功", "提交赎回，当日停止计算收益", "赎回金额到账"},
         nullptr},
        {"wrong trade password",
         "654321",
         fundtest::answer(Value{{"success", 101}, {"msg", "交易密码错误，还可输入4次"}}),
         Ends::stays,
         {},
         "交易密码错误，还可输入4次"},
        {"not redeemable",
         "123456",
         fundtest::answer(Value{{"success", 0}, {"msg", "该订单不可赎回"}}),
         Ends::failure,
         {"赎回请求提交失败", "返回"},
         nullptr},
        {"another refusal",
         "123456",
         fundtest::answer(Value{{"success", 4}, {"msg", "系统维护中"}}),
         Ends::stays,
         {},
         "系统维护中"},
        {"another refusal without a text",
         "123456",
         fundtest::answer(Value{{"success", 4}}),
         Ends::stays,
         {},
         "系统忙，请稍后再试"},
        {"refused before it went out",
         "123456",
         Answer::unsent(platform::HttpError::Connection),
         Ends::stays,
         {},
         "系统忙，请稍后再试"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::ShellScope scope;
        platform::Log::setDebugEnabled(true);  // requests are written out too, their secrets masked
        answerLists(scope);
        // The empty-password case sets no answer: the form must refuse before sending, and the
        // request count below is then zero.
        if (c.answer) scope.platform.http().respond(fundaccounttest::kRedeem, *c.answer);
        Redemption redemption(scope);
        ASSERT_NE(redemption.page, nullptr);
        auto& app = redemption.app();
        // The form offers the holding's whole amount, followed by 元.
        EXPECT_TRUE(app.shows("1,000.00元"));
        const auto field = app.findTextField("请输入六位纯数字交易密码");
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->isSecureTextEntry());
        if (*c.password) app.type(*field, c.password);
        ASSERT_TRUE(app.tap("确认赎回"));
        app.runUntilIdle();

        const auto sent = scope.platform.http().requestsTo(fundaccounttest::kRedeem);
        ASSERT_EQ(sent.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(sent[0].field("orderId"), "O1");
            EXPECT_EQ(sent[0].field("tradePwd"), c.password) << "sent as typed";
            // Unlike the income log, the redemption request carries no sign field.
            EXPECT_FALSE(sent[0].field("sign").has_value());
        }
        // Whatever the outcome, the 请稍后 spinner is gone by the time the page settles.
        EXPECT_TRUE(app.textHUDs().empty()) << "no spinner left";
        if (c.toast) {
            ASSERT_NE(app.hud(), nullptr);
            EXPECT_EQ(app.hud()->status, c.toast);
        }
        switch (c.ends) {
            case Ends::stays:
                EXPECT_EQ(app.visibleViewController(), redemption.page);
                EXPECT_EQ(field->text(), c.password) << "the password stays";
                break;
            case Ends::success:
            case Ends::failure: {
                const auto result = app.visible<RansomSuccessController>();
                ASSERT_NE(result, nullptr);
                EXPECT_EQ(result->accepted, c.ends == Ends::success);
                break;
            }
        }
        for (const auto& text : c.shown) {
            EXPECT_TRUE(app.shows(text)) << text;
            // Whole, and no date over the step it dates.
            EXPECT_EQ(app.readingFaults(text), std::vector<std::string>{}) << text;
        }
        // A zero date never shows, and "(前)" shows only on an accepted result. The case with
        // createTime 0 and no expectedTime shows its step texts in place of dates.
        EXPECT_FALSE(app.shows("1970-01-01"));
        EXPECT_FALSE(app.shows("(前)") && c.ends != Ends::success);
        // With debug logging on, each logged line is searched for the typed password; for example
        // "q7" or "654321" must appear in none.
        for (const auto& line : scope.platform.logLines()) {
            if (*c.password) {
                EXPECT_EQ(line.find(c.password), std::string::npos) << line;
            }
        }
    }
}

// The redemption went out and its answer was lost: an order found among the redemptions went
// through (its result, with the day it was asked for; the arrival day was in the lost answer);
// otherwise the page is being checked. It is never sent again.
TEST(RansomControllerTest, ARedemptionWhoseAnswerWasLostIsLookedForNeverSentAgain) {
    using Answer = FakeHttpClient::Answer;
    // A redemption list in which O1 sits in one day's group, so the order is found redeemed.
    const Value listed = fundaccounttest::groupsPage(
        {{"2026-12-01",
          {Value{{"orderId", "O1"}, {"amountCN", "1,000.00"}, {"repurchaseTime", fundaccounttest::kDec1}}}}});
    // A 500 with a success body is handled like the time-out and the dropped connection. Only
    // whether O1 is then listed decides between the result page and the checking cover.
    const struct {
        const char* name;
        Answer answer;
        bool listedAfter;
    } cases[] = {
        {"HTTP 500, redeemed", Answer::ok(R"({"success":1})", 500), true},
        {"time-out, redeemed", Answer::ok("{}").after(std::chrono::seconds(60)), true},
        {"connection lost, not listed", Answer::failure(platform::HttpError::Connection), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::ShellScope scope;
        answerLists(scope);
        Redemption redemption(scope);
        auto& app = redemption.app();
        redemption.confirmAnswered(scope, c.answer, c.listedAfter ? &listed : nullptr);
        // A fatal failure inside confirmAnswered ends the whole test, not only this case.
        if (HasFatalFailure()) return;

        const auto result = app.visible<RansomSuccessController>();
        EXPECT_EQ(result != nullptr, c.listedAfter);
        if (result) {
            EXPECT_TRUE(result->accepted);
            EXPECT_TRUE(app.shows("2026-12-01"));
            EXPECT_FALSE(app.shows("(前)")) << "the arrival day is not known";
        } else {
            EXPECT_TRUE(app.shows(RansomController::kCheckingTitle));
            // touziBtn is called directly, past whatever covers the form; the request count below
            // shows it sends nothing more.
            redemption.page->touziBtn();
        }
        EXPECT_TRUE(app.textHUDs().empty());
        // No toast either: a lost answer is not reported as an error.
        EXPECT_EQ(app.hud() ? app.hud()->status : "", "");
        EXPECT_EQ(scope.platform.http().requestsTo(fundaccounttest::kRedeem).size(), 1u);
    }
}

// Back from the result of a redemption the server accepted, or from one found after its answer
// was lost, the form has no password and no live confirm: that order is redeemed. One the
// server refused keeps its password for another try; one being checked stays covered.
TEST(RansomControllerTest, AfterAnAcceptedOrCheckedRedemptionTheFormSendsNothingMore) {
    using Answer = FakeHttpClient::Answer;
    const Value accepted{{"success", 1}, {"msg", {{"createTime", fundaccounttest::kDec1}}}};
    const Value listed = fundaccounttest::groupsPage(
        {{"2026-12-01",
          {Value{{"orderId", "O1"}, {"amountCN", "1,000.00"}, {"repurchaseTime", fundaccounttest::kDec1}}}}});
    // closed holds for every case except the refusal. result is false only for the unlisted lost
    // answer, which leaves the form under the checking cover.
    const struct {
        const char* name;
        Answer answer;
        bool listedAfter;
        bool result;  // a result page to come back from
        bool closed;  // the form is closed for this order
    } cases[] = {
        {"accepted", fundtest::answer(accepted), false, true, true},
        {"HTTP 500, redeemed", Answer::ok(R"({"success":1})", 500), true, true, true},
        {"time-out, redeemed", Answer::ok("{}").after(std::chrono::seconds(60)), true, true, true},
        {"connection lost, not listed", Answer::failure(platform::HttpError::Connection), false, false, true},
        {"not redeemable", fundtest::answer(Value{{"success", 0}, {"msg", "该订单不可赎回"}}), false, true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::ShellScope scope;
        answerLists(scope);
        Redemption redemption(scope);
        auto& app = redemption.app();
        redemption.confirmAnswered(scope, c.answer, c.listedAfter ? &listed : nullptr);
        if (HasFatalFailure()) return;
        if (c.result) {
            ASSERT_NE(app.visible<RansomSuccessController>(), nullptr);
            // Back through the bar, not the result's own button, which would go on to the fund
            // account.
            ASSERT_TRUE(tapNavigationBack(app));
            app.runUntilIdle();
        }
        ASSERT_EQ(app.visibleViewController(), redemption.page);
        const auto field = app.findTextField(RansomController::kPasswordPlaceholder);
        ASSERT_NE(field, nullptr);
        // The password is cleared only when the form is closed; a refused order keeps "123456" for
        // another try.
        EXPECT_EQ(field->text(), c.closed ? "" : "123456");
        const auto confirm = std::dynamic_pointer_cast<platform::Button>(app.find("确认赎回"));
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->isEnabled(), !c.closed);
        EXPECT_EQ(app.shows(RansomController::kCheckingTitle), !c.result);

        // The HUD count before the second try; a closed form must add nothing to it.
        const size_t shown = platform::ProgressHUD::history().size();
        app.typeInto("请输入六位纯数字交易密码", "123456");
        app.tap("确认赎回");
        if (c.closed) redemption.page->touziBtn();  // even past the disabled button
        app.advance(std::chrono::seconds(12));
        // A closed form keeps the single first request; the refused order sends a second one.
        EXPECT_EQ(scope.platform.http().requestsTo(fundaccounttest::kRedeem).size(), c.closed ? 1u : 2u);
        if (c.closed) {
            EXPECT_EQ(platform::ProgressHUD::history().size(), shown) << "nothing said, nothing shown";
            // When closed, the user stays where they were: on the form, or under the checking
            // cover.
            EXPECT_TRUE(c.result ? app.visible<RansomController>() != nullptr
                                 : app.shows(RansomController::kCheckingTitle));
        }
    }
}

// The answer takes 2 s. The spinner is up after the first tap and the two extra taps send nothing,
// so after 3 s exactly one request has gone out and the result shows.
TEST(RansomControllerTest, ConfirmIgnoresTapsWhileTheRedemptionIsOnItsWay) {
    shelltest::ShellScope scope;
    answerLists(scope);
    scope.platform.http().respond(
        fundaccounttest::kRedeem,
        fundtest::answer(
            Value{
                {"success", 1},
                {"msg", {{"createTime", fundaccounttest::kDec1}, {"expectedTime", fundaccounttest::kDec1}}}})
            .after(std::chrono::seconds(2)));
    Redemption redemption(scope);
    auto& app = redemption.app();
    app.typeInto("请输入六位纯数字交易密码", "123456");
    ASSERT_TRUE(app.tap("确认赎回"));
    EXPECT_FALSE(app.textHUDs().empty()) << "请稍后";
    app.tap("确认赎回");
    app.tap("确认赎回");
    app.advance(std::chrono::seconds(3));
    EXPECT_EQ(scope.platform.http().requestsTo(fundaccounttest::kRedeem).size(), 1u);
    EXPECT_NE(app.visible<RansomSuccessController>(), nullptr);
}

TEST(RansomControllerTest, TheResultButtonsReturnToTheFundAccountPastDetailAndRedemption) {
    // success 1 shows 确定 and 0 shows 返回; both must lead back to the fund account.
    for (const int success : {1, 0}) {
        SCOPED_TRACE(success);
        shelltest::ShellScope scope;
        answerLists(scope);
        scope.platform.http().respond(
            fundaccounttest::kRedeem,
            fundtest::answer(Value{{"success", success}, {"msg", {{"createTime", fundaccounttest::kDec1}}}}));
        Redemption redemption(scope);
        auto& app = redemption.app();
        app.typeInto("请输入六位纯数字交易密码", "123456");
        app.tap("确认赎回");
        app.runUntilIdle();
        // The hold-list request count before the tap; going back must not ask again.
        const size_t asked = scope.platform.http().requestsTo(fundaccounttest::kHold).size();
        ASSERT_TRUE(tapResultButton(app, success == 1 ? "确定" : "返回"));
        app.runUntilIdle();
        EXPECT_EQ(app.visibleViewController(), redemption.account.screen);
        // The detail and the redemption form are both popped, not only the result.
        EXPECT_EQ(app.navigationStack().size(), 2u) << "the opener and the fund account";
        EXPECT_EQ(scope.platform.http().requestsTo(fundaccounttest::kHold).size(), asked)
            << "the lists reload only when pulled";
    }

    // Without the fund account on the stack the button does nothing (while logged in).
    shelltest::ShellScope scope;
    // The stored token stands for the logged-in user. The result page is pushed over a bare
    // opener, with no fund account below it.
    scope.platform.defaults().setObject(Value("login-token"), SessionKey::loginToken);
    auto result = std::make_shared<RansomSuccessController>();
    fundtest::Pushed pushed(scope, result);
    ASSERT_TRUE(tapResultButton(pushed.app, "返回"));
    pushed.app.runUntilIdle();
    EXPECT_EQ(pushed.app.visibleViewController(), result);
}
