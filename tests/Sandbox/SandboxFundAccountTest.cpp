// The fund account's paths with state, against a sandbox started in this process: date groups
// across pages, the signature the lists need, and the redemption's answers.
#include <gtest/gtest.h>

#include "Sandbox/src/ChinaTime.h"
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
    EXPECT_EQ(orderIds(first).size() + orderIds(second).size(), 13u);
    EXPECT_EQ(first["msg"]["data"].back()["date"], second["msg"]["data"].front()["date"]);

    const Value unsigned_ =
        client.post("fp/order/hold.htm", {{"pageNum", "0"}, {"pageSize", "10"}}).value_or(Value());
    EXPECT_NE(unsigned_["success"], 1);
}

// Only a holding whose period is in its second raise may be redeemed: the demo's 20,000.00 in
// period 005, whose first raise did not fill. The redemption is of that amount, as its form
// offers it, and leaves the fund account's total and the total assets as they were.
TEST_F(SandboxFundAccountTest, ARedemptionMovesAHoldingToTheRedemptionsAndLeavesTheTotalsAsTheyWere) {
    const auto account = [&] {
        return client.post("user/account/view.htm", {}, "1.0").value_or(Value())["msg"];
    };
    const auto row = [](const Value& answer, const std::string& orderId) {
        for (const auto& group : answer["msg"]["data"])
            for (const auto& order : group["list"])
                if (order["orderId"] == orderId) return order;
        return Value();
    };
    const Value holdings = page("fp/order/hold.htm", 0);
    EXPECT_EQ(row(holdings, "FO2026112401")["canRepurchase"], 1);
    EXPECT_EQ(row(holdings, "FO2026112401")["productDetailStatus"], 1) << "raising again";
    for (const char* closedOrRaising : {"FO2026120101", "FO2026112402", "FO2026111501"})
        EXPECT_EQ(row(holdings, closedOrRaising)["canRepurchase"], 0) << closedOrRaising;
    const std::string offered = row(holdings, "FO2026112401")["amountCN"].get<std::string>();
    EXPECT_EQ(offered, "20,000.00");
    const Value before = account();

    EXPECT_EQ(redeem("FO2026112401", "654321")["success"], 101);
    EXPECT_EQ(redeem("FO2026120101", "123456")["success"], 0) << "in its first raise";
    EXPECT_EQ(redeem("FO2026112402", "123456")["success"], 0) << "in its closed term";
    const Value accepted = redeem("FO2026112401", "123456");
    ASSERT_EQ(accepted["success"], 1);
    EXPECT_GT(accepted["msg"]["expectedTime"].get<int64_t>(), accepted["msg"]["createTime"].get<int64_t>());
    EXPECT_EQ(redeem("FO2026112401", "123456")["success"], 0) << "once";

    const auto held = orderIds(page("fp/order/hold.htm", 0));
    EXPECT_EQ(std::count(held.begin(), held.end(), "FO2026112401"), 0);
    const Value redemptions = page("fp/order/repurchase.htm", 0);
    EXPECT_EQ(orderIds(redemptions).front(), "FO2026112401");
    EXPECT_EQ(redemptions["msg"]["data"][0]["list"][0]["repurchaseAmountCN"], offered);
    EXPECT_EQ(redemptions["msg"]["data"][0]["list"][0]["repurchaseStatus"], 0);
    const Value after = account();
    for (const char* figure : {"fpAmountF", "totalAmountF", "balanceF"})
        EXPECT_EQ(after[figure], before[figure]) << figure;

    // The order's income log: a day an entry from the day after its purchase, four days ago, up
    // to today, newest first (asked three a page here); all four in a raise, the first's or the
    // second's. Each day earns what 20,000 gives at the plan's 4.50% for a day, 2.47 (the raise's
    // income, reinvested, adds less than a fen); the day of the redemption is the last.
    const auto logPage = [&](const char* number) {
        return client
            .post("fp/interest/log.htm",
                  {{"orderId", "FO2026112401"}, {"pageNum", number}, {"pageSize", "3"}}, "1.0")
            .value_or(Value());
    };
    const Value newest = logPage("0"), oldest = logPage("1");
    ASSERT_EQ(oldest["success"], 1);
    EXPECT_EQ(newest["msg"]["page"]["totalPage"], 1);
    EXPECT_EQ(oldest["msg"]["data"].size(), 1u);
    EXPECT_EQ(newest["msg"]["data"][0]["dataTime"].get<int64_t>(), sandbox::chinaMidnight(server.nowMs()));
    for (const Value* log : {&newest, &oldest}) {
        for (const auto& day : (*log)["msg"]["data"]) {
            EXPECT_EQ(day["interest"], "2.47") << day.dump();
            EXPECT_EQ(day["description"], "募集期收益") << day.dump();
        }
    }
}
