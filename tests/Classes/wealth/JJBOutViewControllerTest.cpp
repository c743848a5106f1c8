// The transfer-out page on the fake HTTP client: the typing filter, 全部转出, the checks of
// 确认转出 and the one redemption per tap.
#include "Classes/wealth/JJBOutViewController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <utility>

#include "Classes/account/TradRecordController.h"
#include "Classes/ui/OutcomeCheckView.h"
#include "Classes/wealth/JJBResultViewController.h"
#include "Platform/Foundation/Log.h"
#include "WealthTestSupport.h"

using namespace std::chrono_literals;
using platform::Value;
using wealthtest::hud;

namespace {

// Placeholder text that `findTextField` uses to locate the amount field.
constexpr const char* kAmount = "请输入转出金额";
constexpr const char* kTradePwdPlaceholder = "请输入交易密码";

// Builds a good answer for the available-amount load. `amountCanOut` is the figure the page judges
// against and fills in for 全部转出, and `shown` is only display text. The total is always 5,000.00,
// so `available(1000, "1,000.00")` displays "可转出金额：1,000.00元（总额5,000.00元）".
Value available(const Value& amountCanOut, const std::string& shown) {
    return wealthtest::good(
        Value{{"amountCanOut", amountCanOut}, {"amountCanOutCN", shown}, {"amountTotalCN", "5,000.00"}});
}

// Members initialise in declaration order, so `http` is set through `answering()` before `pushed`
// pushes the page. That way the login and the available-amount answer are already in place when
// the page sends its first load.
struct OutPage {
    OutPage(shelltest::ShellScope& scope, const Value& availableAnswer)
        : OutPage(scope, wealthtest::answer(availableAnswer)) {}
    // Takes a raw Answer so a table row can give a delayed answer, an HTTP error or a refusal
    // instead of a ready value.
    OutPage(shelltest::ShellScope& scope, platform::FakeHttpClient::Answer availableAnswer)
        : http(answering(scope, std::move(availableAnswer))),
          pushed(scope, std::make_shared<JJBOutViewController>()) {}

    // Has side effects before returning the client: it logs the scope in and installs the
    // available-amount answer for every later load as well.
    static platform::FakeHttpClient& answering(shelltest::ShellScope& scope,
                                               platform::FakeHttpClient::Answer availableAnswer) {
        wealthtest::logIn(scope);
        scope.platform.http().respond(JJBOutViewController::kAvailablePath, std::move(availableAnswer));
        return scope.platform.http();
    }
    // Counts every available-amount request: the page's own load plus any the confirm tap sends
    // again.
    size_t availableLoads() const { return http.requestsTo(JJBOutViewController::kAvailablePath).size(); }

    platform::TextField& amount() { return *pushed.app.findTextField(kAmount); }
    // Sets both fields whole rather than key by key, unlike the typing test, which goes through
    // `insertText`.
    void fill(const std::string& amountText, const std::string& password) {
        amount().setText(amountText);
        pushed.app.findTextField(kTradePwdPlaceholder)->setText(password);
    }
    // `runUntilIdle` does not wait out an answer given with `after()`, so a second `confirm()` can
    // land while the first redemption is still on its way.
    void confirm() {
        EXPECT_TRUE(pushed.app.tap("确认转出"));
        pushed.app.runUntilIdle();
    }
    std::vector<platform::HttpRequest> redemptions() const {
        return http.requestsTo(JJBOutViewController::kRedeemPath);
    }

    platform::FakeHttpClient& http;
    wealthtest::Pushed pushed;
};

}  // namespace

