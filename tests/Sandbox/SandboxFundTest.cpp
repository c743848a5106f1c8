// Buying a fund plan period from the Sandbox: the balance the purchase splits with, what the
// confirmation refuses and how, an order completed at once, one left for the cashier, and the
// order's state for the result page.
#include <gtest/gtest.h>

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

    Value confirm(const std::string& amount, const std::string& balancePart, const std::string& cardPart,
                  const std::string& password = "123456") {
        return *client.post("fp/bid/bidConfirm.htm", {{"productId", "101"},
                                                      {"periodNo", "002"},
                                                      {"amount", amount},
                                                      {"accountValue", balancePart},
                                                      {"bankcardValue", cardPart},
                                                      {"password", password}});
    }
    Value detail() {
        return (*client.post("fp/info/detail.htm", {{"productId", "101"}, {"periodNo", "002"}}))["msg"];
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
        {"174100.00", "100.00", "174000.00", "投资金额超过剩余可投金额"},
        {"60000.00", "60000.00", "0.00", "可用余额不足"},
    };
    for (const auto& c : cases) {
        const Value answer = confirm(c.amount, c.balancePart, c.cardPart);
        EXPECT_EQ(answer["success"], 0) << c.amount;
        EXPECT_EQ(answer["msg"]["errMsg"], c.errMsg) << c.amount;
    }
}

TEST_F(SandboxFundTest, ABalancePaidOrderCompletesAtOnceACardPartWaitsForTheCashier) {
    EXPECT_EQ((*client.post("fp/bid/orderInfo.htm",
                            {{"productId", "101"}, {"periodNo", "002"}}))["msg"]["cashBalance"],
              "52380.50");
    const Value paid = confirm("1000.00", "1000.00", "0.00");
    ASSERT_EQ(paid["success"], 1) << paid.dump();
    EXPECT_EQ(paid["msg"]["toLianLian"], false);
    const std::string orderId = std::to_string(paid["msg"]["fpOrderId"].get<int64_t>());
    const Value result = (*client.post("pay/fp/return.htm", {{"orderId", orderId}}))["msg"];
    EXPECT_EQ(result["orderStatus"], 1);
    for (const char* key : {"payTime", "incomeTime", "fullTime"}) EXPECT_TRUE(result[key].is_number()) << key;
    EXPECT_EQ(detail()["bidResidueValue"], 173000);
    EXPECT_EQ(detail()["bidResidueValueCN"], "173,000元");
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
    EXPECT_EQ(detail()["bidResidueValue"], 173000) << "nothing is sold before the card part is paid";
    EXPECT_EQ((*client.post("pay/fp/return.htm", {{"orderId", "999999"}}))["success"], 0);
}

}  // namespace
