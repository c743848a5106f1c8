// The wealth tool's paths with state, against a sandbox started in this process: what may go
// out, the redemption's refusals in `info`, and the record it leaves; paid transfers in joining
// the holding, the first with its red packet.
#include <gtest/gtest.h>

#include "Sandbox/src/TestServer.h"
#include "tests/Sandbox/SandboxClient.h"

namespace {

using platform::Value;
using sandbox::Params;
using sandbox::TestServer;
using sandbox::testing::SandboxClient;

// Each test gets a fresh sandbox and a client bound to it. server is declared before client, so it
// is built first and is ready when the client is constructed from it.
class SandboxWealthTest : public ::testing::Test {
protected:
    // A post signed over token, channel and version only, as the wealth pages sign.
    Value post(const std::string& path, Params fields = {}) {
        // The empty map leaves only token, channel and version in the signature, whatever business
        // fields are sent.
        fields["sign"] = server.sign({}, client.token, "1.0");
        // An absent answer becomes a default Value instead of a dereferenced empty optional.
        return client.post(path, fields).value_or(Value());
    }

    TestServer server;
    SandboxClient client{server};
};

}  // namespace

// 13800000002 is a user without a holding: transfers in are open and transfers out closed. A
// prepay of 1000 reports neither real-name verification nor a trade password set.
TEST_F(SandboxWealthTest, ANewUserMayTransferInButHasNothingToTransferOut) {
    ASSERT_FALSE(client.fetchDefaultToken().empty());
    ASSERT_EQ(client.login("13800000002", "jj123456")["success"], 1);
    const Value gate = post("jjb/canTrade.htm");
    EXPECT_EQ(gate["success"], 1);
    EXPECT_EQ(gate["msg"]["canInto"], 1);
    EXPECT_EQ(gate["msg"]["canOut"], 0);
    EXPECT_EQ(gate["msg"]["outMsg"], "您暂无可转出的鲸鲸宝资产");
    const Value prepay = post("jjb/pay.htm", {{"bidAmount", "1000"}});
    EXPECT_EQ(prepay["msg"]["isRealNameVerified"], 0);
    EXPECT_EQ(prepay["msg"]["hasSetTradePwd"], 0);
}

TEST_F(SandboxWealthTest, ARedemptionChecksPasswordAndAmountAndLeavesItsRecord) {
    ASSERT_FALSE(client.fetchDefaultToken().empty());
    ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    // The holding with its income, all of it transferable.
    const Value available = post("jjb/product/redirectToredeem.htm")["msg"];
    EXPECT_EQ(available["amountCanOutCN"], "5,038.78");
    EXPECT_EQ(available["amountTotalCN"], "5,038.78");

    // Three refusals: a wrong trade password, 5038.79 (one cent above the 5,038.78 available), and
    // an amount that is not a number.
    const struct {
        const char* amount;
        const char* password;
        const char* info;
    } refusals[] = {
        {"500", "654321", "交易密码错误"},
        {"5038.79", "123456", "转出金额超过可转出金额"},
        {"12a", "123456", "请输入正确的转出金额"},
    };
    for (const auto& r : refusals) {
        // Labels any failure inside the loop with the amount being tried.
        SCOPED_TRACE(r.amount);
        const Value refused =
            post("jjb/product/redeem.htm", {{"amountOut", r.amount}, {"tradePassword", r.password}});
        EXPECT_EQ(refused["success"], 0);
        EXPECT_EQ(refused["msg"]["info"], r.info);
    }

    const Value redeemed =
        post("jjb/product/redeem.htm", {{"amountOut", "500"}, {"tradePassword", "123456"}});
    ASSERT_EQ(redeemed["success"], 1);
    // The id of the successful redemption is read back through the record query, which shows it
    // done with status 1 and 500 written to two decimals.
    const std::string recordId = redeemed["msg"]["recordId"].get<std::string>();
    const Value record = post("jjb/outRecord.htm", {{"recordId", recordId}});
    EXPECT_EQ(record["msg"]["status"], 1);
    EXPECT_EQ(record["msg"]["outAmount"], "500.00");
    // 5,038.78 − 500 = 4,538.78, which also proves that none of the three refusals took anything.
    EXPECT_EQ(post("jjb/product/redirectToredeem.htm")["msg"]["amountCanOutCN"], "4,538.78");

    // A signature over the business fields is not the one the server checks.
    Params overFields{{"amountOut", "1"}, {"tradePassword", "123456"}};
    // Signed over amountOut and tradePassword as well, the hash differs from the
    // common-fields-only one this path checks, so even a valid redemption of 1 is not accepted.
    // EXPECT_NE leaves the exact failure code open.
    overFields["sign"] = server.sign(overFields, client.token, "1.0");
    EXPECT_NE(client.post("jjb/product/redeem.htm", overFields).value_or(Value())["success"], 1);
}

