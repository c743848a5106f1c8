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

// A made-up card number is a card of the bank its first digits name, or of the bank that takes
// unknown card-bins; one card-bin is refused, for trying the refusal. The bank the user chose
// is not sent: the number decides, for the lookup while it is typed and for the cashier.
TEST_F(SandboxCashierTest, AnyCardNumberIsSomeBanksCardButThoseOfTheRefusedCardBin) {
    client.fetchDefaultToken();
    ASSERT_EQ(client.login("13800000002", "jj123456")["success"], 1);
    const struct {
        const char* cardNo;
        const char* bankWhileTyped;  // "": refused
        const char* bankAtTheCashier;
    } cases[] = {
        {"6222021234567890123", "中国工商银行", "中国工商银行"},
        {"6228481234567890", "中国农业银行", "中国农业银行"},
        {"6214850000000000001", "招商银行", "招商银行"},
        {"6203080000001234", "招商银行", "招商银行"},
        {"6288001234567890123", "中国工商银行", "中国工商银行"},  // an unknown card-bin
        {"5123456789012345", "中国工商银行", "中国工商银行"},
        {"9999991234567890", "", ""},                   // the refused card-bin
        {"62284812345", "中国农业银行", ""},            // a number still being typed
        {"622848123456789012345", "中国农业银行", ""},  // longer than a card number
        {"62284812345678ab", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cardNo);
        const auto looked = client.post("pay/queryCardBin.htm", {{"cardNo", c.cardNo}}, "1.0");
        ASSERT_TRUE(looked);
        EXPECT_EQ((*looked)["success"], *c.bankWhileTyped ? 1 : 0) << looked->dump();
        if (*c.bankWhileTyped) {
            EXPECT_EQ((*looked)["msg"]["bankName"], c.bankWhileTyped);
        }

        const auto opened =
            open("pay/recharge/bindcard.htm",
                 {{"idNumber", "110101199001011237"}, {"name", "陈晓"}, {"card_no", c.cardNo}});
        const std::string ticket = ticketOf(opened);
        if (!*c.bankAtTheCashier) {
            EXPECT_TRUE(ticket.empty());
            EXPECT_NE(opened->body.find("暂不支持该银行卡"), std::string::npos) << opened->body;
            continue;
        }
        ASSERT_FALSE(ticket.empty()) << (opened ? opened->body : "no answer");
        const std::string cardNo = c.cardNo;
        const auto page = web().Get(("/llpay/cashier.htm?ticket=" + ticket).c_str());
        EXPECT_NE(page->body.find(std::string("银行卡：") + c.bankAtTheCashier + " 尾号" +
                                  cardNo.substr(cardNo.size() - 4)),
                  std::string::npos)
            << page->body;
    }
    // The refusal's 返回 leads to the page of a user who left the payment service, which tells
    // where the way out is: the app's bar, not the page.
    const auto cancelled = web().Get("/dummy_url.htm");
    ASSERT_TRUE(cancelled);
    EXPECT_NE(cancelled->body.find("已返回商户"), std::string::npos);
    EXPECT_NE(cancelled->body.find("请点击左上角的返回按钮离开此页"), std::string::npos);
}

// A new card's branch is fixed by the first withdrawal that names one in a city of its
// province; a later withdrawal naming another leaves it as it is.
TEST_F(SandboxCashierTest, ACardKeepsTheFirstBranchAWithdrawalNames) {
    client.fetchDefaultToken();
    ASSERT_EQ(client.login("13800000003", "jj123456")["success"], 1);
    const Value info = (*client.post("account/userInfo.htm", {}, "1.0", "1.1"))["msg"];
    const std::string binding =
        ticketOf(open("pay/recharge/bindcard.htm", {{"idNumber", info["idNumber"].get<std::string>()},
                                                    {"name", info["name"].get<std::string>()},
                                                    {"card_no", "6222021234567890123"}}));
    ASSERT_FALSE(pay(binding, "13800000003").first.empty());
    const std::string recharge =
        ticketOf(open("pay/recharge.htm", {{"card_no", "6222021234567890123"}, {"money_order", "100.00"}}));
    ASSERT_FALSE(pay(recharge, "13800000003").first.empty());

    const struct {
        const char* province;
        const char* city;
        const char* branch;
        const char* keptCity;  // "": no branch on record yet
    } withdrawals[] = {
        {"", "", "", ""},
        {"33", "4403", "中国工商银行深圳市营业部", ""},  // not a city of that province
        {"33", "3301", "", ""},
        {"33", "3301", "中国工商银行杭州市滨江支行", "3301"},
        {"44", "4403", "中国工商银行深圳市营业部", "3301"},
    };
    for (const auto& w : withdrawals) {
        SCOPED_TRACE(std::string(w.city) + w.branch);
        const auto applied = client.post("pay/withdrawToLianLian.htm",
                                         {{"amount", "10.00"},
                                          {"bankCode", "0102"},
                                          {"proviceCode", w.province},
                                          {"cityCode", w.city},
                                          {"bankAddr", w.branch},
                                          {"siteUserBankId", ""},
                                          {"tradePassword", "123456"}},
                                         "1.0");
        ASSERT_EQ((*applied)["success"], 1) << applied->dump();
        const Value card = (*client.post("bank/getBankMessage.htm", {}))["msg"][0];
        EXPECT_EQ(card["cityCode"], w.keptCity);
        EXPECT_EQ(card["status"], *w.keptCity ? 1 : 0);
        if (*w.keptCity) {
            EXPECT_EQ(card["proviceCode"], "33");
            EXPECT_EQ(card["bankAddr"], "中国工商银行杭州市滨江支行");
        }
    }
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
