// The order-confirm page's paths: the best red packet of a bid, an interest ticket's earnings,
// the orders it creates and what they refuse.
#include <gtest/gtest.h>

#include "Sandbox/src/TestServer.h"
#include "tests/Sandbox/SandboxClient.h"

namespace {

using platform::Value;
using sandbox::Params;
using sandbox::TestServer;
using sandbox::testing::SandboxClient;

// Every test starts logged in as demo user 13800000001 on a fresh token; a failed login in SetUp
// stops the test.
class SandboxOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        client.fetchDefaultToken();
        ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    }

    // Signed with version 1.0; the answer is dereferenced without a check.
    Value bid(Params fields) { return *client.post("claim/bidCommit.htm", std::move(fields), "1.0"); }

    TestServer server;
    SandboxClient client{server};
};

TEST_F(SandboxOrderTest, TheBestRedPacketIsTheLargestTheBidReaches) {
    const struct {
        std::string bidAmount;
        Value id, amount;
    } cases[] = {{"1000", 8001, 5}, {"5000", 8002, 20}, {"100", 8003, 2}};
    for (const auto& c : cases) {
        auto best = client.post("pay/coupon/usableMaxCashredNew.htm",
                                {{"claimSn", "JJ20261201003"}, {"bidAmount", c.bidAmount}});
        EXPECT_EQ((*best)["msg"], (Value{{"id", c.id}, {"amount", c.amount}})) << c.bidAmount;
    }
    // A bid of 50 reaches no packet, yet the call still succeeds, with a msg that has no id.
    auto none = client.post("pay/coupon/usableMaxCashredNew.htm",
                            {{"claimSn", "JJ20261201003"}, {"bidAmount", "50"}});
    EXPECT_EQ((*none)["success"], 1);
    EXPECT_FALSE((*none)["msg"].contains("id"));
}

TEST_F(SandboxOrderTest, ClaimOrdersAreCheckedAndWaitUnpaid) {
    // The accepted set: each refusal below changes exactly one of these fields, so each error text
    // has a single cause.
    const Params good{{"bidAmount", "1000.00"},
                      {"claimSn", "JJ20261201003"},
                      {"cashRedId", "8001"},
                      {"couponId", "0"},
                      {"incInterestTicketId", "7002"}};
    const Value created = bid(good);
    ASSERT_EQ(created["success"], 1) << created.dump();
    EXPECT_TRUE(created["msg"]["orderId"].is_number());

    const struct {
        std::string name, key, value, errMsg;
    } refusals[] = {
        {"off the steps", "bidAmount", "1050.00", "金额应为递增金额的倍数"},
        {"a packet the bid does not reach", "cashRedId", "8002", "红包不可用"},
        {"a used packet", "cashRedId", "8004", "红包不可用"},
        {"someone else's ticket", "incInterestTicketId", "9999", "加息券不可用"},
        {"a voucher off the newcomer line", "couponId", "7001", "鲸鲸券不可用"},
        {"a closed claim", "claimSn", "JJ20260601008", "该产品当前不可投资"},
    };
    for (const auto& r : refusals) {
        Params fields = good;
        fields[r.key] = r.value;
        const Value refused = bid(fields);
        EXPECT_EQ(refused["success"], 0) << r.name;
        EXPECT_EQ(refused["msg"]["errMsg"], r.errMsg) << r.name;
    }

    // A claim that needs an invitation code takes the right one, and it is signed with the rest.
    Params coded{{"bidAmount", "1000.00"},
                 {"claimSn", "JJ20261201004"},
                 {"cashRedId", "0"},
                 {"couponId", "0"},
                 {"incInterestTicketId", "0"}};
    // Without the code the bid is refused; with JJ2026 it is taken, and the same fields sent
    // unsigned are refused.
    EXPECT_EQ(bid(coded)["msg"]["errMsg"], "邀请码错误，请重新输入");
    coded["invitationCode"] = "JJ2026";
    EXPECT_EQ(bid(coded)["success"], 1);
    auto unsignedCode = client.post("claim/bidCommit.htm", coded);
    EXPECT_EQ((*unsignedCode)["success"], 0);
}

TEST_F(SandboxOrderTest, TransferOrdersTicketEarningsAndTheCardsOfTheOrderPage) {
    auto transfer = client.post("jjb/orderConfirm.htm", {{"bidAmount", "300.00"}}, "1.0");
    EXPECT_EQ((*transfer)["success"], 1);
    EXPECT_TRUE((*transfer)["msg"]["orderId"].is_number());
    // A transfer of 0 is refused with its own text.
    EXPECT_EQ((*client.post("jjb/orderConfirm.htm", {{"bidAmount", "0"}}, "1.0"))["msg"]["errMsg"],
              "请输入正确的转入金额");

    // 1000 at 0.5 % more for six months.
    auto earnings =
        client.post("claims/bid/getIncInterset.htm",
                    {{"claimSn", "JJ20261201003"}, {"bidAmount", "1000"}, {"incInterestTicketValue", "0.5"}});
    // 1000×0.5%×6/12 = 2.50.
    EXPECT_EQ((*earnings)["msg"]["incInterset"], "2.50");

    // The order page asks for the cards unsigned with version 1.1, the older transfer-in page
    // unsigned with 1.0, others sign; a signature that is sent must be right.
    auto page = client.post("bank/getBankMessage.htm", {}, "", "1.1");
    EXPECT_EQ((*page)["msg"][0]["bankName"], "招商银行");
    EXPECT_EQ((*client.post("bank/getBankMessage.htm", {}, "", "1.0"))["msg"][0]["cardNo"],
              "6203080000001234");
    EXPECT_EQ((*client.post("bank/getBankMessage.htm", {}, "1.0", "1.0"))["success"], 1);
    EXPECT_EQ((*client.post("bank/getBankMessage.htm", {{"sign", "0123456789abcdef0123456789abcdef"}}, "",
                            "1.0"))["msg"],
              "签名校验失败，请求已拒绝");
}

}  // namespace
