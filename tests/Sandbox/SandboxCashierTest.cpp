// The web cashier pages: a signed query opens a form whose submission goes to a return address
// on the sandbox and applies what the page was opened for, once.
#include <gtest/gtest.h>

#include <regex>

#include "Sandbox/src/TestServer.h"
#include "tests/Sandbox/SandboxClient.h"

namespace {

using platform::Value;
using sandbox::Params;
using sandbox::TestServer;
using sandbox::testing::SandboxClient;

class SandboxCashierTest : public ::testing::Test {
protected:
    // Opens a cashier page the way the client does: business fields signed with 1.0 plus the
    // common fields, percent-encoded in the query.
    httplib::Result open(const std::string& path, const Params& business) {
        Params query = business;
        query["sign"] = server.sign(business, client.token, "1.0");
        query["token"] = client.token;
        query["channel"] = "ios";
        query["version"] = "1.0";
        return web().Get(("/api/" + path).c_str(), httplib::Params(query.begin(), query.end()),
                         httplib::Headers{});
    }

    // The form's action and ticket, as a web view would submit it.
    static std::pair<std::string, std::string> formOf(const std::string& page) {
        std::smatch action, ticket;
        std::regex_search(page, action, std::regex("<form method=\"get\" action=\"([^\"]+)\""));
        std::regex_search(page, ticket, std::regex("name=\"ticket\" value=\"([0-9a-f]+)\""));
        return {action.empty() ? "" : action[1].str(), ticket.empty() ? "" : ticket[1].str()};
    }

    httplib::SSLClient& web() {
        if (!web_) {
            web_ = std::make_unique<httplib::SSLClient>("127.0.0.1", server.port());
            web_->set_ca_cert_path(server.caFile().c_str());
            web_->enable_server_certificate_verification(true);
        }
        return *web_;
    }

    Value balanceOf() {
        return (*client.post("claim/payDetail.htm", {{"claimsSn", "JJ20261201003"}}))["cashBalanceF"];
    }