TEST_F(SandboxWealthTest, TheOneStepTransferInPaysTheBalancePartAtOnceAndHandsACardPartToTheCashier) {
    ASSERT_FALSE(client.fetchDefaultToken().empty());
    ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    // The order of 100.00 is split into a balance part and a card part, and the two must add up to
    // the order amount.
    const auto confirm = [&](const char* account, const char* card, const char* password) {
        // Unsigned, as the server defines the path.
        return client
            .post("jjb/bid/bidConfirm.htm", {{"bidAmount", "100.00"},
                                             {"accountValue", account},
                                             {"bankcardValue", card},
                                             {"tradePassword", password}})
            .value_or(Value());
    };
    // A wrong password on a full balance payment, and 60.00 + 30.00 = 90.00 against an order of
    // 100.00.
    const struct {
        const char *account, *card, *password, *errMsg;
    } refusals[] = {
        {"100.00", "0.00", "654321", "交易密码错误"},
        {"60.00", "30.00", "123456", "支付金额与订单金额不符"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.errMsg);
        const Value refused = confirm(r.account, r.card, r.password);
        EXPECT_EQ(refused["success"], 0);
        EXPECT_EQ(refused["msg"]["errMsg"], r.errMsg);
    }

    // Paid wholly from the balance, the order needs no cashier, and the holding rises at once:
    // 5,038.78 + 100 = 5,138.78.
    const Value paid = confirm("100.00", "0.00", "123456");
    ASSERT_EQ(paid["success"], 1);
    EXPECT_EQ(paid["msg"]["toLianLian"], false);
    EXPECT_EQ(post("jjb/product/redirectToredeem.htm")["msg"]["amountCanOutCN"], "5,138.78");
    // The payment result page for that order reports it paid with status 1.
    const Value result = post("jjb/payReturn.htm", {{"orderId", paid["msg"]["orderId"].get<std::string>()}});
    EXPECT_EQ(result["msg"]["status"], 1);

    // 40.00 + 60.00 matches the order. The 60.00 card part hands it to the cashier with type 4 and
    // an order id, while the holding stays at 5,138.78.
    const Value handed = confirm("40.00", "60.00", "123456");
    ASSERT_EQ(handed["success"], 1);
    EXPECT_EQ(handed["msg"]["toLianLian"], true);
    EXPECT_EQ(handed["msg"]["orderType"], "4");
    EXPECT_FALSE(handed["msg"]["orderId"].get<std::string>().empty());
    EXPECT_EQ(post("jjb/product/redirectToredeem.htm")["msg"]["amountCanOutCN"], "5,138.78")
        << "not paid before the cashier";
}

