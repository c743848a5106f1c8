// The 我的 tab's answers against a sandbox started in this process: the demo users' base
// information, account summary and fund account follow their state.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Dates.h"
#include "Platform/Foundation/DayHeldClock.h"
#include "Sandbox/src/ChinaTime.h"
#include "Sandbox/src/TestServer.h"
#include "tests/Sandbox/SandboxClient.h"

namespace {

using platform::Value;
using sandbox::TestServer;
using sandbox::testing::SandboxClient;

class SandboxMyAccountTest : public ::testing::Test {
protected:
    // Signed over token, channel and version 1.0, as the 我的 tab signs.
    Value post(const std::string& path) { return client.post(path, {}, "1.0").value_or(Value()); }

    TestServer server;
    SandboxClient client{server};
};

}  // namespace

TEST_F(SandboxMyAccountTest, TheDemoUserHasACardFiguresThatAddUpAndAFundAccount) {
    ASSERT_FALSE(client.fetchDefaultToken().empty());
    ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);

    const Value base = post("user/baseInfo.htm");
    ASSERT_EQ(base["success"], 1) << base.dump();
    EXPECT_EQ(base["msg"]["showName"], "林海燕");
    EXPECT_EQ(base["msg"]["mobilePhone"], "138****0001");
    EXPECT_EQ(base["msg"]["isBindCard"], "1");
    EXPECT_EQ(base["msg"]["isRealnameVerifiedLianlian"], "1");
    const std::string picUrl = base["msg"]["picUrl"].get<std::string>();
    const std::string origin = "https://127.0.0.1:" + std::to_string(server.port());
    ASSERT_TRUE(picUrl.starts_with(origin + "/img/"));
    const auto avatar = client.get(picUrl.substr(origin.size()));
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->status, 200);

    const Value account = post("user/account/view.htm");
    ASSERT_EQ(account["success"], 1) << account.dump();
    EXPECT_EQ(account["msg"]["balanceF"], "52,380.50");
    EXPECT_EQ(account["msg"]["jjbAmountF"], "5,038.78");
    EXPECT_EQ(account["msg"]["p2pAmountF"], "69,000.00");
    EXPECT_EQ(account["msg"]["fpAmountF"], "30,000.00");
    EXPECT_EQ(account["msg"]["totalAmountF"], "156,419.28");
    // The coupons cell's counts: the usable 体验金, interest tickets, red packets, e-coupons.
    EXPECT_EQ(account["msg"]["tyjCount"], "1");
    EXPECT_EQ(account["msg"]["jxqCount"], "1");
    EXPECT_EQ(account["msg"]["xjhbCount"], "5");
    EXPECT_EQ(account["msg"]["dzqCount"], "8");
    EXPECT_EQ(account["msg"]["hasFpAccount"], "1");

    const Value fund = post("fp/account.htm");
    ASSERT_EQ(fund["success"], 1) << fund.dump();
    EXPECT_EQ(fund["msg"]["hasFpAccount"], 1);
    EXPECT_EQ(fund["msg"]["totalAmountCN"], "30,000.00");
    EXPECT_EQ(fund["msg"]["accumulativeInterestCN"], "22.39");
}

TEST_F(SandboxMyAccountTest, ANewUserHasEmptyFiguresNoCardAndNoFundAccount) {
    ASSERT_FALSE(client.fetchDefaultToken().empty());
    ASSERT_EQ(client.login("13800000002", "jj123456")["success"], 1);
    const Value base = post("user/baseInfo.htm");
    EXPECT_EQ(base["msg"]["isBindCard"], "0");
    EXPECT_EQ(base["msg"]["isRealnameVerifiedLianlian"], "0");
    EXPECT_EQ(base["msg"]["idNumber"], "");
    const Value account = post("user/account/view.htm");
    for (const char* figure : {"totalAmountF", "balanceF", "jjbAmountF", "p2pAmountF", "fpAmountF"})
        EXPECT_EQ(account["msg"][figure], "0.00") << figure;
    EXPECT_EQ(account["msg"]["hasFpAccount"], "0");
    EXPECT_EQ(post("fp/account.htm")["msg"]["hasFpAccount"], 0);

    // Unsigned, the server refuses.
    const auto unsigned_ = client.post("user/baseInfo.htm", {});
    ASSERT_TRUE(unsigned_);
    EXPECT_NE((*unsigned_)["success"], 1);
}

