// 基金账户 on the 我的 tab: an account the summary reports is asked for, once per tap, and opened
// with the fund account answer's totals; otherwise the page says there is none.
#include <gtest/gtest.h>

#include <chrono>

#include "Classes/fund/FoundationAccountController.h"
#include "MyTableTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::Value;

namespace {

// Its totalAmountCN and accumulativeInterestCN are the totals the opened controller must carry.
const Value kFundAccount{{"success", 1},
                         {"msg",
                          {{"hasFpAccount", 1},
                           {"totalAmountCN", "30,000.00"},
                           {"accumulativeInterestCN", "126.58"},
                           {"hasJjbAccount", 1},
                           {"jjbTotalAmountCN", "5,000.00"}}}};

}  // namespace

TEST(MyTableFundAccountTest, AReportedAccountOpensWithTheFundAnswersTotals) {
    mytabletest::Tab tab;
    // The answer is held back 1 s so the second tap lands while the first request is still
    // pending.
    tab.http.respond(mytabletest::kFund, mytabletest::answer(kFundAccount).after(1s));
    tab.openFilled();
    ASSERT_TRUE(tab.tapOver("基金账户"));
    ASSERT_TRUE(tab.tapOver("基金账户"));  // while the first is on its way: nothing more
    // Two seconds passes the 1 s delay.
    tab.app->advance(2s);
    const auto sent = tab.http.requestsTo(mytabletest::kFund);
    // Two taps, one request.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("version"), "1.0");
    // Only the sign's length is checked: 32 characters.
    EXPECT_EQ(sent[0].field("sign")->size(), 32u);
    const auto account = tab.app->visible<FoundationAccountController>();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->totalAmount, "30,000.00");
    EXPECT_EQ(account->accumulativeInterest, "126.58");
    // One screen pushed; the second tap added none.
    EXPECT_EQ(tab.app->navigationStack().size(), 2u);
}

TEST(MyTableFundAccountTest, WithoutAReportedAccountOrAUsableAnswerNothingOpens) {
    const struct {
        const char* name;
        // When false, the summary load times out, so no summary reports an account.
        bool summaryAnswered;
        std::string hasFpAccount;  // in the account summary
        FakeHttpClient::Answer fund;
        // The number of fund requests expected: none unless a summary reported an account.
        size_t asked;
        std::string toast;
    } cases[] = {
        {"summary says none", true, "0", mytabletest::answer(kFundAccount), 0, "info:您尚无基金账户/mask"},
        {"before any summary", false, "1", mytabletest::answer(kFundAccount), 0, "info:您尚无基金账户/mask"},
        {"fund answer says none", true, "1",
         mytabletest::answer(Value{{"success", 1}, {"msg", {{"hasFpAccount", 0}}}}), 1,
         "info:您尚无基金账户/mask"},
        {"fund answer refused", true, "1", mytabletest::answer(sessiontest::refusal("基金账户查询失败")), 1,
         "error:基金账户查询失败/mask"},
        {"fund answer unreachable", true, "1", FakeHttpClient::Answer::failure(platform::HttpError::Timeout),
         1, "error:系统忙，请稍后再试/mask"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mytabletest::Tab tab;
        tab.http.respond(mytabletest::kBase, mytabletest::answer(mytabletest::baseInfo()));
        tab.http.respond(mytabletest::kAccount,
                         c.summaryAnswered
                             ? mytabletest::answer(mytabletest::account("87,380.50", c.hasFpAccount))
                             : FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
        tab.http.respond(mytabletest::kFund, c.fund);
        tab.open();
        ASSERT_TRUE(tab.tapOver("基金账户"));
        tab.app->runUntilIdle();
        // Without a reported account the tap sends nothing; with one, the fund answer alone
        // decides between the screen and a message.
        EXPECT_EQ(tab.http.requestsTo(mytabletest::kFund).size(), c.asked);
        EXPECT_EQ(mytabletest::hud(), c.toast);
        // No case pushes a screen.
        EXPECT_EQ(tab.app->navigationStack().size(), 1u);
    }
}
