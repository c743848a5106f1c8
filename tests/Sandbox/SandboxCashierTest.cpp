// The web cashier: a signed query opens a ticket and redirects to the payment service's page,
// whose SMS code applies what the ticket was opened for, once, and goes on through a "处理中"
// page to a return address on the sandbox.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "Sandbox/src/TestServer.h"
#include "tests/Sandbox/CashierPages.h"
#include "tests/Sandbox/SandboxClient.h"

namespace {

using platform::Value;
using sandbox::Params;
using sandbox::TestServer;
using sandbox::testing::CashierPages;
using sandbox::testing::SandboxClient;

class SandboxCashierTest : public ::testing::Test {
protected:
    httplib::Result open(const std::string& path, const Params& business) {
        return pages.open(path, business);
    }
    static std::string ticketOf(const httplib::Result& opened) { return CashierPages::ticketOf(opened); }
    httplib::Result confirm(const std::string& ticket, const std::string& code) {
        return pages.confirm(ticket, code);
    }
    std::pair<std::string, std::string> pay(const std::string& ticket, const std::string& mobile) {
        return pages.pay(ticket, mobile);
    }
    httplib::SSLClient& web() { return pages.web(); }

    Value balanceOf() {
        return (*client.post("claim/payDetail.htm", {{"claimsSn", "JJ20261201003"}}))["cashBalanceF"];
    }

    // The lines the server printed.
    std::vector<std::string> printed() {
        std::lock_guard lock(printedMutex_);
        return printed_;
    }

    // A server in this process whose printed lines are kept.
    TestServer::Options printing() {
        TestServer::Options options;
        options.console = [this](const std::string& line) {
            std::lock_guard lock(printedMutex_);
            printed_.push_back(line);
        };
        return options;
    }

    std::mutex printedMutex_;
    std::vector<std::string> printed_;
    TestServer server{printing()};
    SandboxClient client{server};
    CashierPages pages{server, client};
};

TEST_F(SandboxCashierTest, ARechargeNeedsTheSmsCodeAndCountsOnce) {
    client.fetchDefaultToken();
    ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    const auto opened =
        open("pay/recharge.htm", {{"card_no", "6203080000001234"}, {"money_order", "100.50"}});
    const std::string ticket = ticketOf(opened);
    ASSERT_FALSE(ticket.empty()) << (opened ? opened->body : "no answer");
    auto page = web().Get(("/llpay/cashier.htm?ticket=" + ticket).c_str());
    ASSERT_TRUE(page);
    EXPECT_NE(page->body.find("100.50 元"), std::string::npos);
    EXPECT_NE(page->body.find("name=\"smsCode\""), std::string::npos);
    EXPECT_NE(page->body.find("/dummy_url.htm"), std::string::npos);

    // A wrong or short code applies nothing and shows the page again with the reason.
    const std::string code = server.lastSmsCode("13800000001");
    ASSERT_EQ(code.size(), 6u);
    // Printed as every code the sandbox sends, so a user at the window can type it.
    const auto lines = printed();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "短信验证码 13800000001 [cashier]: " + code),
              lines.end());
    const std::string wrong = std::string(1, code[0] == '9' ? '0' : char(code[0] + 1)) + code.substr(1);
    const std::pair<std::string, const char*> refused[] = {{wrong, "短信验证码错误"},
                                                           {"12345", "请输入6位短信验证码"}};
    for (const auto& [sent, reason] : refused) {
        auto again = confirm(ticket, sent);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->status, 200);
        EXPECT_NE(again->body.find(reason), std::string::npos) << sent;
    }
    EXPECT_EQ(balanceOf(), "52,380.50");

    const auto [address, result] = pay(ticket, "13800000001");
    EXPECT_EQ(address, "/pay/return_url.htm?ticket=" + ticket);
    EXPECT_NE(result.find("支付成功"), std::string::npos);
    EXPECT_EQ(balanceOf(), "52,481.00");
    // Confirming or loading the return page again pays nothing more.
    EXPECT_EQ(confirm(ticket, code)->status, 303);
    web().Get(address.c_str());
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
    EXPECT_TRUE(ticketOf(forged).empty());

    server.expireToken(client.token);
    auto expired = open("pay/recharge.htm", {{"card_no", "6203080000001234"}, {"money_order", "100"}});
    EXPECT_NE(expired->body.find("登录已失效"), std::string::npos);
    EXPECT_NE(web().Get("/llpay/cashier.htm?ticket=feed")->body.find("支付请求无效"), std::string::npos);
}