    TestServer server;
    SandboxClient client{server};
    std::unique_ptr<httplib::SSLClient> web_;
};

TEST_F(SandboxCashierTest, ARechargeEndsOnTheResultAddressAndCountsOnce) {
    client.fetchDefaultToken();
    ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    auto page = open("pay/recharge.htm", {{"card_no", "6203080000001234"}, {"money_order", "100.50"}});
    ASSERT_TRUE(page);
    const auto [action, ticket] = formOf(page->body);
    EXPECT_EQ(action, "/pay/return_url.htm");
    ASSERT_FALSE(ticket.empty());
    EXPECT_NE(page->body.find("/dummy_url.htm"), std::string::npos);

    EXPECT_EQ(balanceOf(), "52,380.50");
    auto done = web().Get((action + "?ticket=" + ticket).c_str());
    ASSERT_TRUE(done);
    EXPECT_NE(done->body.find("支付成功"), std::string::npos);
    EXPECT_EQ(balanceOf(), "52,481.00");
    web().Get((action + "?ticket=" + ticket).c_str());  // loading the return page again pays nothing more
    EXPECT_EQ(balanceOf(), "52,481.00");
    auto logs = client.post("asset/tradeLogs.htm", {{"pageNum", "0"}, {"pageSize", "10"}}, "1.0");
    EXPECT_EQ((*logs)["data"][0]["amountF"], "+100.50");
}

TEST_F(SandboxCashierTest, RefusesABadSignatureOrAnExpiredSessionWithAPage) {
    client.fetchDefaultToken();
    ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    Params query{{"card_no", "6203080000001234"}, {"money_order", "100"}, {"sign", "0123"},
                 {"token", client.token},         {"channel", "ios"},     {"version", "1.0"}};
    auto forged =
        web().Get("/api/pay/recharge.htm", httplib::Params(query.begin(), query.end()), httplib::Headers{});
    EXPECT_NE(forged->body.find("签名校验失败"), std::string::npos);
    EXPECT_TRUE(formOf(forged->body).first.empty());

    server.expireToken(client.token);
    auto expired = open("pay/recharge.htm", {{"card_no", "6203080000001234"}, {"money_order", "100"}});
    EXPECT_NE(expired->body.find("登录已失效"), std::string::npos);
}

TEST_F(SandboxCashierTest, BindingACardWithAChineseNameCertifiesTheUser) {
    client.fetchDefaultToken();
    ASSERT_EQ(client.login("13800000002", "jj123456")["success"], 1);
    auto refused =
        open("pay/recharge/bindcard.htm",
             {{"idNumber", "440301199203150022"}, {"name", "陈 晓"}, {"card_no", "6201020000005678"}});
    EXPECT_NE(refused->body.find("身份证号码格式不正确"), std::string::npos);

    auto page =
        open("pay/recharge/bindcard.htm",
             {{"idNumber", "110101199001011237"}, {"name", "陈 晓"}, {"card_no", "6201020000005678"}});
    const auto [action, ticket] = formOf(page->body);
    ASSERT_EQ(action, "/pay/return_url.htm") << page->body;
    web().Get((action + "?ticket=" + ticket).c_str());
    auto info = client.post("account/userInfo.htm", {}, "1.0", "1.1");
    EXPECT_EQ((*info)["msg"]["isCert"], 1);
    EXPECT_EQ((*info)["msg"]["name"], "陈 晓");
    EXPECT_EQ((*info)["msg"]["bankMsg"], "工商银行 尾号5678");
}

TEST_F(SandboxCashierTest, AnOrderPaidPartlyByCardIsSettledByTheCashier) {
    client.fetchDefaultToken();
    ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    auto order = client.post("claim/payCommit.htm",
                             {{"bidAmount", "1000"},
                              {"accountValue", "400"},
                              {"bankcardValue", "600"},
                              {"couponValue", ""},
                              {"tradePassword", "123456"},
                              {"claimSn", "JJ20261201003"},
                              {"couponId", ""},
                              {"mobileVerifyCode", ""},
                              {"bankcardNo", "6203080000001234"},
                              {"incInterestTicketId", ""},
                              {"incInterestTicketValue", ""}},
                             "1.0");
    ASSERT_EQ((*order)["success"], 1) << order->dump();
    ASSERT_EQ((*order)["msg"]["toLianLian"], true);
    const std::string orderId = (*order)["msg"]["orderId"];

    auto page = open("pay/recharge.htm", {{"card_no", "6203080000001234"},
                                          {"money_order", "600.00"},
                                          {"orderId", orderId},
                                          {"orderType", "1"}});
    const auto [action, ticket] = formOf(page->body);
    ASSERT_EQ(action, "/pay/return_url.htm");
    web().Get((action + "?ticket=" + ticket).c_str());
    EXPECT_EQ(balanceOf(), "51,980.50");
    auto bids = client.post("inverstment/bidLogs.htm",
                            {{"pageNum", "0"}, {"pageSize", "10"}, {"status", "0"}}, "1.0");
    EXPECT_EQ((*bids)["data"][0]["amountF"], "1,000.00");

    // A fund order returns through the fund account's address.
    auto fund = open(
        "pay/recharge.htm",
        {{"card_no", "6203080000001234"}, {"money_order", "10.00"}, {"orderId", "F1"}, {"orderType", "3"}});
    EXPECT_EQ(formOf(fund->body).first, "/pay/toFundAccountReturn.htm");
}

TEST_F(SandboxCashierTest, TheOlderPaymentChecksThePartsAndTheTradePassword) {
    client.fetchDefaultToken();
    ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    Params fields{{"bidAmount", "1000"},
                  {"accountValue", "1000"},
                  {"bankcardValue", "0"},
                  {"couponValue", "0"},
                  {"tradePassword", "654321"},
                  {"claimSn", "JJ20261201003"},
                  {"couponId", ""},
                  {"mobileVerifyCode", ""},
                  {"bankcardNo", ""},
                  {"incInterestTicketId", ""},
                  {"incInterestTicketValue", ""}};
    EXPECT_EQ((*client.post("claim/payCommit.htm", fields, "1.0"))["msg"], "交易密码错误");
    fields["tradePassword"] = "123456";
    fields["accountValue"] = "900";
    EXPECT_EQ((*client.post("claim/payCommit.htm", fields, "1.0"))["msg"], "支付金额与投资金额不符");
    fields["accountValue"] = "1000";
    auto paid = client.post("claim/payCommit.htm", fields, "1.0");
    ASSERT_EQ((*paid)["success"], 1) << paid->dump();
    EXPECT_EQ(balanceOf(), "51,380.50");
    auto detail = client.post("claim/detail.htm", {{"id", "1003"}}, "", "1.1");
    EXPECT_EQ((*detail)["msg"]["residueValueF"], "1,033,700.00");
}

}  // namespace
