// The ledger behind every figure: a new user's journey through every money action, sent as the
// client's screens send them, with the server's clock moved on by days where money takes time;
// and card payments the web cashier accepted for orders that could no longer be paid. After each
// step the answers agree: each total is the sum of its parts, the balance log adds up to the
// balance, 债权资产 is the P2P page's 本金, and 鲸鲸宝 is one figure everywhere, all of it
// transferable.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Dates.h"
#include "Sandbox/src/Context.h"
#include "Sandbox/src/Fixtures.h"
#include "Sandbox/src/Money.h"
#include "Sandbox/src/StoryCheck.h"
#include "Sandbox/src/TestServer.h"
#include "Sandbox/src/ledger/UserSettlement.h"
#include "tests/Sandbox/CashierPages.h"
#include "tests/Sandbox/SandboxClient.h"
#include "tests/Sandbox/SecondLogin.h"

namespace {

using platform::Value;
using sandbox::Fen;
using sandbox::Params;
using sandbox::TestServer;
using sandbox::testing::CashierPages;
using sandbox::testing::SandboxClient;

// A user the test acts as: the login, the trade password and the bound card.
struct Account {
    const char* mobile;
    const char* password;
    const char* tradePassword;
    const char* cardNo;
};

// A new user, registered by the journey.
constexpr Account kNewUser{"13900007777", "whale-ledger", "135246", "6201020000004321"};  // 中国工商银行
// A demo user with 500.00 in the balance and a bound card.
constexpr Account kDemoBuyer{"13800000500", "jj123456", "123456", "6203080000005005"};

// An id as the answers give it, a number or a text.
std::string idText(const Value& id) {
    return id.is_string() ? id.get<std::string>() : id.dump();
}

// Fen of a display text: "1,234.50", "-5.00", "+8.00", or a JSON number of yuan.
Fen fenOf(const Value& shown) {
    std::string text = shown.is_string() ? shown.get<std::string>() : shown.dump();
    std::erase(text, ',');
    const bool negative = text.starts_with("-");
    if (negative || text.starts_with("+")) text.erase(0, 1);
    const auto amount = sandbox::parseYuan(text);
    EXPECT_TRUE(amount.has_value()) << shown.dump();
    return (negative ? -1 : 1) * amount.value_or(0);
}

class SandboxLedgerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The server's clock, from 2026-12-01 10:00 China time.
        clock = std::make_shared<platform::ManualClock>(platform::dates::fromMilliseconds(1796090400000));
        TestServer::Options options;
        options.clock = clock;
        server = std::make_unique<TestServer>(std::move(options));
        client = std::make_unique<SandboxClient>(*server);
        pages = std::make_unique<CashierPages>(*server, *client);
    }
    void TearDown() override {
        pages.reset();
        client.reset();
        server.reset();
    }

    // Posts as the screens do: the fields signed with `signVersion` (none: unsigned).
    Value post(const std::string& path, const Params& fields = {}, const std::string& signVersion = "1.0",
               const std::string& sentVersion = "1.0") {
        return client->post(path, fields, signVersion, sentVersion).value_or(Value());
    }
    // Posts business fields beside a signature over the common fields alone, as the 鲸鲸宝 pages do.
    Value postSignedCommonly(const std::string& path, Params fields) {
        fields["sign"] = server->sign({}, client->token, "1.0");
        return post(path, fields, "");
    }
    Value msgOf(const std::string& path, const std::string& signVersion = "1.0",
                const std::string& sentVersion = "1.0") {
        const Value answer = post(path, {}, signVersion, sentVersion);
        EXPECT_EQ(answer["success"], 1) << path << " " << answer.dump();
        return answer["msg"];
    }

    void logIn() {
        ASSERT_FALSE(client->fetchDefaultToken().empty());
        ASSERT_EQ(client->login(account.mobile, account.password)["success"], 1);
    }
    // The server's clock moves on; the login lapses meanwhile, so the user logs in again.
    void passDays(int days) {
        clock->advance(std::chrono::hours(24 * days));
        logIn();
    }

    // Pays an order at the cashier desk, the balance part and the card part as given.
    Value payAtDesk(const Value& orderId, const char* orderType, const char* balancePart,
                    const char* cardPart) {
        return post("claim/wapCashierDesk.htm", {{"orderId", idText(orderId)},
                                                 {"orderType", orderType},
                                                 {"accountValue", balancePart},
                                                 {"bankcardValue", cardPart},
                                                 {"tradePassword", account.tradePassword}});
    }

    // Buys 1,000.00 of a period of the seven-day fund plan, the balance part and the card part
    // as given.
    Value buyFund(const char* periodNo, const char* balancePart, const char* cardPart) {
        return post("fp/bid/bidConfirm.htm",
                    {{"productId", "101"},
                     {"periodNo", periodNo},
                     {"password", account.tradePassword},
                     {"amount", "1000"},
                     {"accountValue", balancePart},
                     {"bankcardValue", cardPart}},
                    "");
    }

    // Opens the web cashier for an order's card part; its ticket ("" when refused).
    httplib::Result openCashier(const std::string& orderId, const std::string& orderType,
                                const std::string& amount) {
        return pages->open("pay/recharge.htm", {{"card_no", account.cardNo},
                                                {"money_order", amount},
                                                {"orderId", orderId},
                                                {"orderType", orderType}});
    }

    // Pays an order's card part on the web cashier with the code sent for it.
    void payByCard(const std::string& orderId, const std::string& orderType, const std::string& amount) {
        const auto opened = openCashier(orderId, orderType, amount);
        const std::string ticket = CashierPages::ticketOf(opened);
        ASSERT_FALSE(ticket.empty()) << (opened ? opened->body : "no answer");
        ASSERT_FALSE(pages->pay(ticket, account.mobile).first.empty());
    }

    // Reads what every screen is told and checks that the figures agree; the total assets.
    Fen figuresAgree() {
        const Value mine = msgOf("user/account/view.htm");
        const Value summary = msgOf("asset/assetInfo.htm", "1.1", "1.1");
        const Value overview = msgOf("user/assetInfo.htm");
        const Value claims = msgOf("user/claimsAsset.htm");
        const Value available = msgOf("jjb/product/redirectToredeem.htm");
        const Value jjbAssets = msgOf("user/jjbAsset.htm");
        const Value jjbRecords = post("jjb/queryRecord.htm", {{"pageNum", "0"}, {"pageSize", "10"}})["msg"];
        const Value fund = msgOf("fp/account.htm");

        // 我的: the total is its four parts and what is frozen, which the asset summary lists.
        const Fen total = fenOf(mine["totalAmountF"]);
        EXPECT_EQ(total, fenOf(mine["balanceF"]) + fenOf(mine["jjbAmountF"]) + fenOf(mine["p2pAmountF"]) +
                             fenOf(mine["fpAmountF"]) + fenOf(summary["freezeF"]));
        // The asset summary and the asset overview: the same total, the sum of their parts.
        EXPECT_EQ(fenOf(summary["totalAssetF"]), total);
        EXPECT_EQ(fenOf(summary["remainingF"]) + fenOf(summary["freezeF"]) + fenOf(summary["p2pAmountF"]) +
                      fenOf(summary["fpAmountF"]) + fenOf(summary["jjbAmountF"]),
                  total);
        EXPECT_EQ(fenOf(overview["totalAmountF"]), total);
        EXPECT_EQ(fenOf(overview["balanceF"]) + fenOf(overview["jjbAmountF"]) +
                      fenOf(overview["p2pAmountF"]) + fenOf(overview["fpAmountF"]) +
                      fenOf(overview["claimsTransferAmountF"]) + fenOf(summary["freezeF"]),
                  total);
        EXPECT_EQ(overview["totalIncomeF"], summary["totalIncomeF"]);
        EXPECT_EQ(mine["balanceF"], summary["remainingF"]);
        // 债权资产 is the P2P page's 本金; what it still brings is the summary's income due.
        EXPECT_EQ(claims["principle"], mine["p2pAmountF"]);
        EXPECT_EQ(summary["p2pAmountF"], mine["p2pAmountF"]);
        EXPECT_EQ(fenOf(summary["dueIncomeF"]), fenOf(claims["interest"]) + fenOf(claims["incInterest"]));
        // 鲸鲸宝: one figure everywhere, all of it transferable.
        for (const Value& shown : {available["amountCanOutCN"], available["amountTotalCN"],
                                   jjbAssets["jjbAmountF"], jjbRecords["amountCN"], fund["jjbTotalAmountCN"],
                                   summary["jjbAmountF"], overview["jjbAmountF"]})
            EXPECT_EQ(shown, mine["jjbAmountF"]);
        EXPECT_EQ(fenOf(available["amountCanOut"]), fenOf(mine["jjbAmountF"]));
        // The fund account: the 我的 tab's and the summary's figure.
        EXPECT_EQ(fund["totalAmountCN"], mine["fpAmountF"]);
        EXPECT_EQ(summary["fpAmountF"], mine["fpAmountF"]);

        // The balance log, newest first, adds up to the balance line by line.
        Fen sum = 0, after = 0;
        bool newest = true;
        for (int page = 0;; ++page) {
            const Value rows =
                post("asset/tradeLogs.htm", {{"pageNum", std::to_string(page)}, {"pageSize", "10"}}, "1.1",
                     "1.1")["msg"]["data"];
            if (!rows.is_array() || rows.empty()) break;
            for (const auto& row : rows) {
                if (newest) after = fenOf(row["remainingF"]);
                EXPECT_TRUE(newest || fenOf(row["remainingF"]) == after) << row.dump();
                after = fenOf(row["remainingF"]) - fenOf(row["amountF"]);
                sum += fenOf(row["amountF"]);
                newest = false;
            }
        }
        EXPECT_EQ(sum, fenOf(mine["balanceF"]));
        EXPECT_EQ(after, 0) << "the oldest line starts from nothing";
        return total;
    }

    Value mine() { return msgOf("user/account/view.htm"); }

    // The rows of the balance log, newest first.
    std::vector<Value> balanceLog() {
        std::vector<Value> lines;
        for (int page = 0;; ++page) {
            const Value rows =
                post("asset/tradeLogs.htm", {{"pageNum", std::to_string(page)}, {"pageSize", "10"}}, "1.1",
                     "1.1")["msg"]["data"];
            if (!rows.is_array() || rows.empty()) return lines;
            lines.insert(lines.end(), rows.begin(), rows.end());
        }
    }

    // The order's row of the fund purchase records; empty when it is not there.
    Value purchaseRecordOf(const std::string& orderId) {
        const Value groups =
            post("fp/order/record.htm", {{"pageNum", "0"}, {"pageSize", "100"}})["msg"]["data"];
        for (const auto& group : groups)
            for (const auto& row : group["list"])
                if (row["orderId"] == orderId) return row;
        return Value::object();
    }

    // Where the story check stands on the server's state, every user's ledger brought up to now
    // as the user's next request would.
    std::vector<std::string> storyFaults() {
        const sandbox::Fixtures fixtures(JJ_SANDBOX_DATA_DIR);
        sandbox::Context context(fixtures, server->signingSalt(), nullptr, clock);
        if (!context.state().fromJson(Value::parse(std::ifstream(server->stateDir() / "state.json"))))
            return {"the saved state is not read"};
        for (sandbox::User* user : context.state().users()) sandbox::settleUser(context, *user);
        return sandbox::storyFaults(context);
    }

    // The order's card part paid on the cashier (`ticket`) after the order could no longer be
    // paid: the card's money is one 充值 line of the balance log, however often the ticket is
    // confirmed, and stays in the balance, the total `before` the payment grown by it; the
    // order's result says it failed (`resultPath`: the fund's or the claim's), and the cashier
    // takes nothing more for it.
    void cardMoneyKeptAndOrderFailed(const std::string& orderId, const char* orderType,
                                     const std::string& ticket, const char* resultPath, Fen card,
                                     Fen before) {
        const std::string code = server->lastSmsCode(account.mobile);
        EXPECT_FALSE(pages->pay(ticket, account.mobile).first.empty());
        EXPECT_EQ(pages->confirm(ticket, code)->status, 303);
        int cardLines = 0;
        for (const Value& line : balanceLog()) {
            if (line["desc"] != "银行卡支付订单" + orderId) continue;
            ++cardLines;
            EXPECT_EQ(line["tradeTypeCn"], "充值");
            EXPECT_EQ(fenOf(line["amountF"]), card);
        }
        EXPECT_EQ(cardLines, 1);
        EXPECT_EQ(figuresAgree(), before + card);
        const Value result = post(resultPath, {{"orderId", orderId}},
                                  std::string(resultPath) == "pay/return.htm" ? "1.0" : "");
        EXPECT_EQ(result["msg"]["orderStatus"], 2) << result.dump();
        const auto again = openCashier(orderId, orderType, sandbox::formatYuan(card));
        EXPECT_TRUE(CashierPages::ticketOf(again).empty());
        EXPECT_NE(again->body.find("该订单已处理"), std::string::npos);
    }

    Account account = kNewUser;
    std::shared_ptr<platform::ManualClock> clock;
    std::unique_ptr<TestServer> server;
    std::unique_ptr<SandboxClient> client;
    std::unique_ptr<CashierPages> pages;
};

