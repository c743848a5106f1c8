// Paying an order at the cashier desk: the trade password and the split, paid at once from the
// balance or handed to the web cashier for exactly the card part; cancelling, the time left,
// the order's result with its red packets, and the share texts.
#include <gtest/gtest.h>

#include "Sandbox/src/TestServer.h"
#include "tests/Sandbox/SandboxClient.h"

namespace {

using platform::Value;
using sandbox::Params;
using sandbox::TestServer;
using sandbox::testing::plainClient;
using sandbox::testing::SandboxClient;

class SandboxOrderPaymentTest : public ::testing::Test {
protected:
    // Fetches a fresh default token before logging in, because the login goes out on that token; a
    // failed ASSERT here only leaves this helper, so the calling test keeps running.
    void logIn(const std::string& mobile) {
        client.fetchDefaultToken();
        ASSERT_EQ(client.login(mobile, "jj123456")["success"], 1);
    }
    // An unpaid claim order of `amount`, created the older way (its card part open).
    std::string order(const std::string& amount) {
        // Puts the whole amount on the card and nothing on the balance, so the order is created
        // without taking money and stays unpaid with its card part open; the desk later decides
        // the real split.
        auto created = client.post("claim/payCommit.htm",
                                   {{"bidAmount", amount},
                                    {"accountValue", "0"},
                                    {"bankcardValue", amount},
                                    {"couponValue", ""},
                                    {"tradePassword", "123456"},
                                    {"claimSn", "JJ20261201003"},
                                    {"couponId", ""},
                                    {"mobileVerifyCode", ""},
                                    {"bankcardNo", ""},
                                    {"incInterestTicketId", ""},
                                    {"incInterestTicketValue", ""}},
                                   "1.0");
        // A missing answer or a refusal is recorded as a non-fatal failure and turned into an
        // empty id, which the caller's ASSERT_FALSE(orderId.empty()) then stops on.
        if (!created || (*created)["success"] != 1) {
            ADD_FAILURE() << (created ? created->dump() : "no answer");
            return "";
        }
        // The id is read as a string here; the later test's idOf also accepts a numeric id.
        return (*created)["msg"]["orderId"].get<std::string>();
    }
    // orderType "1" is the claim order kind that order() creates, and the password defaults to the
    // right one, so a refusal case only passes what it gets wrong; a missing answer becomes an
    // empty Value whose fields fail every check.
    Value desk(const std::string& orderId, const std::string& balancePart, const std::string& cardPart,
               const std::string& password = "123456") {
        return client
            .post("claim/wapCashierDesk.htm",
                  {{"orderId", orderId},
                   {"orderType", "1"},
                   {"accountValue", balancePart},
                   {"bankcardValue", cardPart},
                   {"tradePassword", password}},
                  "1.0")
            .value_or(Value());
    }
    // The orderStatus read from here is 0 while the order waits, 1 once paid and 2 once cancelled,
    // as the tests below expect.
    Value result(const std::string& orderId) {
        return client.post("pay/return.htm", {{"orderId", orderId}}, "1.0").value_or(Value());
    }
    // Reads the cash balance from the unsigned pay detail of claim JJ20261201003, shown with two
    // decimals, such as "500.00".
    Value balance() {
        return (*client.post("claim/payDetail.htm", {{"claimsSn", "JJ20261201003"}}))["cashBalanceF"];
    }
    // The web cashier's page for the order's card part: its redirect, or the page that refused.
    httplib::Result cashier(const std::string& orderId, const std::string& amount) {
        // The sign is computed over these four fields only, before token, channel and version are
        // added, so the added fields are not part of the signed set.
        Params query{{"card_no", "6203080000005005"},
                     {"money_order", amount},
                     {"orderId", orderId},
                     {"orderType", "1"}};
        query["sign"] = server.sign(query, client.token, "1.0");
        query["token"] = client.token;
        query["channel"] = "ios";
        query["version"] = "1.0";
        // Goes through plainClient as a plain GET with the query in the URL, the way a browser
        // opens the cashier page, not through the signed JSON post.
        return plainClient(server)->Get("/api/pay/recharge.htm", httplib::Params(query.begin(), query.end()),
                                        httplib::Headers{});
    }

