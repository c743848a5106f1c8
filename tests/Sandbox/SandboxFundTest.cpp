// Buying a fund plan period from the Sandbox: the balance the purchase splits with, what the
// confirmation refuses and how, an order completed at once, one left for the cashier, and the
// order's state for the result page.
#include <gtest/gtest.h>

#include "Sandbox/src/ChinaTime.h"
#include "Sandbox/src/TestServer.h"
#include "tests/Sandbox/SandboxClient.h"

namespace {

using platform::Value;
using sandbox::Params;
using sandbox::TestServer;
using sandbox::testing::SandboxClient;

class SandboxFundTest : public ::testing::Test {
protected:
    void SetUp() override {
        client.fetchDefaultToken();
        ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    }

    // Period 006 of the demo's seven-day plan is in its first raise: 45,000 of 200,000 sold.
    Value confirm(const std::string& amount, const std::string& balancePart, const std::string& cardPart,
                  const std::string& password = "123456", const std::string& periodNo = "006") {
        return *client.post("fp/bid/bidConfirm.htm", {{"productId", "101"},
                                                      {"periodNo", periodNo},
                                                      {"amount", amount},
                                                      {"accountValue", balancePart},
                                                      {"bankcardValue", cardPart},
                                                      {"password", password}});
    }
    Value detail() {
        return (*client.post("fp/info/detail.htm", {{"productId", "101"}, {"periodNo", "006"}}))["msg"];
    }

    TestServer server;
    SandboxClient client{server};
};

TEST_F(SandboxFundTest, TheConfirmationRefusesAsTextOrAsErrMsg) {
    EXPECT_EQ(confirm("1000.00", "1000.00", "0.00", "111111"),
              (Value{{"success", 0}, {"msg", "交易密码错误"}}));
    const struct {
        const char *amount, *balancePart, *cardPart, *errMsg;
    } cases[] = {
        {"1000.00", "500.00", "400.00", "支付金额与投资金额不符"},
        {"1050.00", "1050.00", "0.00", "金额应为递增金额的倍数"},
        {"900.00", "900.00", "0.00", "金额应不小于起投金额"},
        {"155100.00", "100.00", "155000.00", "投资金额超过剩余可投金额"},
        {"60000.00", "60000.00", "0.00", "可用余额不足"},
    };
    for (const auto& c : cases) {
        const Value answer = confirm(c.amount, c.balancePart, c.cardPart);
        EXPECT_EQ(answer["success"], 0) << c.amount;
        EXPECT_EQ(answer["msg"]["errMsg"], c.errMsg) << c.amount;
    }
    // Period 004 filled its raise and is in its closed term; 001 was paid back: neither is sold.
    for (const char* periodNo : {"004", "001"}) {
        const Value answer = confirm("1000.00", "1000.00", "0.00", "123456", periodNo);
        EXPECT_EQ(answer["msg"]["errMsg"], "该期不在募集期，暂不可投资") << periodNo;
    }
}

TEST_F(SandboxFundTest, ABalancePaidOrderCompletesAtOnceACardPartWaitsForTheCashier) {
    EXPECT_EQ((*client.post("fp/bid/orderInfo.htm",
                            {{"productId", "101"}, {"periodNo", "006"}}))["msg"]["cashBalance"],
              "52380.50");
    const Value paid = confirm("1000.00", "1000.00", "0.00");
    ASSERT_EQ(paid["success"], 1) << paid.dump();
    EXPECT_EQ(paid["msg"]["toLianLian"], false);
    const std::string orderId = std::to_string(paid["msg"]["fpOrderId"].get<int64_t>());
    const Value result = (*client.post("pay/fp/return.htm", {{"orderId", orderId}}))["msg"];
    EXPECT_EQ(result["orderStatus"], 1);
    for (const char* key : {"payTime", "incomeTime", "fullTime"}) EXPECT_TRUE(result[key].is_number()) << key;
    // 募集期满 is the last day of the raise the introduction names.
    const Value introduction =
        (*client.post("fp/info/introduction.htm", {{"productId", "101"}, {"periodNo", "006"}}))["msg"];
    EXPECT_EQ(sandbox::formatDate(result["fullTime"].get<int64_t>()), introduction["mjEnd"]);
    EXPECT_EQ(detail()["bidResidueValue"], 154000);
    EXPECT_EQ(detail()["bidResidueValueCN"], "154,000元");
    EXPECT_EQ(detail()["bidPercentage"], 23);
    // The purchase is a holding of the fund account.
    bool held = false;
    const Value groups =
        (*client.post("fp/order/hold.htm", {{"pageNum", "0"}, {"pageSize", "10"}}, "1.0"))["msg"]["data"];
    for (const auto& group : groups)
        for (const auto& row : group["list"]) held = held || row["orderId"] == orderId;
    EXPECT_TRUE(held) << groups.dump();

    const Value waiting = confirm("60000.00", "51380.50", "8619.50");
    ASSERT_EQ(waiting["success"], 1) << waiting.dump();
    EXPECT_EQ(waiting["msg"]["toLianLian"], true);
    EXPECT_EQ(waiting["msg"]["orderType"], 3);
    const std::string waitingId = std::to_string(waiting["msg"]["fpOrderId"].get<int64_t>());
    EXPECT_EQ((*client.post("pay/fp/return.htm", {{"orderId", waitingId}}))["msg"]["orderStatus"], 0);
    EXPECT_EQ(detail()["bidResidueValue"], 154000) << "nothing is sold before the card part is paid";
    EXPECT_EQ((*client.post("pay/fp/return.htm", {{"orderId", "999999"}}))["success"], 0);
}

}  // namespace