TEST_F(SandboxMyAccountTest, TheAccountCentreAnswersFollowTheUser) {
    struct Case {
        const char* mobile;
        Value loginName, bankName, bankMsg;
    };
    const Case cases[] = {
        {"13800000001", "haiyan_demo", "招商银行", "尾号1234"},
        {"13800000002", nullptr, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mobile);
        ASSERT_FALSE(client.fetchDefaultToken().empty());
        ASSERT_EQ(client.login(c.mobile, "jj123456")["success"], 1);
        const Value info = client.post("account/userInfo.htm", {}, "1.0", "1.1").value_or(Value());
        ASSERT_EQ(info["success"], 1) << info.dump();
        EXPECT_EQ(info["msg"]["loginName"], c.loginName);
        EXPECT_EQ(info["msg"]["bankName"], c.bankName);
        EXPECT_EQ(info["msg"]["bankMsg"], c.bankMsg);
        EXPECT_EQ(info["msg"]["Mobile"], std::string(c.mobile).replace(3, 4, "****"));
    }

    // The nickname another user has is refused with a text; a free one is taken.
    const Value taken =
        client.post("account/setLoginName.htm", {{"loginName", "haiyan_demo"}}, "1.0").value_or(Value());
    EXPECT_EQ(taken["success"], 0);
    EXPECT_EQ(taken["msg"], "该用户名已被使用");
    const Value set =
        client.post("account/setLoginName.htm", {{"loginName", "new_whale"}}, "1.0").value_or(Value());
    EXPECT_EQ(set["success"], 1) << set.dump();
    EXPECT_EQ(client.post("account/userInfo.htm", {}, "1.0", "1.1").value_or(Value())["msg"]["loginName"],
              "new_whale");
}

// The demo's figures move at China's midnight, when 鲸鲸宝 and the fund orders earn a day's
// income. Here the clock a Sandbox follows (the machine's, in a test) passes midnight between two
// reads of 我的: on a clock held within the day, as a test's Sandbox runs, both reads answer the
// same figures; on the followed clock itself, as a Sandbox a user starts keeps the real time, the
// second read brings the day's income.
TEST(SandboxMyAccountMidnightTest, OnADayHeldClockTheFiguresStayWhenMidnightPasses) {
    const struct {
        const char* sandboxClock;
        bool heldWithinTheDay;
    } cases[] = {{"held within the day", true}, {"the followed clock itself", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sandboxClock);
        // 2026-12-01 23:59:58 China time.
        const auto follows = std::make_shared<platform::ManualClock>(
            platform::dates::fromMilliseconds(sandbox::atTimeOfDay(1796054400000, "23:59:58")));
        TestServer::Options options;
        options.clock = follows;
        if (c.heldWithinTheDay) options.clock = std::make_shared<platform::DayHeldClock>(follows);
        TestServer server(std::move(options));
        SandboxClient client{server};
        ASSERT_FALSE(client.fetchDefaultToken().empty());
        ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
        const auto mine = [&] {
            Value figures = Value::object();
            for (const char* path : {"user/account/view.htm", "fp/account.htm"}) {
                const Value answer = client.post(path, {}, "1.0").value_or(Value());
                EXPECT_EQ(answer["success"], 1) << path << " " << answer.dump();
                figures[path] = answer["msg"];
            }
            return figures;
        };

        const Value before = mine();
        follows->advance(std::chrono::seconds(4));
        const Value after = mine();
        EXPECT_EQ(before == after, c.heldWithinTheDay) << before.dump() << "\n" << after.dump();
        EXPECT_EQ(sandbox::formatDate(server.nowMs()), c.heldWithinTheDay ? "2026-12-01" : "2026-12-02");
        if (c.heldWithinTheDay) {
            EXPECT_EQ(after["user/account/view.htm"]["jjbAmountF"], "5,038.78");
            EXPECT_EQ(after["user/account/view.htm"]["totalAmountF"], "156,419.28");
            EXPECT_EQ(after["fp/account.htm"]["accumulativeInterestCN"], "22.39");
        }
    }
}