    // Declared before client, because members are built in declaration order and client is built
    // from server.
    TestServer server;
    SandboxClient client{server};
};

}  // namespace

TEST_F(SandboxOrderPaymentTest, TheDeskChecksTheOrderAndHandsTheCardPartToTheCashier) {
    logIn("13800000500");
    const std::string orderId = order("1000");
    ASSERT_FALSE(orderId.empty());
    // Each refusal is asked before the accepted call and must leave the order unchanged: a wrong
    // password; 500+400=900 against an order of 1000; 600+400=1000 but the user holds only 500; an
    // unknown order id.
    const std::pair<Value, const char*> refusals[] = {
        {desk(orderId, "500", "500", "654321"), "交易密码错误"},
        {desk(orderId, "500", "400"), "支付金额与订单金额不符"},
        {desk(orderId, "600.00", "400.00"), "可用余额不足"},
        {desk("999999", "500", "500"), "订单不存在"},
    };
    for (const auto& [answer, text] : refusals) {
        EXPECT_EQ(answer["success"], 0) << text;
        EXPECT_EQ(answer["msg"]["errMsg"], text);
    }
    // 500 from the balance and 500 by card adds up to 1000 and goes to the cashier, yet the
    // balance still reads 500.00, because the balance part is only taken when the card part is
    // paid.
    const Value handed = desk(orderId, "500.00", "500.00");
    ASSERT_EQ(handed["success"], 1) << handed.dump();
    EXPECT_EQ(handed["msg"]["toLianLian"], true);
    EXPECT_EQ(balance(), "500.00") << "the balance part goes with the card part";

    // The cashier compares money_order with the card part the desk handed over: 600.00 is refused
    // in the page body, while 500.00 answers with a 302 redirect.
    const auto wrong = cashier(orderId, "600.00");
    ASSERT_TRUE(wrong);
    EXPECT_NE(wrong->body.find("支付金额与订单不符"), std::string::npos);
    const auto right = cashier(orderId, "500.00");
    ASSERT_TRUE(right);
    EXPECT_EQ(right->status, 302);

    // Asked unsigned with version 1.1; the time left must fall in (290, 300] seconds, which allows
    // for the time the test has taken since the hand-over.
    const Value left =
        *client.post("claim/orderRemainPayTime.htm", {{"orderId", orderId}, {"orderType", "1"}}, "", "1.1");
    EXPECT_GT(left["msg"]["remainSeconds"].get<int>(), 290);
    EXPECT_LE(left["msg"]["remainSeconds"].get<int>(), 300);
    // Still 0, since handing the order to the cashier does not pay it.
    EXPECT_EQ(result(orderId)["msg"]["orderStatus"], 0);

    // Cancelling moves the order to status 2, and the desk then refuses it as already handled.
    const Value cancelled =
        *client.post("claim/wapCancelOrder.htm", {{"orderId", orderId}, {"orderType", "1"}}, "", "1.1");
    EXPECT_EQ(cancelled["success"], 1);
    EXPECT_EQ(result(orderId)["msg"]["orderStatus"], 2);
    EXPECT_EQ(desk(orderId, "500.00", "500.00")["msg"]["errMsg"], "该订单已处理");
}

TEST_F(SandboxOrderPaymentTest, AnOrderTheBalanceCoversIsPaidAtOnceAndTheFirstBidBringsItsPacket) {
    logIn("13800000500");
    const std::string first = order("500");
    // The user's 500.00 covers the whole order, so nothing goes to the cashier and the balance
    // drops to 0.00.
    const Value paid = desk(first, "500.00", "0.00");
    ASSERT_EQ(paid["success"], 1) << paid.dump();
    EXPECT_EQ(paid["msg"]["toLianLian"], false);
    EXPECT_EQ(balance(), "0.00");
    const Value outcome = result(first);
    EXPECT_EQ(outcome["success"], 1);
    EXPECT_EQ(outcome["msg"]["orderStatus"], 1);
    // The user's first bid is marked with the first-bid packet and shows a share amount of "0".
    EXPECT_EQ(outcome["msg"]["isFirstBidRedCashPacket"], "true");
    EXPECT_EQ(outcome["msg"]["redAmountCN"], "0");

    // A later bid of 1000 or more brings a packet to share; the share texts link to the pages.
    ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    // The same client, holding its token, now logs in as the demo user; a bid of 1000 from the
    // balance brings a share packet of 5, coded "RP" followed by the order id.
    const std::string later = order("1000");
    ASSERT_EQ(desk(later, "1000", "0")["success"], 1);
    const Value shared = result(later);
    EXPECT_EQ(shared["msg"]["isFirstBidRedCashPacket"], "false");
    EXPECT_EQ(shared["msg"]["redAmountCN"], "5");
    EXPECT_EQ(shared["msg"]["code"], "RP" + later);
    const Value texts = *client.post("prom/redpacket.htm", {}, "1.0");
    EXPECT_EQ(texts["success"], 1);
    // The share link is built on server.origin(), so it follows the port this server runs on.
    EXPECT_EQ(texts["msg"]["targetUrl"], server.origin() + "/m/prom/redpacketShare.htm?from=app");
}

