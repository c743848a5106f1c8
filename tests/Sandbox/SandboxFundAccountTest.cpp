// The fund account's paths with state, against a sandbox started in this process: date groups
// across pages, the signature the lists need, and the redemption's answers.
#include <gtest/gtest.h>

#include "Platform/Foundation/Clock.h"
#include "Sandbox/src/TestServer.h"
#include "tests/Sandbox/SandboxClient.h"

namespace {

using platform::Value;
using sandbox::Params;
using sandbox::TestServer;
using sandbox::testing::SandboxClient;

class SandboxFundAccountTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(client.fetchDefaultToken().empty());
        ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    }
    // A page of a list, signed over every field it sends.
    Value page(const std::string& path, int number) {
        return client.post(path, {{"pageNum", std::to_string(number)}, {"pageSize", "10"}}, "1.0")
            .value_or(Value());
    }
    Value redeem(const std::string& orderId, const std::string& password) {
        return client.post("fp/repurchase.htm", {{"orderId", orderId}, {"tradePwd", password}})
            .value_or(Value());
    }
    static std::vector<std::string> orderIds(const Value& answer) {
        std::vector<std::string> ids;
        for (const auto& group : answer["msg"]["data"])
            for (const auto& order : group["list"]) ids.push_back(order["orderId"].get<std::string>());
        return ids;
    }

    TestServer server;
    SandboxClient client{server};
};

}  // namespace

TEST_F(SandboxFundAccountTest, PurchaseRecordsContinueADateAcrossPagesAndListsMustBeSigned) {
    const Value first = page("fp/order/record.htm", 0);
    const Value second = page("fp/order/record.htm", 1);
    ASSERT_EQ(first["success"], 1);
    EXPECT_EQ(first["msg"]["page"]["totalPage"], 1);
    EXPECT_EQ(orderIds(first).size() + orderIds(second).size(), 12u);
    EXPECT_EQ(first["msg"]["data"].back()["date"], second["msg"]["data"].front()["date"]);

    const Value unsigned_ =
        client.post("fp/order/hold.htm", {{"pageNum", "0"}, {"pageSize", "10"}}).value_or(Value());
    EXPECT_NE(unsigned_["success"], 1);
}

TEST_F(SandboxFundAccountTest, ARedemptionMovesAHoldingToTheRedemptions) {
    EXPECT_EQ(redeem("FO2026112401", "654321")["success"], 101);
    EXPECT_EQ(redeem("FO2026120101", "123456")["success"], 0) << "not redeemable yet";
    const Value accepted = redeem("FO2026112401", "123456");
    ASSERT_EQ(accepted["success"], 1);
    EXPECT_GT(accepted["msg"]["expectedTime"].get<int64_t>(), accepted["msg"]["createTime"].get<int64_t>());
    EXPECT_EQ(redeem("FO2026112401", "123456")["success"], 0) << "once";

    const auto held = orderIds(page("fp/order/hold.htm", 0));
    EXPECT_EQ(std::count(held.begin(), held.end(), "FO2026112401"), 0);
    const Value redemptions = page("fp/order/repurchase.htm", 0);
    EXPECT_EQ(orderIds(redemptions).front(), "FO2026112401");
    EXPECT_EQ(redemptions["msg"]["data"][0]["list"][0]["repurchaseAmountCN"], "20,019.76");
    EXPECT_EQ(redemptions["msg"]["data"][0]["list"][0]["repurchaseStatus"], 0);

    // The order's income log: a day an entry from the day after its purchase up to today, eight
    // days, newest first (asked five a page here); the first two days are the raise's. Each day
    // earns what 20,000 gives at the plan's 4.50% for a day, 2.47 (the raise's income, reinvested,
    // adds less than a fen), and the eight add up to the 19.76 redeemed with the amount.
    const auto logPage = [&](const char* number) {
        return client
            .post("fp/interest/log.htm",
                  {{"orderId", "FO2026112401"}, {"pageNum", number}, {"pageSize", "5"}}, "1.0")
            .value_or(Value());
    };
    const Value newest = logPage("0"), oldest = logPage("1");
    ASSERT_EQ(oldest["success"], 1);
    EXPECT_EQ(newest["msg"]["page"]["totalPage"], 1);
    EXPECT_EQ(oldest["msg"]["data"].size(), 3u);
    EXPECT_LE(newest["msg"]["data"][0]["dataTime"].get<int64_t>(), platform::Clock::nowMilliseconds());
    EXPECT_EQ(newest["msg"]["data"][0]["description"], "封闭期收益");
    EXPECT_EQ(oldest["msg"]["data"][2]["description"], "募集期收益");
    for (const Value* log : {&newest, &oldest}) {
        for (const auto& day : (*log)["msg"]["data"]) EXPECT_EQ(day["interest"], "2.47") << day.dump();
    }
}