TEST_F(SandboxLedgerTest, EveryMoneyActionKeepsEveryFigureInAgreement) {
    // Registration: the gifts the registration pop-up names.
    ASSERT_FALSE(client->fetchDefaultToken().empty());
    ASSERT_EQ(post("mobileCode/ios/register.htm", {{"mobilePhone", account.mobile}}, "")["success"], 1);
    const Value registered = post("enter/register.htm",
                                  {{"mobile", account.mobile},
                                   {"pwd", account.password},
                                   {"verfiyCode", server->lastSmsCode(account.mobile)},
                                   {"isAgree", "1"},
                                   {"recMobilePhone", ""},
                                   {"idfa", "X"}},
                                  "");
    ASSERT_EQ(registered["success"], 1) << registered.dump();
    logIn();
    const Value gifts = msgOf("prom/register.htm");
    const Value coupons =
        post("pay/pagecoupon/list.htm", {{"pageNum", "0"}, {"pageSize", "10"}}, "")["msg"]["data"];
    ASSERT_EQ(coupons.size(), 2u) << coupons.dump();
    EXPECT_EQ(coupons[0]["type"], "0");
    EXPECT_EQ(fenOf(coupons[0]["amount"]), fenOf(gifts["payCouponValue"]));
    EXPECT_EQ(coupons[1]["type"], "101");
    EXPECT_EQ(coupons[1]["amount"].dump(), gifts["incInterestValue"].get<std::string>());
    EXPECT_EQ(mine()["tyjCount"], "1");
    EXPECT_EQ(mine()["jxqCount"], "1");
    EXPECT_EQ(figuresAgree(), 0);

    // The trade password; the card bound on the cashier, whose check takes 1.00 into the balance.
    ASSERT_EQ(post("mobileCode/ios/changeTPwd.htm", {{"mobilePhone", account.mobile}}, "")["success"], 1);
    ASSERT_EQ(post("pay/changeTradePwd.htm", {{"oldMobile", account.mobile},
                                              {"mobileVerfiyCode", server->lastSmsCode(account.mobile)},
                                              {"newTradePwd", account.tradePassword},
                                              {"renewTradePwd", account.tradePassword}})["success"],
              1);
    const std::string binding = CashierPages::ticketOf(
        pages->open("pay/recharge/bindcard.htm",
                    {{"idNumber", "110101199001011237"}, {"name", "钱小鲸"}, {"card_no", account.cardNo}}));
    ASSERT_FALSE(pages->pay(binding, account.mobile).first.empty());
    EXPECT_EQ(mine()["balanceF"], "1.00");
    EXPECT_EQ(figuresAgree(), 100);

    // A recharge.
    const std::string recharge = CashierPages::ticketOf(
        pages->open("pay/recharge.htm", {{"card_no", account.cardNo}, {"money_order", "10000.00"}}));
    ASSERT_FALSE(pages->pay(recharge, account.mobile).first.empty());
    EXPECT_EQ(figuresAgree(), 1000100);

    // The newcomer line, for a newcomer with the newcomer coupon: 1.00 and the coupon buy 2,000.00;
    // the first investment earns a red packet. Once bought, it is not for sale to the user again.
    const std::string newcomerCoupon = coupons[0]["id"].dump();
    Value order = post("claim/bidCommit.htm",
                       {{"claimSn", "JJ20261201001"}, {"bidAmount", "2000"}, {"couponId", newcomerCoupon}});
    ASSERT_EQ(order["success"], 1) << order.dump();
    Value paid = payAtDesk(order["msg"]["orderId"], "1", "1.00", "0");
    ASSERT_EQ(paid["success"], 1) << paid.dump();
    EXPECT_EQ(mine()["p2pAmountF"], "2,000.00");
    EXPECT_EQ(mine()["tyjCount"], "0");
    EXPECT_EQ(figuresAgree(), 1000100 - 100 + 200000) << "the coupon paid 1,999.00";
    EXPECT_EQ(post("claim/bidCommit.htm", {{"claimSn", "JJ20261201001"},
                                           {"bidAmount", "2000"},
                                           {"couponId", newcomerCoupon}})["msg"]["errMsg"],
              "此活动标每位新用户仅限购1次，您的体验机会已经用完了");

    // 鲸鲸宝 in; two days later it has earned a day's income, which is transferable too.
    order = post("jjb/orderConfirm.htm", {{"bidAmount", "3000"}});
    ASSERT_EQ(order["success"], 1) << order.dump();
    paid = payAtDesk(order["msg"]["orderId"], "4", "3000", "0");
    ASSERT_EQ(paid["success"], 1) << paid.dump();
    EXPECT_EQ(mine()["jjbAmountF"], "3,000.00");
    const Fen beforeIncome = figuresAgree();
    passDays(2);
    EXPECT_EQ(mine()["jjbAmountF"], "3,000.40") << "3,000.00 at 4.85 % for the one whole day";
    EXPECT_EQ(msgOf("user/jjbAsset.htm")["interestAccumulativeF"], "0.40");
    EXPECT_EQ(figuresAgree(), beforeIncome + 40);

    // A claim of 2,000.00 with the red packet of 10.00, paid 1,000.00 from the balance and the rest
    // by card on the cashier.
    const Value packet = post("pay/coupon/usableMaxCashredNew.htm", {{"bidAmount", "2000"}}, "")["msg"];
    ASSERT_EQ(packet["amount"], 10) << packet.dump();
    order = post("claim/bidCommit.htm",
                 {{"claimSn", "JJ20261201002"}, {"bidAmount", "2000"}, {"cashRedId", packet["id"].dump()}});
    ASSERT_EQ(order["success"], 1) << order.dump();
    const std::string claimOrder = order["msg"]["orderId"].dump();
    paid = payAtDesk(claimOrder, "1", "1000.00", "990.00");
    ASSERT_EQ(paid["msg"]["toLianLian"], true) << paid.dump();
    const Fen beforeClaim = figuresAgree();
    payByCard(claimOrder, "1", "990.00");
    EXPECT_EQ(mine()["p2pAmountF"], "4,000.00");
    EXPECT_EQ(figuresAgree(), beforeClaim + 200000 - 100000) << "the card paid 990.00, the packet 10.00";

    // 鲸鲸宝 out, all of it.
    const Value redeemed = postSignedCommonly(
        "jjb/product/redeem.htm", {{"amountOut", "3000.40"}, {"tradePassword", account.tradePassword}});
    ASSERT_EQ(redeemed["success"], 1) << redeemed.dump();
    EXPECT_EQ(mine()["jjbAmountF"], "0.00");
    const Fen beforeFund = figuresAgree();

    // A fund plan bought from the balance and redeemed: in transit it stays in the total with the
    // fund account's figures, two days later it is in the balance. Two days after the demo began,
    // period 006 of the seven-day plan, whose first raise did not fill, raises a second time, in
    // which its holders may redeem.
    const Value bought = buyFund("006", "1000", "0");
    ASSERT_EQ(bought["success"], 1) << bought.dump();
    EXPECT_EQ(mine()["fpAmountF"], "1,000.00");
    EXPECT_EQ(figuresAgree(), beforeFund);
    const Value redemption =
        post("fp/repurchase.htm",
             {{"orderId", bought["msg"]["fpOrderId"].dump()}, {"tradePwd", account.tradePassword}}, "");
    ASSERT_EQ(redemption["success"], 1) << redemption.dump();
    EXPECT_EQ(mine()["fpAmountF"], "1,000.00") << "in transit";
    EXPECT_EQ(figuresAgree(), beforeFund);
    passDays(2);
    EXPECT_EQ(mine()["fpAmountF"], "0.00");
    EXPECT_EQ(figuresAgree(), beforeFund);

    // A withdrawal is frozen while it is processed, then leaves; a failed one comes back.
    const auto withdraw = [&](const char* amount) {
        const Value applied = post("pay/withdrawToLianLian.htm",
                                   {{"amount", amount}, {"tradePassword", account.tradePassword}});
        EXPECT_EQ(applied["success"], 1) << applied.dump();
        return applied["msg"]["exchangeId"].get<std::string>();
    };
    const auto result = [&](const std::string& exchangeId) {
        return post("pay/withdrawResult.htm", {{"exchangeId", exchangeId}});
    };
    const Fen beforeWithdrawal = figuresAgree();
    const std::string done = withdraw("500.00");
    EXPECT_EQ(msgOf("asset/assetInfo.htm", "1.1", "1.1")["freezeF"], "500.00");
    EXPECT_EQ(figuresAgree(), beforeWithdrawal);
    EXPECT_EQ(result(done)["success"], 2);
    EXPECT_EQ(result(done)["success"], 2);
    EXPECT_EQ(result(done)["success"], 1);
    // Paid out on a Saturday: at the payment service until the bank credits the card on Monday.
    EXPECT_EQ(post("user/withdrawStatus.htm", {{"exchangeId", done}}, "")["msg"]["status"], 2);
    EXPECT_EQ(figuresAgree(), beforeWithdrawal - 50000);

    ASSERT_TRUE(server->setWithdrawalOutcome(account.mobile, 4));
    const Fen beforeFailure = figuresAgree();
    const std::string failed = withdraw("300.00");
    EXPECT_EQ(figuresAgree(), beforeFailure);
    result(failed);
    result(failed);
    const Value failure = result(failed);
    EXPECT_EQ(failure["success"], 0);
    EXPECT_EQ(failure["msg"]["type"], 3);
    EXPECT_EQ(post("user/withdrawStatus.htm", {{"exchangeId", failed}}, "")["msg"]["status"], 4);
    const Value newest =
        post("asset/tradeLogs.htm", {{"pageNum", "0"}, {"pageSize", "10"}}, "1.1", "1.1")["msg"]["data"][0];
    EXPECT_EQ(newest["amountF"], "300.00");
    EXPECT_EQ(newest["desc"], "提现失败退回");
    EXPECT_EQ(figuresAgree(), beforeFailure);

    // Ninety days on, both claims have paid back principal, interest and reward into the balance.
    const Value due = msgOf("user/claimsAsset.htm");
    const Fen beforeRepayment = figuresAgree();
    passDays(91);
    EXPECT_EQ(mine()["p2pAmountF"], "0.00");
    EXPECT_EQ(figuresAgree(), beforeRepayment + fenOf(due["interest"]) + fenOf(due["incInterest"]));
    EXPECT_EQ(fenOf(msgOf("user/assetInfo.htm")["totalIncomeF"]),
              40 + fenOf(due["interest"]) + fenOf(due["incInterest"]))
        << "the claims' and the 鲸鲸宝's income";
}