TEST_F(SandboxWealthTest, TheRecordsCutAtTenAndRestartTheDateThePageBeforeEndedOn) {
    ASSERT_FALSE(client.fetchDefaultToken().empty());
    ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    // These pages go through the client's post with 1.0. The fixture's post signs the common
    // fields alone, and this path refuses it at the end of the test.
    const auto page = [&](const char* number) {
        return client.post("jjb/queryRecord.htm", {{"pageNum", number}, {"pageSize", "10"}}, "1.0")
            .value_or(Value());
    };
    // Page numbers start at 0, so page 5 is the sixth and last page.
    const Value first = page("0");
    ASSERT_EQ(first["success"], 1);
    // The transfer-in date plus 58 income dates make 59 dates. At 10 a page that gives 6 pages,
    // the last holding 9.
    EXPECT_EQ(first["msg"]["page"]["totalPage"], 6) << "the transfer in and 58 days of income";
    EXPECT_EQ(first["msg"]["amountCN"], "5,038.78");
    EXPECT_EQ(first["msg"]["data"].size(), 10u) << "a day's income a date";
    // The newest date comes first, and its first row is that day's income, type 2.
    EXPECT_EQ(first["msg"]["data"][0]["list"][0]["type"], 2);
    // The oldest row is the transfer in, on a date of its own: its income starts the day after.
    const Value last = page("5");
    ASSERT_EQ(last["msg"]["data"].size(), 9u);
    const Value transfer = last["msg"]["data"].back()["list"];
    ASSERT_EQ(transfer.size(), 1u);
    EXPECT_EQ(transfer[0]["type"], 0);
    EXPECT_EQ(transfer[0]["amountCN"], "5,000.00");
    EXPECT_EQ(transfer[0]["currentBalCN"], "5,000.00");

    // Eleven transfers out today: today's date fills the first page and starts the second again.
    for (int out = 0; out < 11; ++out)
        ASSERT_EQ(
            post("jjb/product/redeem.htm", {{"amountOut", "1"}, {"tradePassword", "123456"}})["success"], 1);
    // Pages are cut by rows, not dates. Today's ten newest transfers out fill page 0 alone, and
    // page 1 opens with the same date holding the one left, then nine earlier dates.
    const Value today = page("0"), next = page("1");
    ASSERT_EQ(today["msg"]["data"].size(), 1u);
    EXPECT_EQ(today["msg"]["data"][0]["list"].size(), 10u);
    ASSERT_EQ(next["msg"]["data"].size(), 10u);
    EXPECT_EQ(next["msg"]["data"][0]["date"], today["msg"]["data"][0]["date"]);
    ASSERT_EQ(next["msg"]["data"][0]["list"].size(), 1u);
    EXPECT_EQ(next["msg"]["data"][0]["list"][0]["type"], 1);
    // Rows run newest first, so the row carried over is the first of the eleven, which left
    // 5,038.78 − 1 = 5,037.78.
    EXPECT_EQ(next["msg"]["data"][0]["list"][0]["currentBalCN"], "5,037.78") << "the first of them";
    // Unsigned or signed over the common fields alone, the records are refused.
    EXPECT_NE(post("jjb/queryRecord.htm", {{"pageNum", "0"}, {"pageSize", "10"}})["success"], 1);
}

// 13800000500 starts with nothing to transfer out.
TEST_F(SandboxWealthTest, APaidTransferInJoinsTheHoldingAndOnlyTheFirstEarnsThePacket) {
    ASSERT_FALSE(client.fetchDefaultToken().empty());
    ASSERT_EQ(client.login("13800000500", "jj123456")["success"], 1);
    // One transfer in: confirm an order, pay it at the cashier wholly from the balance, then
    // return the payment result page for that order.
    const auto transferIn = [&](const char* amount) {
        const Value order = *client.post("jjb/orderConfirm.htm", {{"bidAmount", amount}}, "1.0");
        EXPECT_EQ(order["success"], 1) << order.dump();
        const Value& id = order["msg"]["orderId"];
        // The order id may come back as a string or a number; a number is used as its JSON text.
        const std::string orderId = id.is_string() ? id.get<std::string>() : id.dump();
        const Value paid = *client.post("claim/wapCashierDesk.htm",
                                        {{"orderId", orderId},
                                         {"orderType", "4"},
                                         {"accountValue", amount},
                                         {"bankcardValue", "0.00"},
                                         {"tradePassword", "123456"}},
                                        "1.0");
        EXPECT_EQ(paid["success"], 1) << paid.dump();
        return post("jjb/payReturn.htm", {{"orderId", orderId}});
    };
    EXPECT_EQ(post("jjb/canTrade.htm")["msg"]["canOut"], 0);

    // The first paid transfer is done with status 1, shows its 200.00, has not started earning
    // (incomeStatus 0) and carries the red packet. The packet flag is the string true or false,
    // not a boolean.
    const Value first = transferIn("200.00");
    EXPECT_EQ(first["msg"]["status"], 1);
    EXPECT_EQ(first["msg"]["orderAmountCN"], "200.00");
    EXPECT_EQ(first["msg"]["incomeStatus"], 0);
    EXPECT_EQ(first["msg"]["isFirstBidRedCashPacket"], "true");
    const Value second = transferIn("100.00");
    EXPECT_EQ(second["msg"]["isFirstBidRedCashPacket"], "false");

    // Both payments joined the holding, 200.00 + 100.00 = 300.00, and transfers out are now open.
    EXPECT_EQ(post("jjb/canTrade.htm")["msg"]["canOut"], 1);
    EXPECT_EQ(post("jjb/product/redirectToredeem.htm")["msg"]["amountCanOutCN"], "300.00");
}