// The first investment (here a transfer into 鲸鲸宝) earns a red packet; a claim then paid from
// the balance, by card and with that packet leaves a balance log that adds up to the balance,
// and becomes one of the user's P2P holdings.
TEST_F(SandboxOrderPaymentTest, TheFirstInvestmentEarnsAPacketThatALaterBidSpendsAndTheLogAddsUp) {
    logIn("13800000500");
    // The order id may come back as a number or a string, and dump() of a number gives its digits,
    // so either form becomes the same text.
    const auto idOf = [](const Value& answer) {
        const Value& id = answer["msg"]["orderId"];
        return id.is_string() ? id.get<std::string>() : id.dump();
    };
    // A transfer of 100 into 鲸鲸宝 (order type 4), paid wholly from the balance, leaves 400 of the
    // user's 500.
    const Value placed = *client.post("jjb/orderConfirm.htm", {{"bidAmount", "100"}}, "1.0");
    ASSERT_TRUE(placed.is_object() && placed["msg"].is_object()) << placed.dump();
    const std::string transfer = idOf(placed);
    const Value paid = *client.post("claim/wapCashierDesk.htm",
                                    {{"orderId", transfer},
                                     {"orderType", "4"},
                                     {"accountValue", "100"},
                                     {"bankcardValue", "0"},
                                     {"tradePassword", "123456"}},
                                    "1.0");
    ASSERT_TRUE(paid.is_object()) << paid.dump();
    ASSERT_EQ(paid["success"], 1) << paid.dump();
    // The return is posted with a sign computed over empty parameters and passed as a field.
    const Value transferred = *client.post(
        "jjb/payReturn.htm", {{"orderId", transfer}, {"sign", server.sign({}, client.token, "1.0")}});
    EXPECT_EQ(transferred["msg"]["isFirstBidRedCashPacket"], "true") << transferred.dump();
    const Value best = *client.post("pay/coupon/usableMaxCashredNew.htm", {{"bidAmount", "1000"}});
    ASSERT_TRUE(best["msg"].is_object()) << best.dump();
    const Value packet = best["msg"];
    // For a bid of 1000, the best packet is the 10 earned by the first investment; its numeric id
    // is dumped to text for the bid.
    ASSERT_EQ(packet["amount"], 10) << packet.dump();
    const std::string packetId = packet["id"].dump();

    const Value created =
        *client.post("claim/bidCommit.htm",
                     {{"claimSn", "JJ20261201002"}, {"bidAmount", "1000"}, {"cashRedId", packetId}}, "1.0");
    ASSERT_EQ(created["success"], 1) << created.dump();
    const std::string bid = idOf(created);
    // 400 from the balance plus 590 by card is 990, which is the 1000 bid less the 10 packet.
    EXPECT_EQ(desk(bid, "400", "590")["msg"]["toLianLian"], true);
    const auto page = cashier(bid, "590.00");
    ASSERT_TRUE(page);
    ASSERT_EQ(page->status, 302);
    // The ticket is the text of the redirect's Location after its first '='; confirming it with
    // the SMS code the server last sent to this number answers 303.
    const std::string ticket =
        page->get_header_value("Location").substr(page->get_header_value("Location").find('=') + 1);
    const auto confirmed = plainClient(server)->Post(
        "/llpay/confirm.htm",
        httplib::Params{{"ticket", ticket}, {"smsCode", server.lastSmsCode("13800000500")}});
    ASSERT_TRUE(confirmed);
    ASSERT_EQ(confirmed->status, 303);

    // The order is paid, it is not marked first-bid because the transfer came first, and the 400
    // balance part has now been taken as well.
    const Value outcome = result(bid);
    EXPECT_EQ(outcome["msg"]["orderStatus"], 1);
    EXPECT_EQ(outcome["msg"]["isFirstBidRedCashPacket"], "false");
    EXPECT_EQ(balance(), "0.00");
    EXPECT_EQ((*client.post("pay/coupon/usableMaxCashredNew.htm", {{"bidAmount", "1000"}}))["msg"],
              Value::object())
        << "the packet is spent and no other came";

    // Newest first: the bid, the packet and the card part that paid it, the transfer in, and the
    // recharge that brought the user's 500.00.
    const Value logs =
        (*client.post("asset/tradeLogs.htm", {{"pageNum", "0"}, {"pageSize", "10"}}, "1.0"))["data"];
    // Each pair is an amount and the balance after it, newest first; read oldest first: 500
    // recharged, -100 gives 400, +590 gives 990, +10 gives 1000, and -1000 gives 0.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"-1,000.00", "0"}, {"+10.00", "1000"}, {"+590.00", "990"}, {"-100.00", "400"}, {"+500.00", "500"}};
    ASSERT_EQ(logs.size(), expected.size()) << logs.dump();
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(logs[i]["amountF"], expected[i].first) << i;
        EXPECT_EQ(logs[i]["remaniing"].dump(), expected[i].second) << i;
    }

    // 1000 at 10.5 % a year for 90 days: 25.89 of interest, and 1.23 at the claim's reward rate
    // of 0.5 %, paid back with the principal.
    const Value held = (*client.post("user/claimsAsset.htm", {}, "1.0"))["msg"];
    ASSERT_TRUE(held.is_object()) << held.dump();
    // 1000×10.5%×90/365 = 25.89 and 1000×0.5%×90/365 = 1.23, so the single repayment is
    // 1000+25.89+1.23 = 1,027.12.
    EXPECT_EQ(held["principle"], "1,000.00");
    EXPECT_EQ(held["interest"], "25.89");
    EXPECT_EQ(held["incInterest"], "1.23");
    const Value rows = (*client.post("user/claims/receivable.htm", {{"pageNum", "0"}, {"pageSize", "10"}},
                                     "1.0"))["msg"]["data"];
    ASSERT_EQ(rows.size(), 1u) << rows.dump();
    EXPECT_EQ(rows[0]["claimSn"], "JJ20261201002");
    EXPECT_EQ(rows[0]["formattedAmount"], "1,000.00");
    EXPECT_EQ(rows[0]["formattedReceiveAmount"], "1,027.12");
    const Value plan =
        (*client.post("user/receipt/detail.htm",
                      {{"detailId", rows[0]["detailId"].dump()}, {"pageNum", "0"}, {"pageSize", "10"}},
                      "1.0"))["msg"]["data"];
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0]["amountF"], "1,027.12");

    // The older repayment list and the asset summary count the same reward interest.
    const Value due =
        (*client.post("inverstment/listReceive.htm", {{"pageNum", "0"}, {"pageSize", "10"}}, "1.0"))["data"];
    ASSERT_EQ(due.size(), 1u) << due.dump();
    EXPECT_EQ(due[0]["nextReceiptAmountF"], "1,027.12");
    const Value receipt = (*client.post("inverstment/receiveInfo.htm",
                                        {{"receiveId", due[0]["detailId"].dump()}}, "1.1"))["msg"];
    // The anticipated income is the interest plus the reward, 25.89+1.23 = 27.12.
    EXPECT_EQ(receipt["anticipatedIncomeF"], "27.12");
    EXPECT_EQ(receipt["receiveLogs"][0]["amountF"], "1,027.12");
    // Signed and sent with version 1.1; its dueIncome comes at the top level of the answer, not
    // under msg.
    const Value summary = *client.post("asset/assetInfo.htm", {}, "1.1", "1.1");
    EXPECT_EQ(summary["dueIncome"], "27.12");
}