// The first binding takes 1.00 from the new card into the balance, which the log says; a card
// number of twenty digits is one the client takes, and so does the cashier.
TEST_F(SandboxCashierTest, BindingACardWithAChineseNameCertifiesTheUser) {
    client.fetchDefaultToken();
    ASSERT_EQ(client.login("13800000002", "jj123456")["success"], 1);
    auto refused =
        open("pay/recharge/bindcard.htm",
             {{"idNumber", "440301199203150022"}, {"name", "陈 晓"}, {"card_no", "6201020000005678"}});
    EXPECT_NE(refused->body.find("身份证号码格式不正确"), std::string::npos);

    auto opened =
        open("pay/recharge/bindcard.htm",
             {{"idNumber", "110101199001011237"}, {"name", "陈 晓"}, {"card_no", "62010200000000005678"}});
    const std::string ticket = ticketOf(opened);
    ASSERT_FALSE(ticket.empty());
    const auto [address, result] = pay(ticket, "13800000002");
    EXPECT_EQ(address, "/pay/return_url.htm?ticket=" + ticket);
    EXPECT_NE(result.find("绑卡成功"), std::string::npos);
    auto info = client.post("account/userInfo.htm", {}, "1.0", "1.1");
    EXPECT_EQ((*info)["msg"]["isCert"], 1);
    EXPECT_EQ((*info)["msg"]["name"], "陈 晓");
    EXPECT_EQ((*info)["msg"]["bankName"], "中国工商银行");
    EXPECT_EQ((*info)["msg"]["bankMsg"], "尾号5678");
    EXPECT_EQ(balanceOf(), "1.00");
    auto logs = client.post("asset/tradeLogs.htm", {{"pageNum", "0"}, {"pageSize", "10"}}, "1.0");
    ASSERT_EQ((*logs)["data"].size(), 1u);
    EXPECT_EQ((*logs)["data"][0]["amountF"], "+1.00");
    EXPECT_EQ((*logs)["data"][0]["remaniing"], 1);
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

    auto opened = open("pay/recharge.htm", {{"card_no", "6203080000001234"},
                                            {"money_order", "600.00"},
                                            {"orderId", orderId},
                                            {"orderType", "1"}});
    const std::string ticket = ticketOf(opened);
    EXPECT_EQ(pay(ticket, "13800000001").first, "/pay/return_url.htm?ticket=" + ticket);
    EXPECT_EQ(balanceOf(), "51,980.50");
    auto bids = client.post("inverstment/bidLogs.htm",
                            {{"pageNum", "0"}, {"pageSize", "10"}, {"status", "0"}}, "1.0");
    EXPECT_EQ((*bids)["data"][0]["amountF"], "1,000.00");

    // A fund order returns through the fund account's address.
    auto fund = open(
        "pay/recharge.htm",
        {{"card_no", "6203080000001234"}, {"money_order", "10.00"}, {"orderId", "F1"}, {"orderType", "3"}});
    const std::string fundTicket = ticketOf(fund);
    EXPECT_EQ(pay(fundTicket, "13800000001").first, "/pay/toFundAccountReturn.htm?ticket=" + fundTicket);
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

namespace {

TEST_F(SandboxCashierTest, TheOlderPaymentWantsTheInvitationCodeAndAfterTwoWrongPasswordsAnSmsCode) {
    client.fetchDefaultToken();
    ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    Params fields{{"bidAmount", "1000"},
                  {"accountValue", "1000"},
                  {"bankcardValue", "0"},
                  {"couponValue", "0"},
                  {"tradePassword", "123456"},
                  {"claimSn", "JJ20261201004"},
                  {"couponId", ""},
                  {"mobileVerifyCode", ""},
                  {"bankcardNo", ""},
                  {"incInterestTicketId", ""},
                  {"incInterestTicketValue", ""}};
    // The claim that needs an invitation code refuses the payment without it.
    EXPECT_EQ((*client.post("claim/payCommit.htm", fields, "1.0"))["msg"], "邀请码错误，请重新输入");
    fields["invitationCode"] = "JJ2026";

    fields["tradePassword"] = "111111";
    EXPECT_EQ((*client.post("claim/payCommit.htm", fields, "1.0"))["msg"], "交易密码错误");
    auto second = client.post("claim/payCommit.htm", fields, "1.0");
    EXPECT_EQ((*second)["success"], 0);
    EXPECT_EQ((*second)["msg"]["moreVerification"], true);
    // The right password is not enough now: the code sent for it is wanted too.
    fields["tradePassword"] = "123456";
    EXPECT_EQ((*client.post("claim/payCommit.htm", fields, "1.0"))["msg"], "短信验证码错误或已失效");
    ASSERT_EQ((*client.post("mobileCode/ios/tradeVerify.htm", {}, "1.0"))["success"], 1);
    fields["mobileVerifyCode"] = server.lastSmsCode("13800000001");
    auto paid = client.post("claim/payCommit.htm", fields, "1.0");
    ASSERT_EQ((*paid)["success"], 1) << paid->dump();

    // The newcomer line is for newcomers: a user who invested before may not pay 1.00 and a
    // coupon's 1999 for its bid of 2000, whatever coupon is named.
    Params newcomer = fields;
    newcomer.erase("invitationCode");
    newcomer["claimSn"] = "JJ20261201001";
    newcomer["bidAmount"] = "2000";
    newcomer["accountValue"] = "1.00";
    newcomer["couponValue"] = "1999";
    newcomer["couponId"] = "7003";
    newcomer["mobileVerifyCode"] = "";
    auto newcomerPaid = client.post("claim/payCommit.htm", newcomer, "1.0");
    EXPECT_EQ((*newcomerPaid)["success"], 0) << newcomerPaid->dump();
    EXPECT_EQ((*newcomerPaid)["msg"], "此活动标仅限于新用户体验，请选择非新手专区的产品进行投资");
}

}  // namespace