// Each row is a sequence of changes and the text and last toast they leave. A paste such as "12a"
// is judged as one change, so it is refused whole and the field stays empty.
TEST(JJBOutViewControllerTest, TypingIsFilteredWithTheFourMessages) {
    const struct {
        std::vector<std::string> keys;  // each typed or pasted as one change; "<" deletes
        const char* text;
        const char* lastToast;
    } cases[] = {
        {{"."}, "", "error:第一个数字不能为小数点"},
        {{"1", ".", "."}, "1.", "error:您已经输入过小数点了"},
        {{"1", ".", "2", "3", "4"}, "1.23", "error:您最多输入两位小数"},
        {{"1", ".", "<", ".", "5"}, "1.5", ""},
        {{"12a"}, "", "error:您输入的格式不正确"},
        {{"a12"}, "", "error:您输入的格式不正确"},
        {{"12.50"}, "12.50", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        shelltest::ShellScope scope;
        OutPage page(scope, available(1000, "1,000.00"));
        auto& app = page.pushed.app;
        // Dismissing after the tap leaves `hud()` to report only what the typing itself showed.
        ASSERT_TRUE(app.tap(page.amount()));
        platform::ProgressHUD::dismiss();
        for (const auto& key : c.keys) {
            if (key == "<") {
                page.amount().deleteBackward();
            } else {
                page.amount().insertText(key);
            }
        }
        app.runUntilIdle();
        EXPECT_EQ(page.amount().text(), c.text);
        // An empty expectation means no toast was shown at all.
        EXPECT_EQ(hud(), c.lastToast);
    }
}

// The available amount is 1000. The amount may equal it but not exceed it by 0.01, and an empty
// amount fails. The password is accepted at 6 and 18 characters and refused at 5 and 19. Every
// refusal shows the same message.
TEST(JJBOutViewControllerTest, ConfirmChecksAmountAndPasswordAndSendsOnce) {
    const struct {
        const char* amount;
        const char* password;
        bool sent;
    } cases[] = {
        {"1000", "123456", true}, {"1000.01", "123456", false},        {"", "123456", false},
        {"100", "12345", false},  {"100", "123456789012345678", true}, {"100", "1234567890123456789", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " / " + c.password);
        shelltest::ShellScope scope;
        // The one-second delay keeps the first redemption unanswered while the second tap at the
        // `page.confirm()` below comes in.
        scope.platform.http().respond(
            JJBOutViewController::kRedeemPath,
            wealthtest::answer(wealthtest::good(Value{{"recordId", "JO1"}})).after(1s));
        OutPage page(scope, available(1000, "1,000.00"));
        EXPECT_TRUE(page.pushed.app.shows("可转出金额：1,000.00元（总额5,000.00元）"));
        page.fill(c.amount, c.password);
        page.confirm();
        if (!c.sent) {
            EXPECT_TRUE(page.redemptions().empty());
            EXPECT_EQ(hud(), "error:输入有误，请重新输入");
            continue;
        }
        page.confirm();  // a second tap while the first is on its way
        page.pushed.app.advance(2s);
        const auto sent = page.redemptions();
        // Only one redemption may leave the page, however many taps came while it was pending.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].field("amountOut"), c.amount);
        EXPECT_EQ(sent[0].field("tradePassword"), c.password);
        const auto result = page.pushed.app.visible<JJBResultViewController>();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->orderId, "JO1");
        EXPECT_TRUE(result->iszhuanchu);
        EXPECT_FALSE(result->iszhuanru);
    }
}

// The available figure is 0.5, below one yuan, and it still counts as available. 全部转出 fills in the
// number form "0.5", not the shown "0.50", and a second tap clears the field even after it was
// edited.
TEST(JJBOutViewControllerTest, AnAvailableAmountBelowOneYuanCountsAndAllOutTogglesIt) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(JJBOutViewController::kRedeemPath,
                                  wealthtest::answer(wealthtest::refusal(Value{{"info", "交易密码错误"}})));
    OutPage page(scope, available(0.5, "0.50"));
    auto& app = page.pushed.app;
    ASSERT_TRUE(app.tap("全部转出"));
    EXPECT_EQ(page.amount().text(), "0.5");
    page.amount().setText("0.3");  // edited in between: the next tap still clears it
    ASSERT_TRUE(app.tap("全部转出"));
    EXPECT_EQ(page.amount().text(), "");
    EXPECT_TRUE(app.findTextField(kTradePwdPlaceholder)->isSecureTextEntry());

    // A refused redemption shows the server's `info` as the error toast. Nothing is cleared, so
    // the user can correct the password and tap again.
    page.fill("0.50", "654321");
    page.confirm();
    ASSERT_EQ(page.redemptions().size(), 1u);
    EXPECT_EQ(hud(), "error:交易密码错误");
    EXPECT_EQ(page.amount().text(), "0.50") << "both fields keep their text";
}