std::string joined(const std::vector<std::string>& faults) {
    std::string text;
    for (const auto& fault : faults) text += "\n  " + fault;
    return text;
}

// A fund order placed on the last day of its period's raise, its card part paid on the cashier
// after midnight, when the period sells no more: the card's money stays in the balance, and the
// order is a failed purchase on the records, dated when it was placed, and no holding.
TEST_F(SandboxLedgerTest, ACardPaymentThatComesAfterTheRaiseClosedStaysInTheBalance) {
    account = kDemoBuyer;
    // 2026-12-02 23:58, the last day of period 005's second raise.
    constexpr int64_t kPlacedMs = 1796227080000;
    clock->setWallTime(platform::dates::fromMilliseconds(kPlacedMs));
    logIn();
    ASSERT_EQ(
        post("fp/info/introduction.htm", {{"productId", "101"}, {"periodNo", "005"}}, "")["msg"]["mjEnd"],
        "2026-12-02");
    const Value bought = buyFund("005", "500", "500");
    ASSERT_EQ(bought["msg"]["toLianLian"], true) << bought.dump();
    const std::string orderId = idText(bought["msg"]["fpOrderId"]);
    const std::string ticket = CashierPages::ticketOf(openCashier(orderId, "3", "500.00"));
    ASSERT_FALSE(ticket.empty());
    const Fen before = figuresAgree();

    clock->advance(std::chrono::minutes(5));
    cardMoneyKeptAndOrderFailed(orderId, "3", ticket, "pay/fp/return.htm", 50000, before);
    EXPECT_EQ(mine()["balanceF"], "1,000.00") << "the balance part stayed, the card's came in";
    EXPECT_EQ(mine()["fpAmountF"], "0.00");
    const Value record = purchaseRecordOf(orderId);
    EXPECT_EQ(record["isSuccess"], 3) << record.dump();
    EXPECT_EQ(record["payTime"], kPlacedMs);
    const auto faults = storyFaults();
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// A second login of the same user withdraws the balance while the first is on the cashier with
// an order that counts on it: the card's money stays in the balance and the order fails, a fund
// order and a claim alike.
TEST_F(SandboxLedgerTest, ACardPaymentAfterASecondLoginWithdrewTheBalancePartStaysInTheBalance) {
    account = kDemoBuyer;
    logIn();
    const struct {
        const char* what;
        const char* orderType;
        const char* resultPath;
        // Places the order of 1,000.00, half of it to be paid from the balance; its id.
        std::function<std::string()> place;
    } orders[] = {
        {"a fund order", "3", "pay/fp/return.htm",
         [&] {
             const Value bought = buyFund("006", "500", "500");
             EXPECT_EQ(bought["msg"]["toLianLian"], true) << bought.dump();
             return idText(bought["msg"]["fpOrderId"]);
         }},
        {"a claim", "1", "pay/return.htm",
         [&] {
             const Value order =
                 post("claim/bidCommit.htm", {{"claimSn", "JJ20261201003"}, {"bidAmount", "1000"}});
             const Value paid = payAtDesk(order["msg"]["orderId"], "1", "500.00", "500.00");
             EXPECT_EQ(paid["msg"]["toLianLian"], true) << paid.dump();
             return idText(order["msg"]["orderId"]);
         }},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.what);
        const std::string orderId = order.place();
        const std::string ticket = CashierPages::ticketOf(openCashier(orderId, order.orderType, "500.00"));
        ASSERT_FALSE(ticket.empty());
        ASSERT_TRUE(sandbox::testing::withdrawnByASecondLogin(*server, account.mobile, account.password,
                                                              account.tradePassword, "500.00"));
        const Fen before = figuresAgree();
        cardMoneyKeptAndOrderFailed(orderId, order.orderType, ticket, order.resultPath, 50000, before);
        EXPECT_EQ(mine()["balanceF"], "500.00");
        if (std::string(order.orderType) == "3") {
            EXPECT_EQ(purchaseRecordOf(orderId)["isSuccess"], 3);
        }
    }
    EXPECT_EQ(mine()["fpAmountF"], "0.00");
    EXPECT_EQ(mine()["p2pAmountF"], "0.00");
    const auto faults = storyFaults();
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

}  // namespace