namespace jjbouttest {

// How the page's load of the available amount went, and what the user then confirms with a valid
// trade password; what that tap says, and how many loads it sends.
struct AvailableLoad {
    // Used as the parameterised test's name suffix and by `PrintTo`, so it must stay a valid gtest
    // name: letters, digits and underscores only.
    const char* name;
    platform::FakeHttpClient::Answer answer;
    const char* amount;
    const char* toast;
    // Loads the confirm tap sends on top of the page's own first load: 1 after a failure or a
    // refusal, 0 while one is pending or after it succeeded.
    size_t loadsSentByTheTap;
};

// Lets gtest print a row by its name instead of dumping the struct's bytes in failure messages.
void PrintTo(const AvailableLoad& row, std::ostream* out) {
    *out << row.name;
}

const AvailableLoad kAvailableLoads[] = {
    // Still on its way: nothing is judged, and it is not asked for a second time.
    {"OnItsWay", wealthtest::answer(available(1000, "1,000.00")).after(60s), "100", wealthtest::kBusy, 0},
    // Failed: nothing is judged, and it is asked for again.
    {"Http500", platform::FakeHttpClient::Answer::ok("", 500), "100", wealthtest::kBusy, 1},
    {"Refused", wealthtest::answer(wealthtest::refusal("维护中")), "100", wealthtest::kBusy, 1},
    // Answered: an amount over it is the user's to correct.
    {"AnsweredAndExceeded", wealthtest::answer(available(1000, "1,000.00")), "1000.01",
     "error:输入有误，请重新输入", 0},
};

class JJBOutWithoutTheAvailableAmountTest : public ::testing::TestWithParam<AvailableLoad> {};

// With a valid password, a redemption goes out only when the available amount has arrived and the
// amount stays within it. Otherwise no redemption request is sent at all.
TEST_P(JJBOutWithoutTheAvailableAmountTest, AValidAmountIsNeverJudgedAgainstAnAvailableAmountThatDidNotCome) {
    const AvailableLoad& row = GetParam();
    shelltest::ShellScope scope;
    OutPage page(scope, row.answer);
    ASSERT_EQ(page.availableLoads(), 1u);
    // Clears whatever the load itself showed, so `hud()` afterwards is the tap's own toast.
    platform::ProgressHUD::dismiss();  // what the load said has had its time
    page.fill(row.amount, "123456");
    page.confirm();
    EXPECT_EQ(hud(), row.toast);
    EXPECT_TRUE(page.redemptions().empty());
    EXPECT_EQ(page.availableLoads(), 1u + row.loadsSentByTheTap);
}

INSTANTIATE_TEST_SUITE_P(Loads, JJBOutWithoutTheAvailableAmountTest, ::testing::ValuesIn(kAvailableLoads),
                         [](const ::testing::TestParamInfo<AvailableLoad>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace jjbouttest

// With debug logging on, the redemption must still appear in the log. No line may carry the trade
// password, the login token or the request's sign.
TEST(JJBOutViewControllerTest, TheRedemptionsTradePasswordNeverReachesTheLog) {
    shelltest::ShellScope scope;
    wealthtest::logIn(scope);
    platform::Log::setDebugEnabled(true);  // requests and answers logged, as far as they may be
    scope.platform.http().respond(JJBOutViewController::kRedeemPath,
                                  wealthtest::answer(wealthtest::refusal(Value{{"info", "交易密码错误"}})));
    OutPage page(scope, available(1000, "1,000.00"));
    page.fill("100", "135790");
    page.confirm();
    ASSERT_EQ(page.redemptions().size(), 1u);
    EXPECT_EQ(page.redemptions()[0].field("tradePassword"), "135790") << "the server needs it";
    bool logged = false;
    for (const auto& line : scope.platform.logLines()) {
        // Records whether any line mentions the redemption path at all, so the masking checks
        // below cannot pass on an empty log.
        logged = logged || line.find(JJBOutViewController::kRedeemPath) != std::string::npos;
        EXPECT_EQ(line.find("135790"), std::string::npos) << line;
        EXPECT_EQ(line.find("login-token"), std::string::npos) << line;
        EXPECT_EQ(line.find(page.redemptions()[0].field("sign").value_or("-")), std::string::npos) << line;
    }
    EXPECT_TRUE(logged) << "the redemption was logged, masked";
}

// The redemption went out and its answer was lost: the available amount, then the records, show
// whether it went through (its result opens) or nothing shows yet (the page is being checked).
// Either way it is never sent again from this page.
TEST(JJBOutViewControllerTest, ARedemptionWhoseAnswerWasLostIsLookedForNeverSentAgain) {
    using platform::FakeHttpClient;
    // Three transfer-out rows (`type` 1). Two of them are for 500.00: JO7 is listed before JO3,
    // and the cases that expect a result expect JO7.
    const Value records = wealthtest::good(Value{
        {"page", {{"totalPage", 1}}},
        {"data",
         Value::array({Value{
             {"date", "2026-12-13"},
             {"list", Value::array({Value{{"type", 1}, {"amountCN", "1,000.00"}, {"recordId", "JO8"}},
                                    Value{{"type", 1}, {"amountCN", "500.00"}, {"recordId", "JO7"}},
                                    Value{{"type", 1}, {"amountCN", "500.00"}, {"recordId", "JO3"}}})}}})}});
    const struct {
        const char* name;
        FakeHttpClient::Answer answer;
        // Available amount answered after the lost redemption. 500 means 500 left the account, and
        // 1000 means nothing shows as gone.
        int availableAfter;
        const char* resultId;  // the result page opens on it; else the page is being checked
    } cases[] = {
        {"HTTP 500, the money went", FakeHttpClient::Answer::ok(R"({"success":1})", 500), 500, "JO7"},
        {"time-out, the money went", FakeHttpClient::Answer::ok("{}").after(60s), 500, "JO7"},
        {"connection lost, nothing shows", FakeHttpClient::Answer::failure(platform::HttpError::Connection),
         1000, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::ShellScope scope;
        // Only the first redemption gets this answer. The size check at the end proves no second
        // one was sent.
        scope.platform.http().respondOnce(JJBOutViewController::kRedeemPath, c.answer);
        scope.platform.http().respond("jjb/queryRecord.htm", wealthtest::answer(records));
        scope.platform.http().respond("jjb/outRecord.htm",
                                      wealthtest::answer(wealthtest::good(Value{{"status", 0}})));
        OutPage page(scope, available(1000, "1,000.00"));
        auto& app = page.pushed.app;
        page.fill("500", "123456");
        // Swaps the available-amount answer after the page's first load, so only the check made
        // after the lost answer sees the new figure.
        page.http.respond(JJBOutViewController::kAvailablePath,
                          wealthtest::answer(available(c.availableAfter, "")));
        page.confirm();
        // Twelve seconds are enough for the page to decide in every case, even when the
        // redemption's answer would come only after 60 seconds.
        app.advance(12s);

        const auto result = app.visible<JJBResultViewController>();
        // An empty `resultId` means the case expects the checking state instead of a result page.
        EXPECT_EQ(result != nullptr, *c.resultId != 0);
        if (result) {
            EXPECT_EQ(hud(), "");
            EXPECT_EQ(result->orderId, c.resultId);
            EXPECT_TRUE(result->iszhuanchu);
        } else {
            EXPECT_TRUE(app.shows(JJBOutViewController::kCheckingTitle));
            EXPECT_EQ(hud(), "");
            // A further 确认转出 while the outcome is being checked must not send anything. The
            // records entry of the check view opens the trade records instead.
            app.tap("确认转出");
            app.runUntilIdle();
            ASSERT_TRUE(app.tap(OutcomeCheckView::kRecordsTitle));
            app.runUntilIdle();
            EXPECT_TRUE(app.visible<TradRecordController>());
        }
        EXPECT_EQ(page.redemptions().size(), 1u);
    }
}
